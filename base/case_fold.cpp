#include "base/case_fold.h"

#include "base/utf8.h"

namespace base {

namespace {

// The lower-case partner of a code point in the blocks the names of
// tabletop players are written in; the code point itself elsewhere.
char32_t lower(char32_t c) {
    if (c >= U'A' && c <= U'Z') return c + 32;
    if (c < 0xC0) return c;
    if (c <= 0xDE) return c == 0xD7 ? c : c + 32;  // Latin-1, less the multiplication sign
    // Latin Extended-A: upper and lower alternate, in pairs that start on
    // an even code point, but for 0x139..0x148 and 0x179..0x17E, where they
    // start on an odd one; 0x130, 0x131, 0x138 and 0x149 have no pair here.
    if (c == 0x178) return 0xFF;  // Ÿ, whose partner is in Latin-1
    if (c >= 0x100 && c <= 0x17F) {
        if (c == 0x130 || c == 0x131 || c == 0x138 || c == 0x149 || c == 0x17F) return c;
        const bool oddPairs = (c >= 0x139 && c <= 0x148) || (c >= 0x179 && c <= 0x17E);
        return (c % 2 == (oddPairs ? 1U : 0U)) ? c + 1 : c;
    }
    if (c >= 0x391 && c <= 0x3AB && c != 0x3A2) return c + 32;  // Greek capitals
    if (c >= 0x410 && c <= 0x42F) return c + 32;                // Cyrillic А..Я
    if (c >= 0x400 && c <= 0x40F) return c + 80;                // Cyrillic Ѐ..Џ
    return c;
}

}  // namespace

std::string foldCase(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i]);
        // Only the two-byte sequences hold letters that fold here; longer
        // ones, and bytes that are not UTF-8, are copied as they are.
        if (lead >= 0xC2 && lead <= 0xDF && i + 1 < text.size() &&
            (static_cast<unsigned char>(text[i + 1]) & 0xC0) == 0x80) {
            const char32_t c =
                ((lead & 0x1FU) << 6) | (static_cast<unsigned char>(text[i + 1]) & 0x3FU);
            appendUtf8(out, lower(c));
            i += 2;
        } else {
            out += static_cast<char>(lead < 0x80 ? static_cast<char>(lower(lead)) : text[i]);
            ++i;
        }
    }
    return out;
}

}  // namespace base
