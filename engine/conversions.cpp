#include "engine/conversions.h"

#include <cfloat>
#include <charconv>
#include <cmath>
#include <limits>

#include "engine/roll.h"

namespace engine {

namespace {

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// A rough decimal magnitude of the matched number, used only to tell
// overflow from underflow when from_chars reports out of range.
long long decimalMagnitude(std::string_view intDigits, std::string_view fracDigits,
                           long long exponent) {
    std::size_t firstNonZero = intDigits.find_first_not_of('0');
    if (firstNonZero != std::string_view::npos) {
        return static_cast<long long>(intDigits.size() - firstNonZero) + exponent;
    }
    std::size_t fracNonZero = fracDigits.find_first_not_of('0');
    if (fracNonZero == std::string_view::npos) return std::numeric_limits<long long>::min();
    return -static_cast<long long>(fracNonZero) + exponent;
}

}  // namespace

double leadingNumber(std::string_view text) {
    std::size_t i = 0;
    while (i < text.size() && (text[i] == ' ' || text[i] == '\t')) ++i;

    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
        negative = text[i] == '-';
        ++i;
    }
    const std::size_t numberStart = i;

    const std::size_t intStart = i;
    while (i < text.size() && isDigit(text[i])) ++i;
    std::string_view intDigits = text.substr(intStart, i - intStart);

    std::string_view fracDigits;
    if (i < text.size() && text[i] == '.') {
        std::size_t fracStart = i + 1;
        std::size_t j = fracStart;
        while (j < text.size() && isDigit(text[j])) ++j;
        fracDigits = text.substr(fracStart, j - fracStart);
        // A lone "." after digits is simply not part of the number; with no
        // digit on either side there is no number at all.
        if (!fracDigits.empty() || !intDigits.empty()) i = j;
    }
    if (intDigits.empty() && fracDigits.empty()) return 0.0;

    // Saturating exponent: a silly exponent must not overflow our arithmetic.
    long long exponent = 0;
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        std::size_t j = i + 1;
        bool expNegative = false;
        if (j < text.size() && (text[j] == '+' || text[j] == '-')) {
            expNegative = text[j] == '-';
            ++j;
        }
        if (j < text.size() && isDigit(text[j])) {
            while (j < text.size() && isDigit(text[j])) {
                if (exponent < 1'000'000'000) exponent = exponent * 10 + (text[j] - '0');
                ++j;
            }
            if (expNegative) exponent = -exponent;
            i = j;
        }
    }

    // from_chars is locale-independent, unlike strtod, which matters because
    // Qt sets the C locale from the user's environment.
    double value = 0.0;
    const char* first = text.data() + numberStart;
    const char* last = text.data() + i;
    auto [ptr, ec] = std::from_chars(first, last, value, std::chars_format::general);
    if (ec == std::errc::result_out_of_range) {
        value = decimalMagnitude(intDigits, fracDigits, exponent) > 0 ? DBL_MAX : 0.0;
    } else if (ec != std::errc() || !std::isfinite(value)) {
        value = 0.0;
    }
    (void)ptr;
    if (value == 0.0) return 0.0;  // no negative zero
    return negative ? -value : value;
}

std::optional<std::int16_t> toInt16(double value) {
    if (std::isnan(value)) return std::nullopt;
    // nearbyint honours the default rounding mode, round-half-to-even.
    double rounded = std::nearbyint(value);
    if (rounded < kInt16Min || rounded > kInt16Max) return std::nullopt;
    return static_cast<std::int16_t>(rounded);
}

std::int16_t toInt16Clamped(double value) {
    if (auto v = toInt16(value)) return *v;
    return value > 0 ? kInt16Max : kInt16Min;
}

std::string numberText(double value, std::string_view decimalSeparator) {
    if (!std::isfinite(value)) value = std::isnan(value) ? 0.0 : std::copysign(DBL_MAX, value);
    if (value == 0.0) return "0";

    // to_chars writes the same digits as printf's "%.0f" and "%.15g", but
    // never looks at the locale: its point is always '.'.
    char buffer[64];
    const bool whole = std::fabs(value) < 1e15 && std::trunc(value) == value;
    const auto written = std::to_chars(
        buffer, buffer + sizeof buffer, value,
        whole ? std::chars_format::fixed : std::chars_format::general, whole ? 0 : 15);
    std::string text(buffer, written.ptr);
    if (whole) return text;
    if (const std::size_t point = text.find('.'); point != std::string::npos) {
        text.replace(point, 1, decimalSeparator);
    }
    // Shorten the exponent: "1e-07" reads better as "1e-7".
    std::size_t e = text.find('e');
    if (e != std::string::npos) {
        std::size_t digits = e + 2;
        while (digits + 1 < text.size() && text[digits] == '0') text.erase(digits, 1);
    }
    return text;
}

std::int16_t entryValue(std::string_view text) { return toInt16Clamped(leadingNumber(text)); }

std::string fixedText(double value, int decimals) {
    // to_chars never looks at the locale, unlike printf.
    char buffer[400];
    const auto result =
        std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, decimals);
    return std::string(buffer, result.ptr);
}

std::string normaliseEntryText(std::string_view text) { return numberText(entryValue(text)); }

std::string normaliseOverNumText(std::string_view text, std::string_view decimalSeparator) {
    // The box rewrites its text after every change, and each rewrite that
    // changes the text runs the rule again; follow that to its fixed point.
    // Four rounds are more than enough (a rewrite is in normal form after
    // one round when the separator is "." and after two otherwise); the cap
    // only guards against a separator that never settles.
    std::string current(text);
    for (int round = 0; round < 4; ++round) {
        std::string next = numberText(leadingNumber(current), decimalSeparator);
        if (next == current) break;
        current = std::move(next);
    }
    if (leadingNumber(current) == 0.0) return numberText(kDefaultOverNum);
    return current;
}

}  // namespace engine
