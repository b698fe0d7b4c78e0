// Names compared regardless of case, for names people type in any European
// script: "Firearms", "FIREARMS" and "firearms" are one name, and so are
// "Épée" and "ÉPÉE". Folds UTF-8 text the same whatever the locale.
#pragma once

#include <string>
#include <string_view>

namespace base {

// `text` with the upper-case letters of ASCII, Latin-1, Latin Extended-A,
// Greek and Cyrillic made lower case; everything else as it is (invalid
// UTF-8 included).
std::string foldCase(std::string_view text);

}  // namespace base
