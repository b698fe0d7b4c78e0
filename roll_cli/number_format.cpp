#include "roll_cli/number_format.h"

#include <charconv>
#include <cmath>

namespace roll_cli {

std::string fixed(double value, int decimals) {
    // to_chars never looks at the locale, unlike printf.
    char buffer[400];
    const auto result =
        std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, decimals);
    return std::string(buffer, result.ptr);
}

std::string significant(double value, int digits) {
    if (value == 0.0) return "0";
    const int exponent = static_cast<int>(std::floor(std::log10(std::fabs(value))));
    return fixed(value, std::max(0, digits - 1 - exponent));
}

std::string OddsFormat::chance(double value) const {
    if (value == 0.0) return "0";
    return exact ? significant(value, 15) : fixed(value, 12);
}

std::string OddsFormat::mean(double value) const { return significant(value, exact ? 15 : 12); }

}  // namespace roll_cli
