/*
 * Tests text fields against fixed rules. isTokenText answers yes or no, with tokenTextRule to word
 * the refusal; the other two return the reason itself, an empty string meaning that the text is
 * accepted. Both make sure of valid UTF-8 first and then step through the text character by
 * character.
 */
#include "table_core/text_rules.h"

#include <algorithm>

#include "base/utf8.h"
#include "table_core/limits.h"

namespace table_core {
namespace {

// C0, DEL and C1.
bool isControl(char32_t c) { return c < 0x20 || (c >= 0x7F && c < 0xA0); }

}  // namespace

// An accepted character is one byte long, so for accepted text the size in bytes is also the
// length in characters.
bool isTokenText(std::string_view text, std::size_t minLength, std::size_t maxLength) {
    return text.size() >= minLength && text.size() <= maxLength &&
           std::all_of(text.begin(), text.end(), [](char c) {
               return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') ||
                      c == '-' || c == '_';
           });
}

std::string tokenTextRule(std::size_t minLength, std::size_t maxLength) {
    return "must be " + std::to_string(minLength) + " to " + std::to_string(maxLength) +
           " characters of A-Z, a-z, 0-9, \"-\" and \"_\"";
}

// An empty label is accepted, unlike an empty name.
std::string labelRefusal(std::string_view label) {
    if (!base::isUtf8(label)) return "must be UTF-8 text";
    if (base::utf8Length(label) > kMaxLabelCharacters) {
        return "can have at most " + std::to_string(kMaxLabelCharacters) + " characters";
    }
    // Stepping by c.bytes keeps `at` on the first byte of a character, which relies on the UTF-8
    // test above.
    for (std::size_t at = 0; at < label.size();) {
        const base::Utf8Char c = base::decodeUtf8(label, at);
        if (isControl(c.code)) {
            return "cannot hold a control character";
        }
        at += c.bytes;
    }
    return {};
}

std::string storedNameRefusal(std::string_view name) {
    if (name.empty() || !base::isUtf8(name) || base::utf8Length(name) > kMaxNameCharacters) {
        return "must be 1 to " + std::to_string(kMaxNameCharacters) + " characters of UTF-8 text";
    }
    // The checker prints names as they are: none may carry a control
    // character or a line break into a terminal.
    for (std::size_t at = 0; at < name.size();) {
        const base::Utf8Char c = base::decodeUtf8(name, at);
        // U+2028 and U+2029 are Unicode's line and paragraph separators and lie outside
        // isControl's ranges; a plain newline, 0x0A, lies inside them.
        if (isControl(c.code) || c.code == 0x2028 || c.code == 0x2029) {
            return "cannot hold a control character or a line break";
        }
        at += c.bytes;
    }
    return {};
}

}  // namespace table_core
