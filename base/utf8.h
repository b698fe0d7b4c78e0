// UTF-8: one code point encoded or decoded, for the readers and folders
// that rebuild text, and a text's length in characters, for the limits
// players see.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace base {

// Appends `c` (at most 0x10FFFF, not a surrogate) to `out` as UTF-8.
void appendUtf8(std::string& out, char32_t c);

// The characters of UTF-8 `text`: its bytes less the continuation bytes.
std::size_t utf8Length(std::string_view text);

// One code point read from UTF-8 text, and the bytes it took; 0 bytes
// where no well-formed sequence starts (a stray continuation byte, a cut
// sequence, an overlong form, a surrogate, a value past 0x10FFFF).
struct Utf8Char {
    char32_t code = 0;
    std::size_t bytes = 0;
};
Utf8Char decodeUtf8(std::string_view text, std::size_t at);

// Whether the whole of `text` is well-formed UTF-8.
bool isUtf8(std::string_view text);

}  // namespace base
