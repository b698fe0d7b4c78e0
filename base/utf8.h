// UTF-8: one code point encoded, for the readers and folders that rebuild
// text, and a text's length in characters, for the limits players see.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace base {

// Appends `c` (at most 0x10FFFF, not a surrogate) to `out` as UTF-8.
void appendUtf8(std::string& out, char32_t c);

// The characters of UTF-8 `text`: its bytes less the continuation bytes.
std::size_t utf8Length(std::string_view text);

}  // namespace base
