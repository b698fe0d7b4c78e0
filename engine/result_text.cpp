#include "engine/result_text.h"

#include "engine/conversions.h"

namespace engine {

namespace {

// Writes a total in the two-digit format at `out`; returns the end.
char* writeTwoDigits(char* out, int total) {
    if (total < 100) {
        out[0] = static_cast<char>('0' + total / 10);
        out[1] = static_cast<char>('0' + total % 10);
        return out + 2;
    }
    char digits[8];
    int n = 0;
    while (total > 0) {
        digits[n++] = static_cast<char>('0' + total % 10);
        total /= 10;
    }
    while (n > 0) *out++ = digits[--n];
    return out;
}

}  // namespace

std::string buildResultText(const RollResult& result, std::string_view diceText,
                            std::string_view targetText, bool synopsis, bool openTest) {
    std::string text;
    if (synopsis && openTest) {
        text = " H#:";
        text += numberText(result.highest);
        return text;
    }

    // One allocation sized for the widest totals (five digits and a blank),
    // filled through a pointer and cut to length: 32,767 totals must cost
    // no reallocation and no per-character bookkeeping.
    text.reserve(result.totals.size() * 6 + diceText.size() + targetText.size() + 48);
    text.resize(result.totals.size() * 6);
    char* out = text.data();
    for (std::int16_t total : result.totals) {
        out = writeTwoDigits(out, total);
        *out++ = ' ';
    }
    text.resize(static_cast<std::size_t>(out - text.data()));
    if (synopsis) {
        text += "\r\n#D:";
        text += diceText;
        text += " TN:";
        text += targetText;
        text += " H#:";
        text += numberText(result.highest);
        text += " S:";
        text += numberText(result.successes);
    }
    return text;
}

}  // namespace engine
