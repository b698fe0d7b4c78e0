// Number conversions shared by every part of the program, and the two pure
// text normalisers that the entry boxes and the OverNum box apply.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

inline constexpr std::int16_t kInt16Min = -32768;
inline constexpr std::int16_t kInt16Max = 32767;

// The value of the number that `text` begins with.
// Reads: leading blanks (space, tab), an optional sign, decimal digits,
// optionally "." and more digits, and optionally an exponent ("e" or "E",
// optional sign, at least one digit). The period is the only decimal
// separator. Reading stops at the first character that does not fit; an
// exponent marker with no digit after it is not part of the number ("2e"
// reads 2). A text that begins with no digit (empty, "abc", "-", ".")
// reads 0. Digit strings of any length are read correctly rounded;
// magnitudes beyond the double range read as +/-DBL_MAX, magnitudes below
// it as 0. Never returns NaN or infinity; -0 reads as 0.
double leadingNumber(std::string_view text);

// `value` rounded to the nearest integer, halves to the even neighbour
// (2.5 -> 2, 3.5 -> 4, -2.5 -> -2). Empty when the rounded value lies
// outside -32768..32767 or `value` is NaN.
std::optional<std::int16_t> toInt16(double value);

// Like toInt16, but an out-of-range value is brought to the nearer bound.
std::int16_t toInt16Clamped(double value);

// The whole number an entry box holds: toInt16Clamped(leadingNumber(text)).
std::int16_t entryValue(std::string_view text);

// The plain decimal text of `value`: a minus sign for negatives, no blank,
// no plus sign, no group separators. A whole number below 1e15 in magnitude
// is written as an integer ("14", never "14.0"; -0 gives "0"). Any other
// value is written with at most 15 significant digits, its fraction after
// `decimalSeparator`, and in exponent form ("1.5e+20", "2e-7") when its
// magnitude is 1e15 or more, or below 1e-5. With "." as separator,
// leadingNumber(numberText(v)) == v for every v of at most 15 significant
// digits.
std::string numberText(double value, std::string_view decimalSeparator = ".");

// `value` with exactly `decimals` digits after a period, whatever the
// locale ("0.656250" for 0.65625 and 6).
std::string fixedText(double value, int decimals);

// The entry boxes' normal form of `text`: numberText(toInt16(leadingNumber)),
// with values outside 16 bits brought to -32768 or 32767.
// Idempotent: normaliseEntryText(normaliseEntryText(t)) == normaliseEntryText(t).
std::string normaliseEntryText(std::string_view text);

// The OverNum box's normal form of `text`, as the box's nested rewrites
// leave it: the numeric reading written back with `decimalSeparator` (and
// rewritten again while that changes it), then "6" wherever the result
// reads as 0. Never returns a text that reads as 0; idempotent.
std::string normaliseOverNumText(std::string_view text, std::string_view decimalSeparator = ".");

}  // namespace engine
