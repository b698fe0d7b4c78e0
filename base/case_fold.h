// Names compared regardless of case, in any script: "Firearms", "FIREARMS"
// and "firearms" are one name, and so are "Épée" and "ÉPÉE", "ΣΟΦΟΣ" and
// "σοφος", "STRASSE" and "straße". Folds UTF-8 text the same whatever the
// locale.
#pragma once

#include <string>
#include <string_view>

namespace base {

// `text` with Unicode's full case folding, the C and F mappings of
// CaseFolding.txt (ICU's default folding; Qt's QString::toCaseFolded folds
// only the simple mappings): ß and ẞ become "ss", final ς becomes σ, "ﬁ"
// becomes "fi". Bytes that are not UTF-8 are kept as they are.
std::string foldCase(std::string_view text);

}  // namespace base
