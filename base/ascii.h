// Text helpers that follow ASCII rules only, whatever the locale: the
// settings reader and the registry file compare their keys this way, so
// that a Turkish or German locale never changes what matches. (Saved pools'
// names, which players write in any script, fold by Unicode: case_fold.h.)
#pragma once

#include <string>
#include <string_view>

namespace base {

// Blank, tab, CR and LF: what a line's ends are trimmed of by default.
inline constexpr std::string_view kBlanks = " \t\r\n";

// `text` without the characters of `blanks` at either end.
std::string_view trim(std::string_view text, std::string_view blanks = kBlanks);

// A..Z to a..z (and the reverse); every other byte as it is.
char asciiLower(char c);
std::string asciiUpper(std::string_view text);
std::string asciiLower(std::string_view text);

// Equal when they differ only in the case of ASCII letters.
bool equalsIgnoringCase(std::string_view a, std::string_view b);

}  // namespace base
