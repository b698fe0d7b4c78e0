// What the text fields of records and messages may hold, each rule
// written once. (A player's name as sent is normalised by names.h; these
// are the rules a stored one is read by, which need no Unicode tables.)
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace table_core {

// min..max characters of A-Z a-z 0-9 '-' '_' (a nonce, a token).
bool isTokenText(std::string_view text, std::size_t minLength, std::size_t maxLength);
// "must be 22 to 64 characters of A-Z, a-z, 0-9, "-" and "_"".
std::string tokenTextRule(std::size_t minLength, std::size_t maxLength);

// Why `label` cannot label a roll (not UTF-8, a control character C0, DEL
// or C1, more than kMaxLabelCharacters characters), or empty when it can.
std::string labelRefusal(std::string_view label);

// Why `name` cannot be a name a record carries (not UTF-8, empty, more than
// kMaxNameCharacters characters, a control character or a line break), or
// empty when it can.
std::string storedNameRefusal(std::string_view name);

}  // namespace table_core
