#include "history/pool.h"

#include "base/ascii.h"
#include "base/utf8.h"
#include "history/roll_record.h"

namespace history {

std::string trimmedPoolName(const std::string& name) {
    return std::string(base::trim(name, " \t"));
}

namespace {

// Ends a line wherever text is shown or written: the ASCII breaks, NEL, and
// Unicode's line and paragraph separators.
bool isLineBreak(char32_t c) {
    return (c >= 0x0A && c <= 0x0D) || c == 0x85 || c == 0x2028 || c == 0x2029;
}

// C0, DEL and C1: nothing a name shows, and what a terminal may act on.
bool isControl(char32_t c) { return c < 0x20 || (c >= 0x7F && c <= 0x9F); }

std::string codePointText(char32_t c) {
    const char* hex = "0123456789ABCDEF";
    std::string digits;
    for (int shift = c > 0xFFFF ? 20 : 12; shift >= 0; shift -= 4)
        digits += hex[(c >> shift) & 0xF];
    return "U+" + digits;
}

}  // namespace

std::string poolNameRefusal(const std::string& name) {
    if (name.empty()) return "A pool needs a name.";
    const std::string subject = "A pool's name";
    if (!base::isUtf8(name))
        return subject + " must be UTF-8 text; this one has bytes that are not.";
    for (std::size_t i = 0; i < name.size();) {
        const base::Utf8Char c = base::decodeUtf8(name, i);
        i += c.bytes;
        if (isLineBreak(c.code)) return subject + " cannot hold a line break.";
        if (isControl(c.code)) {
            return subject + " cannot hold a control character (" + codePointText(c.code) + ").";
        }
    }
    return oneLineRefusal(name, subject, kMaxPoolNameCharacters);
}

engine::RollRequest poolRequest(const Pool& pool, bool allowSuccess, std::int16_t overNum) {
    return {.diceCount = pool.dice,
            .targetNumber = static_cast<double>(pool.target),
            .mode = pool.mode,
            .allowSuccess = allowSuccess,
            .overNum = overNum};
}

}  // namespace history
