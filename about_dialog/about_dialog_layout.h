// Where the About and Options dialog and its controls stand, in layout
// units: the one table the dialog is built from. "client" is the dialog's
// client area, placed from the screen's top-left corner. The two lines of
// the etched separator run from 90 and 105 to 5654, one pixel (grey) and
// two pixels (white) high.
#pragma once

#include "ui_common/layout.h"

namespace about_dialog {

// clang-format off
inline constexpr ui_common::ControlPlace kAboutDialogPlaces[] = {
    {"client", "screen", 2340, 1935, 5730, 3555},
    {"picIcon", "client", 240, 240, 540, 540},
    {"lblTitle", "client", 1050, 240, 3885, 480},
    {"lblVersion", "client", 1050, 780, 3885, 225},
    {"lblDescription", "client", 210, 1125, 5325, 570},
    {"txtOverNum", "client", 120, 2040, 495, 285},
    {"chkOverSuccess", "client", 720, 2040, 2775, 375},
    {"Line1_1", "client", 90, 2445, 5579, 15},
    {"Line1_0", "client", 105, 2460, 5564, 30},
    {"cmdOK", "client", 4260, 2520, 1260, 345},
    {"lblDisclaimer", "client", 255, 2625, 3870, 825},
    {"cmdSysInfo", "client", 4260, 3075, 1245, 345},
};
// clang-format on

}  // namespace about_dialog
