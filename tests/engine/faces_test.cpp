// A roll's kept faces: in the totals' order, each die's as rolled, making the
// totals again; a face source and a uniform source giving the same faces give
// the same roll.
#include "engine/faces.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <stdexcept>
#include <vector>

#include "engine/dice.h"
#include "support/row_name.h"
#include "support/scripted_source.h"

namespace {

using engine::DieMode;
using testing_support::PrintTo;
using testing_support::ScriptedSource;

// The list rolled can be longer than dice, because a die showing its exploding face draws again at
// once, before the next die starts.
struct KeptCase {
    const char* name;
    DieMode mode;
    int dice;
    std::vector<int> rolled;         // as drawn, die 1 first
    std::vector<std::uint8_t> kept;  // in the totals' order
    std::vector<std::int16_t> totals;
};

class KeptFacesTest : public testing::TestWithParam<KeptCase> {};

TEST_P(KeptFacesTest, AreInTheTotalsOrderAsRolled) {
    const KeptCase& c = GetParam();
    ScriptedSource source;
    for (int face : c.rolled) source.push({face});
    // Keeping faces has to be asked for; without the last argument the result's faces stay empty.
    const auto outcome = engine::evaluateRoll(
        {.diceCount = static_cast<std::int16_t>(c.dice), .targetNumber = 4, .mode = c.mode}, source,
        engine::KeepFaces::Yes);
    ASSERT_TRUE(outcome.ok());
    EXPECT_EQ(outcome.result.faces, c.kept);
    EXPECT_EQ(outcome.result.totals, c.totals);
    // The kept faces are one flat list with no marks between dice. diceOf finds the borders again
    // from the mode alone: a die ends at its first face that does not explode.
    const auto dice = engine::diceOf(c.mode, outcome.result.faces);
    ASSERT_TRUE(dice);
    // Stops the test on a wrong count, because the loop below indexes totals by the position in
    // dice.
    ASSERT_EQ(dice->size(), c.totals.size());
    for (std::size_t i = 0; i < dice->size(); ++i) EXPECT_EQ((*dice)[i].total, c.totals[i]);
}

// In the first row die 1 rolls 3, die 2 rolls 6, 6, 2 for 14 and die 3 rolls 5. Sorted by total
// that is 14, 5, 3, and the faces move along as whole groups, each group still in the order drawn.
// In the D8 row the dice are 8 (total 0), 7 then 8 (total 7) and 7 then 3 (total 10), so the lone
// 8 comes last.
INSTANTIATE_TEST_SUITE_P(Table, KeptFacesTest,
                         testing::Values(KeptCase{.name = "D6HighestFirst",
                                                  .mode = DieMode::D6,
                                                  .dice = 3,
                                                  .rolled = {3, 6, 6, 2, 5},
                                                  .kept = {6, 6, 2, 5, 3},
                                                  .totals = {14, 5, 3}},
                                         // A 7 explodes; an 8 counts 0 and is kept as 8.
                                         KeptCase{.name = "D8SevenAndEight",
                                                  .mode = DieMode::D8,
                                                  .dice = 3,
                                                  .rolled = {8, 7, 8, 7, 3},
                                                  .kept = {7, 3, 7, 8, 8},
                                                  .totals = {10, 7, 0}},
                                         KeptCase{.name = "EqualTotalsInTheOrderRolled",
                                                  .mode = DieMode::D6,
                                                  .dice = 3,
                                                  .rolled = {6, 1, 4, 3},
                                                  .kept = {6, 1, 4, 3},
                                                  .totals = {7, 4, 3}},
                                         KeptCase{.name = "OneDieExplodingFiveTimes",
                                                  .mode = DieMode::D6,
                                                  .dice = 1,
                                                  .rolled = {6, 6, 6, 6, 6, 4},
                                                  .kept = {6, 6, 6, 6, 6, 4},
                                                  .totals = {34}},
                                         KeptCase{.name = "NoDice",
                                                  .mode = DieMode::D6,
                                                  .dice = 0,
                                                  .rolled = {},
                                                  .kept = {},
                                                  .totals = {}}),
                         testing_support::RowName());

// Random rolls of both modes, up to the largest pool: the kept faces make
// the totals again, and keeping them changes nothing else of the roll.
TEST(KeptFaces, MakeTheTotalsAgain) {
    // The fixed seed makes the pool seeds the same on every run, so a failure can be repeated.
    std::mt19937 pick(7);
    for (const DieMode mode : {DieMode::D6, DieMode::D8}) {
        // 32767 is the largest count that fits diceCount, which is 16 bits wide.
        for (const int dice : {1, 2, 17, 1000, 32767}) {
            const engine::RollRequest request{.diceCount = static_cast<std::int16_t>(dice),
                                              .targetNumber = 5,
                                              .mode = mode,
                                              .allowSuccess = true,
                                              .overNum = 3};
            const std::uint64_t seed = pick();
            // Two sources with one seed give the same values, so both calls evaluate the same roll
            // and differ only in KeepFaces. A single shared source would hand the second call
            // other values.
            engine::ClockSeededSource plain(seed), keeping(seed);
            const auto without = engine::evaluateRoll(request, plain);
            const auto with = engine::evaluateRoll(request, keeping, engine::KeepFaces::Yes);
            ASSERT_TRUE(with.ok());
            EXPECT_TRUE(without.result.faces.empty());
            EXPECT_EQ(with.result.totals, without.result.totals);
            EXPECT_EQ(with.result.successes, without.result.successes);
            EXPECT_EQ(with.result.allLowest, without.result.allLowest);
            const auto parsed = engine::diceOf(mode, with.result.faces);
            // Without this stop, a refused list would be dereferenced in the loop below.
            ASSERT_TRUE(parsed);
            std::vector<std::int16_t> totals;
            // The cast gives both vectors the same element type, which comparing them whole
            // requires.
            for (const auto& die : *parsed) totals.push_back(static_cast<std::int16_t>(die.total));
            EXPECT_EQ(totals, with.result.totals) << dice << " dice";
        }
    }
}

// Faces given one by one, as the shared table gives them.
class ListedFaces final : public engine::FaceSource {
  public:
    explicit ListedFaces(std::vector<int> faces) : m_faces(std::move(faces)) {}
    // The number of sides is ignored, so the list may hold faces the die does not have, and
    // whoever draws must check them. Drawing past the end throws std::out_of_range through at().
    int nextFace(int /*sides*/) override { return m_faces.at(m_next++); }

  private:
    std::vector<int> m_faces;
    std::size_t m_next = 0;
};

TEST(FaceSource, RollsAsAnyOtherSourceWithTheSameFaces) {
    // No face exceeds 6, so the list is valid for both dice. As D6 the five dice use all eight
    // faces: 6+6+2, 5, 1, 3 and 6+4. As D8 a 6 does not explode, so the dice are 6, 6, 2, 5, 1 and
    // three faces are left over.
    const std::vector<int> faces = {6, 6, 2, 5, 1, 3, 6, 4};
    for (const DieMode mode : {DieMode::D6, DieMode::D8}) {
        const engine::RollRequest request{.diceCount = 5, .targetNumber = 4, .mode = mode};
        ScriptedSource uniform;
        // The scripted source takes faces but is used as a uniform source, so this roll passes
        // through the mapping from value to face that the listed faces bypass.
        for (int face : faces) uniform.push({face});
        ListedFaces listed(faces);
        const auto a = engine::evaluateRoll(request, uniform, engine::KeepFaces::Yes);
        const auto b = engine::evaluateRoll(request, listed, engine::KeepFaces::Yes);
        EXPECT_EQ(a.result.totals, b.result.totals);
        EXPECT_EQ(a.result.successes, b.result.successes);
        EXPECT_EQ(a.result.faces, b.result.faces);
    }
    // A face outside the die is no face.
    ListedFaces broken({7});
    // A bad face is reported by an exception and not through the outcome's ok().
    EXPECT_THROW(engine::evaluateRoll({.diceCount = 1, .targetNumber = 4}, broken),
                 std::out_of_range);
}

TEST(DiceOf, RefusesFacesThatAreNotARolls) {
    // The 3 is a complete die, but the 6 after it explodes on a D6 and needs a further face that
    // the list does not have.
    const std::vector<std::uint8_t> endsExploding = {3, 6};
    const std::vector<std::uint8_t> noSuchFace = {9};
    const std::vector<std::uint8_t> zero = {0};
    EXPECT_FALSE(engine::diceOf(DieMode::D6, endsExploding));
    EXPECT_FALSE(engine::diceOf(DieMode::D8, noSuchFace));
    EXPECT_FALSE(engine::diceOf(DieMode::D6, zero));
    // Splits into 7+7+8 and 3: both sevens explode and the 8 ends the die while adding nothing,
    // hence the total of 14. The text still shows the 8, as rolled.
    const std::vector<std::uint8_t> d8 = {7, 7, 8, 3};
    const auto dice = engine::diceOf(DieMode::D8, d8);
    ASSERT_TRUE(dice);
    ASSERT_EQ(dice->size(), 2u);
    EXPECT_EQ((*dice)[0].total, 14);
    EXPECT_EQ(engine::facesText((*dice)[0], "+"), "7+7+8");
    EXPECT_EQ(engine::facesText((*dice)[1], " + "), "3");
}

}  // namespace
