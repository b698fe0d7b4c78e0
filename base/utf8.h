// UTF-8 encoding of one code point, for the readers and folders that
// rebuild text.
#pragma once

#include <string>

namespace base {

// Appends `c` (at most 0x10FFFF, not a surrogate) to `out` as UTF-8.
void appendUtf8(std::string& out, char32_t c);

}  // namespace base
