// Why a file could not be written (startup::replaceFileContents), in the
// player's language: the file layer's own reasons (startup/file_reasons.h)
// translated, the system's words as the system gave them.
#pragma once

#include <QString>
#include <string>

namespace ui_common {

// "it is a folder" in the player's language; a reason of the system's
// ("No space left on device") as it is.
QString fileReasonText(const std::string& reason);

}  // namespace ui_common
