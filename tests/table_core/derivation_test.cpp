// The derivation of faces against vectors worked out apart from this code
// (Python's hmac and hashlib, by the rules as written): the message M, the
// first bytes of the stream, the faces a die of each mode takes from it,
// and whole rolls counted from those faces by hand.
#include "table_core/derivation.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/row_name.h"
#include "table_core/chain.h"
#include "table_core/roll_result.h"

namespace {

using engine::DieMode;
using table_core::Seed;
using testing_support::PrintTo;

// The bytes 0, 1, 2 and so on, so that a seed read in the wrong order gives another commitment.
Seed countingSeed() {
    Seed seed{};
    for (std::size_t i = 0; i < seed.size(); ++i) seed[i] = static_cast<std::uint8_t>(i);
    return seed;
}

Seed filledSeed(std::uint8_t byte) {
    Seed seed{};
    seed.fill(byte);
    return seed;
}

// SHA-256("seed"), a seed with no pattern.
Seed hashedSeed() {
    // Dereferenced without a check, which holds because the literal is 64 hex digits, one whole
    // digest.
    return *table_core::digestFromHex(
        "19b25856e1c150ca834cffc8b59b23adbd0ec0389e58eb22b3b64768098d002b");
}

// The inputs of one roll and what each step must give: commitment, message, stream bytes, faces.
// With every step written down, a failing row shows where the derivation first goes wrong.
struct StreamCase {
    const char* name;
    Seed seed;
    std::string commitment;
    std::string room;
    std::int64_t player;
    std::string nonce;
    int dice;
    DieMode mode;
    std::string message;
    std::string firstBlock;   // HMAC(S, M "|0")
    std::string secondStart;  // the first 8 bytes of HMAC(S, M "|1")
    std::vector<int> faces;   // as the mode's dice take them, from byte 0 on
};

class StreamTest : public testing::TestWithParam<StreamCase> {};

// Follows the derivation in its own order. Bytes and faces are drawn from two separate sources,
// because drawing moves a source forward.
TEST_P(StreamTest, GivesTheVectorsBytesAndFaces) {
    const StreamCase& c = GetParam();
    EXPECT_EQ(table_core::toHex(table_core::commitmentOf(c.seed)), c.commitment);
    const std::string message = table_core::rollMessage(c.room, c.player, c.nonce, c.dice, c.mode);
    // Stops the row here if the message differs: the stream is computed from it, so every later
    // comparison would fail as well and hide the cause.
    ASSERT_EQ(message, c.message);

    table_core::SeedFaceSource bytes(c.seed, message);
    std::vector<std::uint8_t> stream;
    // 40 bytes are the whole first block of 32 and 8 of the second, so the step from one block to
    // the next is covered.
    for (int i = 0; i < 40; ++i) stream.push_back(bytes.nextByte());
    EXPECT_EQ(table_core::toHex(std::span(stream).first(32)), c.firstBlock);
    EXPECT_EQ(table_core::toHex(std::span(stream).subspan(32)), c.secondStart);

    // A new source starts at byte 0 again; the first one has already given up 40 bytes.
    table_core::SeedFaceSource faces(c.seed, message);
    const int sides = c.mode == DieMode::D8 ? 8 : 6;
    std::vector<int> drawn;
    // A face is the byte's remainder by the number of sides, plus 1. For the first row 0x7d is
    // 125, which leaves 5 and gives a 6. A D6 takes only bytes below 252, which is 42 times 6, so
    // each face has the same 42 bytes. 256 divides evenly by 8, so a D8 has nothing to skip. One
    // face may therefore use up more than one byte.
    for (std::size_t i = 0; i < c.faces.size(); ++i) drawn.push_back(faces.nextFace(sides));
    EXPECT_EQ(drawn, c.faces);
}

// The first and third rows differ only in the mode. It is part of the message, so the whole stream
// changes and not just the way its bytes are read.
INSTANTIATE_TEST_SUITE_P(
    Table, StreamTest,
    testing::Values(
        // Byte 9 (0xfd = 253) is past 251 and skipped, and so is byte 46:
        // the 40 faces reach into the second block.
        StreamCase{.name = "D6SkipsBytesFrom252",
                   .seed = countingSeed(),
                   .commitment = "630dcd2966c4336691125448bbb25b4ff412a49c732db2c8abc1b8581bd710dd",
                   .room = "ABCD",
                   .player = 1,
                   .nonce = "AAAAAAAAAAAAAAAAAAAAAA",
                   .dice = 5,
                   .mode = DieMode::D6,
                   .message = "korvessan-table/1|ABCD|1|AAAAAAAAAAAAAAAAAAAAAA|5|D6",
                   .firstBlock = "7df73af026e569bd00fd40953192fa7e253f8df0ea516987908ffbdaea37c780",
                   .secondStart = "1d3ea5196432b445",
                   .faces = {6, 2, 5, 1, 3, 2, 4, 4, 1, 5, 6, 2, 3, 5, 1, 2, 4, 4, 1, 1,
                             4, 4, 4, 1, 6, 6, 3, 1, 2, 2, 3, 6, 3, 4, 2, 5, 3, 1, 4, 5}},
        // Byte 3 is 252, the first byte a D6 skips; byte 9 is 251, the
        // last it takes (a 6).
        StreamCase{.name = "D6BoundaryBytes",
                   .seed = countingSeed(),
                   .commitment = "630dcd2966c4336691125448bbb25b4ff412a49c732db2c8abc1b8581bd710dd",
                   .room = "ABCD",
                   .player = 3,
                   .nonce = "boundary-0000000001499",
                   .dice = 6,
                   .mode = DieMode::D6,
                   .message = "korvessan-table/1|ABCD|3|boundary-0000000001499|6|D6",
                   .firstBlock = "5d5eb3fc37238e036efbb4bbb1b16a708489cdf59817c612a40bfaf8c34868d2",
                   .secondStart = "c579fb8dbf581c78",
                   .faces = {4, 5, 6, 2, 6, 5, 4, 3, 6, 1, 2, 4, 4, 5, 5, 1}},
        StreamCase{.name = "D8TakesEveryByte",
                   .seed = countingSeed(),
                   .commitment = "630dcd2966c4336691125448bbb25b4ff412a49c732db2c8abc1b8581bd710dd",
                   .room = "ABCD",
                   .player = 1,
                   .nonce = "AAAAAAAAAAAAAAAAAAAAAA",
                   .dice = 5,
                   .mode = DieMode::D8,
                   .message = "korvessan-table/1|ABCD|1|AAAAAAAAAAAAAAAAAAAAAA|5|D8",
                   .firstBlock = "401e6c500246fe03002965fec291677bc63781a09c44613f694de0e24d57769f",
                   .secondStart = "91a5f7ff4a1f3d08",
                   .faces = {1, 7, 5, 1, 3, 7, 7, 4, 1, 2, 6, 7, 3, 2, 8, 4, 7, 8, 2, 1,
                             5, 5, 2, 8, 2, 6, 1, 3, 6, 8, 7, 8, 2, 6, 8, 8, 3, 8, 6, 1}},
        StreamCase{.name = "GameMasterAndAnotherRoom",
                   .seed = filledSeed(0xff),
                   .commitment = "af9613760f72635fbdb44a5a0a63c39f12af30f950a6ee5c971be188e89c4051",
                   .room = "room-7_x",
                   .player = 0,
                   .nonce = "nonce_with-dash_0123456789",
                   .dice = 12,
                   .mode = DieMode::D6,
                   .message = "korvessan-table/1|room-7_x|0|nonce_with-dash_0123456789|12|D6",
                   .firstBlock = "ade6262a530709c432367018593162481a5b2397a894cc8318c354d28fe57015",
                   .secondStart = "73926c3022b1fece",
                   .faces = {6, 3, 3, 1, 6, 2, 4, 5, 3, 1, 5, 1, 6, 2, 3, 1}},
        StreamCase{.name = "LongestNonceManyDice",
                   .seed = hashedSeed(),
                   .commitment = "a7e130694166cdb95b1e1bbce3f21e4dbd63f46df42b48c5a1f8295033d57d04",
                   .room = "Q",
                   .player = 42,
                   .nonce = std::string(64, 'z'),
                   .dice = 1000,
                   .mode = DieMode::D8,
                   .message = "korvessan-table/1|Q|42|" + std::string(64, 'z') + "|1000|D8",
                   .firstBlock = "ce322f0f3ac373f3f9b39569cf7306f295f7e4a9c40fbc6312c300bf01097d6b",
                   .secondStart = "0a6db41d18ae977e",
                   .faces = {7, 3, 8, 8, 3, 4, 4, 4, 2, 4, 6, 2, 8, 4, 7, 3}}),
    testing_support::RowName());

// With room "ABCD", player 1 and five dice, this nonce gives the messages of the first and third
// vectors, and so their faces. The number of dice is in the message too: any other number draws
// from a different stream.
table_core::RollRequest request(int dice, int target, DieMode mode) {
    return {.dicePool = {.dice = dice, .target = target, .mode = mode},
            .nonce = "AAAAAAAAAAAAAAAAAAAAAA"};
}

// The vectors' faces made into rolls by hand: die 1 first, each die until
// a face that does not explode, the totals then high to low.
TEST(DeriveResult, CountsTheVectorsFacesAsTheEngine) {
    const auto d6 = table_core::deriveResult(countingSeed(), "ABCD", 1, request(5, 4, DieMode::D6));
    EXPECT_EQ(d6.totals, (std::vector<int>{8, 5, 3, 2, 1}));  // 6+2, 5, 1, 3, 2
    // The face lists follow the order of the totals, not the order in which the dice were thrown:
    // the die that showed 3 was the fourth and stands third.
    EXPECT_EQ(d6.faces, (std::vector<std::vector<int>>{{6, 2}, {5}, {3}, {2}, {1}}));
    // Against a target of 4 the totals 8 and 5 succeed. The exploded die counts once, by its sum.
    EXPECT_EQ(d6.successes, 2);
    EXPECT_EQ(d6.highest, 8);
    EXPECT_EQ(d6.warning, "");

    // 1, 7+5, 1, 3, 7+7+4
    const auto d8 = table_core::deriveResult(countingSeed(), "ABCD", 1, request(5, 4, DieMode::D8));
    // On a D8 a 7 already explodes: the last die throws 7, 7 and 4 and comes to 18.
    EXPECT_EQ(d8.totals, (std::vector<int>{18, 12, 3, 1, 1}));
    EXPECT_EQ(d8.faces, (std::vector<std::vector<int>>{{7, 7, 4}, {7, 5}, {3}, {1}, {1}}));
    EXPECT_EQ(d8.successes, 2);
    EXPECT_EQ(d8.highest, 18);
}

// The two outcomes are kept apart. No dice at all is a result with empty totals and a warning,
// while an over number of zero is refused with an error and not counted.
TEST(DeriveResult, KeepsTheEnginesWarningAndRefusal) {
    const auto none =
        table_core::deriveResult(countingSeed(), "ABCD", 1, request(0, 4, DieMode::D8));
    EXPECT_TRUE(none.totals.empty());
    EXPECT_EQ(none.warning, "Rule of Zero!");

    auto zero = request(3, 4, DieMode::D6);
    zero.dicePool.allowSuccess = true;
    // Set together with allowSuccess, this is the combination the engine refuses.
    zero.dicePool.overNum = 0;
    const auto refused = table_core::deriveResult(countingSeed(), "ABCD", 1, zero);
    EXPECT_FALSE(refused.counted());
    EXPECT_EQ(refused.error, engine::rollErrorMessage(engine::RollError::OverNumZero));
    // Written out, a refused roll is its error alone, with no totals or faces beside it.
    EXPECT_EQ(table_core::toJson(refused), table_core::Json({{"error", refused.error}}));
}

TEST(Chain, StartsAtTheRoomsHashAndFollowsEachEntry) {
    // SHA-256("korvessan-table/1|ABCD"), and then over the two raw values.
    table_core::Chain chain("ABCD");
    EXPECT_EQ(chain.headHex(), "4f03c3a927992e7699c21f18f6bb519f7630574633b35f58fd0696fb6e03fb52");
    // The fingerprint is the first 8 hex digits of the head, so it changes as entries are added.
    EXPECT_EQ(chain.fingerprint(), "4f03c3a9");
    // Any digest can serve as an entry; the commitment is used because its value is already known
    // from the vectors.
    chain.append(table_core::commitmentOf(countingSeed()));
    EXPECT_EQ(chain.headHex(), "77510bb06d96ff2c09886522b5bd1d6c55e3c9b763e11cdb3a30bf063929630e");
    // The starting hash is not counted as an entry.
    EXPECT_EQ(chain.length(), 1);
}

}  // namespace
