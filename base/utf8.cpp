/*
 * Encodes and decodes UTF-8 six bits to a continuation byte. Decoding reports failure as a length
 * of 0, so a caller walking through text must test for it: adding 0 would never move on.
 */
#include "base/utf8.h"

namespace base {

void appendUtf8(std::string& out, char32_t c) {
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        // For example U+20AC splits into 0x2, 0x02 and 0x2C and becomes E2 82 AC.
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

std::size_t utf8Length(std::string_view text) {
    std::size_t characters = 0;
    // Continuation bytes have 10 as their top bits and add nothing, so C3 A9 counts once.
    for (unsigned char c : text) characters += (c & 0xC0) != 0x80;
    return characters;
}

Utf8Char decodeUtf8(std::string_view text, std::size_t at) {
    const auto byte = [&text](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = byte(at);
    if (lead < 0x80) return {lead, 1};
    // The sequence's length and the smallest value it may carry (anything
    // less has a shorter form).
    std::size_t bytes = 0;
    char32_t least = 0;
    char32_t code = 0;
    // C0 and C1 could only start overlong forms of ASCII, so they fall through to the failure
    // below.
    if (lead >= 0xC2 && lead <= 0xDF) {
        bytes = 2;
        least = 0x80;
        code = lead & 0x1FU;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        bytes = 3;
        least = 0x800;
        code = lead & 0x0FU;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        bytes = 4;
        least = 0x10000;
        code = lead & 0x07U;
    } else {
        return {};
    }
    // Keeps the loop from reading past the end. `at` itself must already be inside the text.
    if (text.size() - at < bytes) return {};
    for (std::size_t i = 1; i < bytes; ++i) {
        if ((byte(at + i) & 0xC0) != 0x80) return {};
        code = (code << 6) | (byte(at + i) & 0x3FU);
    }
    // E0 80 80 decodes to 0, below its least value 0x800; ED A0 80 decodes to 0xD800, a surrogate.
    if (code < least || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) return {};
    return {code, bytes};
}

bool isUtf8(std::string_view text) {
    for (std::size_t i = 0; i < text.size();) {
        const std::size_t bytes = decodeUtf8(text, i).bytes;
        if (bytes == 0) return false;
        i += bytes;
    }
    return true;
}

}  // namespace base
