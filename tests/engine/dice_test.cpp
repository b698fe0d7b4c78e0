#include "engine/dice.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>

#include "support/row_name.h"
#include "support/scripted_source.h"

namespace {

using testing_support::PrintTo;

using engine::faceFromUniform;

struct FaceCase {
    const char* name;
    double r;
    int d6;
    int d8;
};

class FaceMappingTest : public testing::TestWithParam<FaceCase> {};

TEST_P(FaceMappingTest, IsTheRemainderOfTheScaledRoundedValue) {
    EXPECT_EQ(faceFromUniform(GetParam().r, 6), GetParam().d6);
    EXPECT_EQ(faceFromUniform(GetParam().r, 8), GetParam().d8);
}

INSTANTIATE_TEST_SUITE_P(
    Table, FaceMappingTest,
    testing::Values(FaceCase{"Zero", 0.0, 1, 1},
                    // 2.5 rounds to 2 (even), not 3: faces 3 and 3, where rounding up
                    // would give 4 and 4.
                    FaceCase{"HalfRoundsToEvenDown", 2.5 / 2e9, 3, 3},
                    FaceCase{"HalfRoundsToEvenUp", 3.5 / 2e9, 5, 5},
                    FaceCase{"RoundsUpToAMultipleOfSix", 5.6 / 2e9, 1, 7},
                    // 1e9 is 4 mod 6 and 0 mod 8; scaling r by 6 would give face 4.
                    FaceCase{"Half", 0.5, 5, 1},
                    // Just below 1 the product rounds to 2e9 itself: 2 mod 6, 0 mod 8.
                    FaceCase{"LargestBelowOne", std::nextafter(1.0, 0.0), 3, 1}),
    testing_support::RowName());

TEST(FaceMapping, HalfCasesAreExactProducts) {
    // The table's half cases only test rounding if the products are exact.
    EXPECT_EQ(2.5 / 2e9 * 2e9, 2.5);
    EXPECT_EQ(3.5 / 2e9 * 2e9, 3.5);
}

TEST(Dice, EachRollDrawsExactlyOneValue) {
    testing_support::ScriptedSource source{6, 8, 1};
    EXPECT_EQ(engine::rollD6(source), 6);
    EXPECT_EQ(engine::rollD8(source), 8);
    EXPECT_EQ(engine::rollD6(source), 1);
    EXPECT_EQ(source.remaining(), 0u);
}

TEST(ClockSeededSource, FacesAreUniformForAFixedSeed) {
    engine::ClockSeededSource source(12345);
    constexpr int kDraws = 600'000;
    std::array<int, 9> d6{};
    std::array<int, 9> d8{};
    for (int i = 0; i < kDraws; ++i) {
        ++d6[static_cast<std::size_t>(engine::rollD6(source))];
        ++d8[static_cast<std::size_t>(engine::rollD8(source))];
    }
    // Within 1.5 % of the expected count: about 5 standard deviations, and
    // deterministic for this seed.
    for (int face = 1; face <= 6; ++face) {
        EXPECT_NEAR(d6[static_cast<std::size_t>(face)], kDraws / 6.0, kDraws / 6.0 * 0.015)
            << "D6 face " << face;
    }
    for (int face = 1; face <= 8; ++face) {
        EXPECT_NEAR(d8[static_cast<std::size_t>(face)], kDraws / 8.0, kDraws / 8.0 * 0.015)
            << "D8 face " << face;
    }
    EXPECT_EQ(d6[0] + d6[7] + d6[8], 0);
}

TEST(ClockSeededSource, ValuesLieInTheHalfOpenUnitInterval) {
    engine::ClockSeededSource source(7);
    for (int i = 0; i < 100'000; ++i) {
        double r = source.next();
        ASSERT_GE(r, 0.0);
        ASSERT_LT(r, 1.0);
    }
}

TEST(ClockSeededSource, TwoSourcesSeededFromTheClockDiffer) {
    engine::ClockSeededSource a;
    engine::ClockSeededSource b;
    bool differ = false;
    for (int i = 0; i < 8 && !differ; ++i) differ = a.next() != b.next();
    EXPECT_TRUE(differ);
}

}  // namespace
