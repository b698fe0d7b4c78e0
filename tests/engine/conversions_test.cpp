/*
 * Pins down how text becomes a number, how a double becomes a 16-bit integer and how a number
 * becomes text again, mostly by tables of named cases. Every table has its own case struct, an
 * empty fixture that binds the struct to googletest, and one test body that runs once per row. The
 * two normalise tables cover the conversions in combination: text is read, brought to a permitted
 * value and written back, and a second pass must change nothing. A seeded random run adds the
 * round trip from double to text and back.
 */
#include "engine/conversions.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <charconv>
#include <cmath>
#include <limits>
#include <random>
#include <string>

#include "support/row_name.h"

namespace {

using testing_support::PrintTo;

using engine::leadingNumber;
using engine::numberText;
using engine::toInt16;

// The text is a std::string, not a const char*, because one row holds a NUL in the middle and
// others are built at run time from hundreds of repeated digits.
struct LeadingCase {
    const char* name;
    std::string text;
    double expected;
};

class LeadingNumberTest : public testing::TestWithParam<LeadingCase> {};

TEST_P(LeadingNumberTest, ReadsTheNumberAtTheStart) {
    double got = leadingNumber(GetParam().text);
    EXPECT_EQ(got, GetParam().expected) << "text: \"" << GetParam().text << "\"";
    // EXPECT_EQ cannot see this, since -0.0 == 0.0 holds: without the sign check the row "-0"
    // would pass with either zero.
    EXPECT_FALSE(std::signbit(got) && got == 0.0) << "negative zero";
}

// Reading stops at the first character that cannot continue the number, and text with no number at
// its start gives 0. An exponent counts only if it has digits, so "2e+x" is 2. Values beyond
// double's range saturate instead of failing: 1 followed by 400 zeros gives DBL_MAX, and
// "1e-99999" gives 0. The NUL row passes its length, 3, because a string built from the bare
// literal would end at the NUL and never contain the 9.
INSTANTIATE_TEST_SUITE_P(
    Table, LeadingNumberTest,
    testing::Values(
        LeadingCase{"Empty", "", 0}, LeadingCase{"Letters", "abc", 0},
        LeadingCase{"DigitsThenLetters", "12abc", 12}, LeadingCase{"LettersThenDigits", "abc12", 0},
        LeadingCase{"LeadingBlank", " 7", 7}, LeadingCase{"LeadingTab", "\t7", 7},
        LeadingCase{"LoneMinus", "-", 0}, LeadingCase{"LonePlus", "+", 0},
        LeadingCase{"PlusSign", "+8", 8}, LeadingCase{"TrailingPoint", "4.", 4},
        LeadingCase{"CommaEndsNumber", "1,5", 1}, LeadingCase{"Fraction", "2.5", 2.5},
        LeadingCase{"NegativeFraction", "-2.5", -2.5}, LeadingCase{"BareFraction", ".5", 0.5},
        LeadingCase{"NegativeBareFraction", "-.5", -0.5}, LeadingCase{"LonePoint", ".", 0},
        LeadingCase{"MinusZero", "-0", 0}, LeadingCase{"LeadingZeros", "00012", 12},
        LeadingCase{"BlankAfterSign", "- 5", 0}, LeadingCase{"BlankBetweenDigits", "1 000", 1},
        LeadingCase{"HexPrefixNotRead", "0x1A", 0}, LeadingCase{"Exponent", "1e3", 1000},
        LeadingCase{"ExponentNegative", "25E-1", 2.5},
        LeadingCase{"ExponentWithoutDigits", "2e", 2},
        LeadingCase{"ExponentSignWithoutDigits", "2e+x", 2},
        LeadingCase{"HugeDigitString", "1" + std::string(400, '0'), DBL_MAX},
        LeadingCase{"HugeExponent", "-1e99999999999999999999", -DBL_MAX},
        LeadingCase{"TinyExponent", "1e-99999", 0},
        LeadingCase{"LongFractionRoundsCorrectly", "0." + std::string(300, '3'), 1.0 / 3.0},
        LeadingCase{"NulEndsNumber",
                    std::string("5\0"
                                "9",
                                3),
                    5}),
    testing_support::RowName());

// An expected value of nullopt means that the conversion must refuse the value, as opposed to
// returning some bound.
struct Int16Case {
    const char* name;
    double value;
    std::optional<std::int16_t> expected;
};

class ToInt16Test : public testing::TestWithParam<Int16Case> {};

TEST_P(ToInt16Test, RoundsHalfToEvenAndRefusesOutOfRange) {
    EXPECT_EQ(toInt16(GetParam().value), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Table, ToInt16Test,
    testing::Values(Int16Case{"TwoPointFive", 2.5, 2}, Int16Case{"ThreePointFive", 3.5, 4},
                    Int16Case{"MinusTwoPointFive", -2.5, -2}, Int16Case{"TwoPointFiveOne", 2.51, 3},
                    Int16Case{"MinusZero", -0.0, 0}, Int16Case{"Max", 32767, 32767},
                    Int16Case{"MaxPlusPointFour", 32767.4, 32767},
                    Int16Case{"MaxPlusHalf", 32767.5, std::nullopt},
                    Int16Case{"MinMinusHalf", -32768.5, -32768},
                    Int16Case{"MinMinusMore", -32768.51, std::nullopt},
                    Int16Case{"FortyThousand", 40000, std::nullopt},
                    Int16Case{"Huge", DBL_MAX, std::nullopt},
                    Int16Case{"NaN", std::numeric_limits<double>::quiet_NaN(), std::nullopt}),
    testing_support::RowName());

// Takes values that toInt16 refuses, such as 32767.5, and expects the nearer bound. Inside the
// range the rounding is the same, ties to even: 12.5 gives 12.
TEST(ToInt16Clamped, BringsOutOfRangeToTheNearerBound) {
    EXPECT_EQ(engine::toInt16Clamped(32767.5), 32767);
    EXPECT_EQ(engine::toInt16Clamped(1e300), 32767);
    EXPECT_EQ(engine::toInt16Clamped(-32769), -32768);
    EXPECT_EQ(engine::toInt16Clamped(12.5), 12);
}

// The separator is a string and not a char because it may take more than one byte, as one row
// shows.
struct TextCase {
    const char* name;
    double value;
    const char* separator;
    const char* expected;
};

class NumberTextTest : public testing::TestWithParam<TextCase> {};

TEST_P(NumberTextTest, WritesPlainDecimalText) {
    EXPECT_EQ(numberText(GetParam().value, GetParam().separator), GetParam().expected);
}

// Fifteen significant digits hide the noise of binary fractions: 0.1 + 0.2 is stored as
// 0.30000000000000004 and must still read 0.3. The separator also applies to the mantissa in
// exponent form, and the exponent has no padding zero: 2e-7, where printf would write 2e-07.
INSTANTIATE_TEST_SUITE_P(
    Table, NumberTextTest,
    testing::Values(TextCase{"Whole", 14, ".", "14"}, TextCase{"Negative", -3, ".", "-3"},
                    TextCase{"Zero", 0, ".", "0"}, TextCase{"NegativeZero", -0.0, ".", "0"},
                    TextCase{"Int16Min", -32768, ".", "-32768"},
                    TextCase{"FractionPeriod", 2.5, ".", "2.5"},
                    TextCase{"FractionComma", 2.5, ",", "2,5"},
                    TextCase{"FractionMultiByteSeparator", -0.25, "\xD9\xAB",
                             "-0\xD9\xAB"
                             "25"},
                    TextCase{"FifteenSignificantDigits", 1.0 / 3.0, ".", "0.333333333333333"},
                    TextCase{"SumRoundsToFifteenDigits", 0.1 + 0.2, ".", "0.3"},
                    TextCase{"LargestPlainInteger", 999999999999999, ".", "999999999999999"},
                    TextCase{"LargeInExponentForm", 1e20, ".", "1e+20"},
                    TextCase{"LargeFractionalMantissa", -1.5e300, ",", "-1,5e+300"},
                    TextCase{"TinyInExponentForm", 2e-7, ".", "2e-7"},
                    TextCase{"SmallStaysPlain", 0.0001, ".", "0.0001"}),
    testing_support::RowName());

// A double keeps any decimal of up to 15 significant digits (DBL_DIG), so writing v with 15 digits
// and reading the text back must give exactly v. This holds for normal values only.
TEST(NumberText, RoundTripsEveryValueOfFifteenSignificantDigits) {
    std::mt19937_64 random(20261216);
    std::uniform_int_distribution<std::int64_t> mantissa(-999'999'999'999'999, 999'999'999'999'999);
    // The range overshoots double's at both ends on purpose of coverage: a 15-digit mantissa with
    // e300 can overflow, and small ones with e-320 become subnormal or zero. The isnormal check
    // below drops those.
    std::uniform_int_distribution<int> exponent(-320, 300);
    for (int i = 0; i < 200'000; ++i) {
        std::string decimal =
            std::to_string(mantissa(random)) + "e" + std::to_string(exponent(random));
        // Must start at 0: from_chars leaves v untouched when the decimal is out of range, and the
        // 0 then makes the loop skip it.
        double v = 0;
        std::from_chars(decimal.data(), decimal.data() + decimal.size(), v);
        // Subnormals carry fewer significant bits, so fifteen digits need not survive in them.
        if (!std::isnormal(v)) continue;
        ASSERT_EQ(leadingNumber(numberText(v)), v) << decimal << " -> " << numberText(v);
    }
}

struct NormaliseCase {
    const char* name;
    const char* text;
    const char* expected;
};

class NormaliseEntryTest : public testing::TestWithParam<NormaliseCase> {};

TEST_P(NormaliseEntryTest, GivesTheNormalForm) {
    std::string once = engine::normaliseEntryText(GetParam().text);
    EXPECT_EQ(once, GetParam().expected);
    // Text that has been normalised once must pass through unchanged, or repeated normalising
    // would make an entry drift.
    EXPECT_EQ(engine::normaliseEntryText(once), once) << "not a fixed point";
}

// Reading, rounding and clamping act in that order. "32767.5" is read whole, would round to 32768
// and is clamped to 32767; "1e400" is first read as DBL_MAX and then clamped to the same bound.
// Text without a leading number becomes "0", never an empty string.
INSTANTIATE_TEST_SUITE_P(
    Table, NormaliseEntryTest,
    testing::Values(NormaliseCase{"Empty", "", "0"}, NormaliseCase{"LoneMinus", "-", "0"},
                    NormaliseCase{"LonePlus", "+", "0"}, NormaliseCase{"LeadingZero", "05", "5"},
                    NormaliseCase{"TrailingLetters", "12abc", "12"},
                    NormaliseCase{"LeadingLetters", "abc12", "0"},
                    NormaliseCase{"LeadingBlank", " 7", "7"},
                    NormaliseCase{"TrailingPoint", "4.", "4"}, NormaliseCase{"Comma", "1,5", "1"},
                    NormaliseCase{"HalfDown", "2.5", "2"}, NormaliseCase{"HalfUp", "3.5", "4"},
                    NormaliseCase{"AboveHalf", "2.51", "3"},
                    NormaliseCase{"NegativeHalf", "-2.5", "-2"},
                    NormaliseCase{"MinusZero", "-0", "0"}, NormaliseCase{"Max", "32767", "32767"},
                    NormaliseCase{"MinMinusHalf", "-32768.5", "-32768"},
                    NormaliseCase{"MaxPlusHalfClamped", "32767.5", "32767"},
                    NormaliseCase{"AboveMaxClamped", "32768", "32767"},
                    NormaliseCase{"BelowMinClamped", "-32769", "-32768"},
                    NormaliseCase{"HugeClamped", "1e400", "32767"}),
    testing_support::RowName());

struct OverNumCase {
    const char* name;
    const char* text;
    const char* separator;
    const char* expected;
};

class NormaliseOverNumTest : public testing::TestWithParam<OverNumCase> {};

TEST_P(NormaliseOverNumTest, GivesTheNormalFormAndNeverZero) {
    const auto& c = GetParam();
    std::string once = engine::normaliseOverNumText(c.text, c.separator);
    EXPECT_EQ(once, c.expected);
    // The second pass needs the same separator, since the first one wrote its result with it.
    EXPECT_EQ(engine::normaliseOverNumText(once, c.separator), once) << "not a fixed point";
}

// A value read as zero is replaced by 6, and fractions and values above 32767 are kept. With a
// comma as separator the period ends the number, so "0.4" reads as 0 and becomes 6. The row
// "1e400" is read as DBL_MAX, whose 15-digit text is rounded up to slightly more than DBL_MAX;
// reading that text overflows and saturates to DBL_MAX again, which keeps it a fixed point.
INSTANTIATE_TEST_SUITE_P(
    Table, NormaliseOverNumTest,
    testing::Values(OverNumCase{"Empty", "", ".", "6"}, OverNumCase{"Zero", "0", ".", "6"},
                    OverNumCase{"LoneMinus", "-", ".", "6"},
                    OverNumCase{"TrailingLetters", "12abc", ".", "12"},
                    OverNumCase{"Letters", "abc", ".", "6"},
                    OverNumCase{"TrailingPoint", "1.", ".", "1"},
                    OverNumCase{"Negative", "-3", ".", "-3"},
                    OverNumCase{"FractionPeriodLocale", "2.5", ".", "2.5"},
                    OverNumCase{"FractionCommaLocale", "2.5", ",", "2"},
                    OverNumCase{"SmallFractionKept", "0.4", ".", "0.4"},
                    OverNumCase{"SmallFractionCommaLocaleReadsZero", "0.4", ",", "6"},
                    OverNumCase{"LargeStaysLarge", "40000", ".", "40000"},
                    OverNumCase{"HugeReadable", "1e400", ".", "1.79769313486232e+308"}),
    testing_support::RowName());

}  // namespace
