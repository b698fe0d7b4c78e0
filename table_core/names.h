// A player's name at the table: what is stored and shown (NFKC, trimmed),
// and what two names are compared by (full case folding of that), so that
// "Ada", "ＡＤＡ" and "ada" are one player.
//
// NFKC comes from ICU (unorm2, Debian's libicu-dev): normalisation needs
// Unicode's decomposition and composition data, which a well-kept library
// carries and this program should not.
#pragma once

#include <string>
#include <string_view>

#include "table_core/json_reading.h"

namespace table_core {

// `name` in NFKC with the white space around it removed; or why it cannot
// name a player: not UTF-8, empty, longer than kMaxNameCharacters
// characters, or holding a control character (C0, DEL, C1) or a line break
// (U+2028, U+2029).
Parsed<std::string> normaliseName(std::string_view name);

// What names are compared by for uniqueness in a room: base::foldCase of a
// name normaliseName gave.
std::string nameKey(std::string_view normalisedName);

}  // namespace table_core
