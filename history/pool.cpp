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

}  // namespace

TextRefusal poolNameFault(const std::string& name) {
    using Kind = TextRefusal::Kind;
    if (name.empty()) return {.kind = Kind::Empty};
    if (!base::isUtf8(name)) return {.kind = Kind::NotUtf8};
    for (std::size_t i = 0; i < name.size();) {
        const base::Utf8Char c = base::decodeUtf8(name, i);
        i += c.bytes;
        if (isLineBreak(c.code)) return {.kind = Kind::LineBreak};
        if (isControl(c.code)) return {.kind = Kind::Control, .code = c.code};
    }
    return oneLineFault(name, kMaxPoolNameCharacters);
}

std::string poolNameRefusalText(const TextRefusal& refusal) {
    return textRefusalText(refusal, "A pool's name");
}

std::string poolNameRefusal(const std::string& name) {
    return poolNameRefusalText(poolNameFault(name));
}

engine::RollRequest poolRequest(const Pool& pool, bool allowSuccess, std::int16_t overNum) {
    return {.diceCount = pool.dice,
            .targetNumber = static_cast<double>(pool.target),
            .mode = pool.mode,
            .allowSuccess = allowSuccess,
            .overNum = overNum};
}

}  // namespace history
