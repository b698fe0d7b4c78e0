// Where every control of the main window stands, in layout units: the one
// table the window is built from. "client" is the area below the menu bar;
// the shortcut buttons of both frames share one pattern (digits 0 to 4 above,
// 5 to 9 below, one pixel of overlap, "+10" wider beneath them).
#pragma once

#include "ui_common/layout.h"

namespace main_window {

// clang-format off
inline constexpr ui_common::ControlPlace kMainWindowPlaces[] = {
    {"client", "", 0, 0, 4560, 5505},
    {"Frame1", "client", 120, 120, 4215, 1215},
    {"Frame2", "client", 120, 1440, 4215, 1215},
    {"txtNumDice", "Frame1", 2520, 240, 1095, 375},
    {"optD6mode_0", "Frame1", 2280, 840, 615, 195},
    {"optD6mode_1", "Frame1", 3240, 840, 615, 195},
    {"txtTargetNum", "Frame2", 2520, 240, 1095, 375},
    {"chkOpenTest", "Frame2", 2400, 840, 1335, 195},
    {"cmdNumDie_0", "Frame1", 120, 240, 375, 255},
    {"cmdNumDie_1", "Frame1", 480, 240, 375, 255},
    {"cmdNumDie_2", "Frame1", 840, 240, 375, 255},
    {"cmdNumDie_3", "Frame1", 1200, 240, 375, 255},
    {"cmdNumDie_4", "Frame1", 1560, 240, 375, 255},
    {"cmdNumDie_5", "Frame1", 120, 480, 375, 255},
    {"cmdNumDie_6", "Frame1", 480, 480, 375, 255},
    {"cmdNumDie_7", "Frame1", 840, 480, 375, 255},
    {"cmdNumDie_8", "Frame1", 1200, 480, 375, 255},
    {"cmdNumDie_9", "Frame1", 1560, 480, 375, 255},
    {"cmdNumDie_10", "Frame1", 360, 840, 615, 255},
    {"cmdTarNum_0", "Frame2", 120, 240, 375, 255},
    {"cmdTarNum_1", "Frame2", 480, 240, 375, 255},
    {"cmdTarNum_2", "Frame2", 840, 240, 375, 255},
    {"cmdTarNum_3", "Frame2", 1200, 240, 375, 255},
    {"cmdTarNum_4", "Frame2", 1560, 240, 375, 255},
    {"cmdTarNum_5", "Frame2", 120, 480, 375, 255},
    {"cmdTarNum_6", "Frame2", 480, 480, 375, 255},
    {"cmdTarNum_7", "Frame2", 840, 480, 375, 255},
    {"cmdTarNum_8", "Frame2", 1200, 480, 375, 255},
    {"cmdTarNum_9", "Frame2", 1560, 480, 375, 255},
    {"cmdTarNum_10", "Frame2", 360, 840, 615, 255},
    {"txtResult", "client", 120, 2760, 2295, 2175},
    {"cmdRoll", "client", 2640, 2760, 1695, 495},
    {"Label2", "client", 2640, 3360, 1695, 255},
    {"txtHighest", "client", 2640, 3720, 1695, 375},
    {"Label1", "client", 2640, 4200, 1695, 255},
    {"txtSuccess", "client", 2640, 4560, 1695, 375},
    {"cmdCopy", "client", 240, 5040, 495, 375},
    {"chkSynopsis", "client", 960, 5040, 1215, 255},
    {"lblRuleOfOne", "client", 2040, 5040, 2295, 255},
};
// clang-format on

}  // namespace main_window
