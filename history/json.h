// JSON's string literal as this program writes it, for the pools file and
// korvessan-roll's --json output. (Files are read with nlohmann-json,
// pools_file.cpp; writing stays ours, since the library escapes some
// control characters otherwise, "\n" where this writes "\u000a", and leaves
// DEL unescaped: what is written keeps the bytes it always had.)
#pragma once

#include <string>
#include <string_view>

namespace history {

// `text` as a JSON string literal: quotes, backslashes, control characters
// and DEL escaped (as \u00XX), other UTF-8 as it is, and each byte that is
// not UTF-8 as U+FFFD.
std::string jsonQuoted(std::string_view text);

}  // namespace history
