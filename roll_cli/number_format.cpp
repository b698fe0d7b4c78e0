/*
 * Formats numbers by turning a count of significant digits into a count of decimals.
 */
#include "roll_cli/number_format.h"

#include <cmath>

#include "engine/conversions.h"

namespace roll_cli {

std::string significant(double value, int digits) {
    if (value == 0.0) return "0";
    // For 0.0123 and 3 digits the exponent is -2, so 3 - 1 + 2 = 4 decimals. Zero has no logarithm
    // and returned earlier.
    const int exponent = static_cast<int>(std::floor(std::log10(std::fabs(value))));
    return engine::fixedText(value, std::max(0, digits - 1 - exponent));
}

std::string OddsFormat::chance(double value) const {
    if (value == 0.0) return "0";
    return exact ? significant(value, 15) : engine::fixedText(value, 12);
}

std::string OddsFormat::mean(double value) const { return significant(value, exact ? 15 : 12); }

}  // namespace roll_cli
