// Numbers as korvessan-roll prints them: the period as decimal separator
// whatever the locale, and only the digits a computation knows.
#pragma once

#include <string>

namespace roll_cli {

// `value` as a plain decimal (no exponent) rounded to `digits` significant
// digits; "0" for zero.
std::string significant(double value, int digits);

// A chance or a mean with the digits the odds know: closed forms are exact
// to double precision (15 significant digits), a convolution to about
// 1e-12 absolute (12 decimals for chances, 12 digits for a mean).
struct OddsFormat {
    bool exact = true;
    std::string chance(double value) const;
    std::string mean(double value) const;
};

}  // namespace roll_cli
