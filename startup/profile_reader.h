// The profile reader behind readIniValue. On Windows the system's
// GetPrivateProfileStringA; elsewhere our own reader with the same contract.
#pragma once

#include <cstddef>
#include <string>

namespace startup {

// Copies the value of `key` in `section` of the file at `path` (or
// `defaultText` when there is none) into `buffer`, cut to size - 1
// characters and NUL-terminated; returns the number of characters copied.
//
// Our reader follows the system reader byte for byte on ASCII files (a
// differential test compares the two on generated files): names match
// regardless of ASCII letter case and are trimmed; blanks, tabs, LF, VT,
// FF, CR and Ctrl+Z around lines, names, "=" and values are removed; a line
// whose first non-blank character is "[" starts a section named by the text
// up to the last "]" (a "[" line without "]" is ignored, as the system
// reader ignores it); only the first section of a name is searched and the
// first line of the key in it wins (a line without "=" is the key with an
// empty value); ";" and "#" start no comment; one matching pair of double
// or single quotes around a value is removed; CR LF, LF and CR all end a
// line; a NUL is an ordinary byte when lines are split, trimmed and searched
// for "=", but a name is compared and a value copied only up to its first
// NUL; a UTF-8 byte-order mark is skipped. It
// reads no further than the answer needs and a missing, unreadable or
// binary file is no error.
std::size_t portableProfileString(const std::string& section, const std::string& key,
                                  const std::string& defaultText, char* buffer, std::size_t size,
                                  const std::string& path);

// The platform's reader: GetPrivateProfileStringA on Windows, else the above.
std::size_t platformProfileString(const std::string& section, const std::string& key,
                                  const std::string& defaultText, char* buffer, std::size_t size,
                                  const std::string& path);

}  // namespace startup
