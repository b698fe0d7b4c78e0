// Records: their canonical text and entry hash against hand-written ones,
// a strict reading that refuses every field out of place, and the hidden
// view that keeps every viewer's chain the same.
#include "table_core/record.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/row_name.h"
#include "table_core/chain.h"
#include "table_core/hidden_view.h"
#include "table_core/server_message.h"

namespace {

using table_core::Json;
using table_core::Record;
using table_core::RollRecord;
using table_core::Visibility;
using testing_support::PrintTo;

// Holds the record code to one epoch record and one roll record built by hand. Their canonical
// text and hash are pinned first, then written records are read back. StrictCase rows break
// kRollText in one place at a time and expect recordFromJson to name the fault. The last tests
// take the same roll under different visibilities through canSee and viewFor, and then in a
// RecordMessage with its luck. A change to rollRecord() therefore has to be carried into
// kRollText, kRollEntry and the luck worked out at the end.
constexpr const char* kCommitment =
    "630dcd2966c4336691125448bbb25b4ff412a49c732db2c8abc1b8581bd710dd";

// The digest is dereferenced unchecked, so kCommitment has to stay valid hex of a digest's full
// length.
Record epochRecord() {
    return {.seq = 1,
            .time = 1'700'000'000'000,
            .body = table_core::EpochRecord{1, *table_core::digestFromHex(kCommitment)}};
}

// The result agrees with itself: each total is the sum of its die's faces, the first being 6 + 2 =
// 8, and the two totals that reach the target of 4, 8 and 5, give `successes` 2. `visibility`
// changes the request alone; seq, time and dice stay the same, so views of the four kinds can be
// compared.
Record rollRecord(Visibility visibility = Visibility::Public) {
    RollRecord roll{.epoch = 1,
                    .player = 1,
                    .name = "Ada",
                    .request = {.dicePool = {.dice = 5,
                                             .target = 4,
                                             .mode = engine::DieMode::D6,
                                             .label = "Sneak <b>",
                                             .visibility = visibility},
                                .nonce = "AAAAAAAAAAAAAAAAAAAAAA"},
                    .result = {.totals = {8, 5, 3, 2, 1},
                               .faces = {{6, 2}, {5}, {3}, {2}, {1}},
                               .successes = 2,
                               .highest = 8}};
    return {.seq = 2, .time = 1'700'000'000'123, .body = roll};
}

// Written by hand from the rules, and hashed apart from this code.
constexpr const char* kRollText =
    R"({"epoch":1,"name":"Ada","player":1,"request":{"allowSuccess":false,"dice":5,)"
    R"("label":"Sneak <b>","mode":"D6","nonce":"AAAAAAAAAAAAAAAAAAAAAA","openTest":false,)"
    R"("overNum":6,"target":4,"visibility":"public"},"result":{"faces":[[6,2],[5],[3],[2],[1]],)"
    R"("highest":8,"successes":2,"totals":[8,5,3,2,1],"warning":""},"seq":2,)"
    R"("time":1700000000123,"type":"roll"})";
// Belongs to kRollText byte for byte: another key order, a space or one more field would give
// another hash.
constexpr const char* kRollEntry =
    "de0dddd347acca9c431e2a9aadbdf6e847782a5024587c2aa1ccc87eb32f95a6";
constexpr const char* kEpochEntry =
    "8d8a07ff0a2d8d520dde389bc9adec3869cfecf0f1d2ad4e0f1130e004db5a25";

TEST(Record, CanonicalTextAndEntryAreTheHandWrittenOnes) {
    // Fields that rollRecord() leaves at their defaults, such as allowSuccess, overNum and
    // warning, are written all the same, while an `ask` that is not set is left out.
    EXPECT_EQ(table_core::canonicalText(rollRecord()), kRollText);
    EXPECT_EQ(table_core::toHex(table_core::entryOf(rollRecord())), kRollEntry);
    EXPECT_EQ(table_core::canonicalText(epochRecord()),
              std::string(R"({"commitment":")") + kCommitment +
                  R"(","epoch":1,"seq":1,"time":1700000000000,"type":"epoch"})");
    EXPECT_EQ(table_core::toHex(table_core::entryOf(epochRecord())), kEpochEntry);
}

TEST(Record, EveryTypeReadsBackAsWritten) {
    table_core::Seed seed{};
    seed.fill(7);
    // An answer to the ask at seq 3 in the list below, so that the optional `ask` field makes the
    // round trip too.
    auto answer = rollRecord(Visibility::Blind);
    std::get<RollRecord>(answer.body).request.ask = 3;
    answer.seq = 4;
    // The list has a record of each body type used here. The game master's roll has player 0 and a
    // nonce of 64 characters, the longest allowed.
    const std::vector<Record> records{
        epochRecord(),
        rollRecord(),
        {3, 5, table_core::AskRecord{2, {.dice = 3, .mode = engine::DieMode::D8}}},
        answer,
        {5, 6, table_core::RollRecord{1, 0, "GM", {{.dice = 2}, std::string(64, '-')}, {"x"}}},
        {6, 7, table_core::RevealRecord{1, seed}},
        {7, 8, table_core::RemoveRecord{2}},
        {8, 9, table_core::CloseRecord{}},
    };
    for (const Record& record : records) {
        // Names the record by its text when one of the checks in the loop fails.
        SCOPED_TRACE(table_core::canonicalText(record));
        const auto read = table_core::parseJson(table_core::canonicalText(record));
        ASSERT_TRUE(read.ok()) << read.error;
        const auto back = table_core::recordFromJson(*read.value);
        ASSERT_TRUE(back.ok()) << back.error;
        // Compares the whole record, so a field lost in writing or reading fails here even when
        // both steps report success.
        EXPECT_EQ(*back.value, record);
    }
}

// One edit of kRollText: the first place where `from` stands is replaced by `to`, so `from` has to
// be long enough to hit the field that is meant.
struct StrictCase {
    const char* name;
    std::string from;  // in kRollText
    std::string to;
    std::string error;  // a part of the sentence
};

class StrictRecordTest : public testing::TestWithParam<StrictCase> {};

TEST_P(StrictRecordTest, RefusesWithAClearSentence) {
    const StrictCase& c = GetParam();
    std::string text = kRollText;
    const auto at = text.find(c.from);
    // Stops a row whose `from` no longer stands in kRollText; replace() would throw out_of_range
    // on npos without saying which text was sought.
    ASSERT_NE(at, std::string::npos) << c.from;
    text.replace(at, c.from.size(), c.to);
    const auto json = table_core::parseJson(text);
    // The edited text must still be JSON, or the refusal would come from the parser and say
    // nothing about recordFromJson.
    ASSERT_TRUE(json.ok()) << json.error;
    const auto record = table_core::recordFromJson(*json.value);
    ASSERT_FALSE(record.ok());
    EXPECT_NE(record.error.find(c.error), std::string::npos) << record.error;
    // rfind with position 0 tests for a prefix: whatever field is at fault, the sentence opens by
    // saying which record it is in.
    EXPECT_EQ(record.error.rfind("record seq", 0), 0u) << record.error;
}

INSTANTIATE_TEST_SUITE_P(
    Table, StrictRecordTest,
    testing::Values(
        StrictCase{"UnknownField", R"("seq":2)", R"("seq":2,"extra":1)",
                   R"(unknown field "extra")"},
        StrictCase{"UnknownRequestField", R"("target":4)", R"("target":4,"colour":"red")",
                   R"(request: unknown field "colour")"},
        StrictCase{"UnknownResultField", R"("warning":"")", R"("warning":"","luck":0)",
                   R"(result: unknown field "luck")"},
        StrictCase{"MissingName", R"("name":"Ada",)", "", R"("name" is missing)"},
        StrictCase{"MissingNonce", R"("nonce":"AAAAAAAAAAAAAAAAAAAAAA",)", "",
                   R"(request: "nonce" is missing)"},
        StrictCase{"DiceAsText", R"("dice":5)", R"("dice":"5")",
                   R"("dice" must be a whole number from 0 to 32767)"},
        StrictCase{"DiceAsFloat", R"("dice":5)", R"("dice":5.0)",
                   R"("dice" must be a whole number from 0 to 32767)"},
        StrictCase{"DiceWithExponent", R"("dice":5)", R"("dice":5e0)",
                   R"("dice" must be a whole number)"},
        StrictCase{"SeqZero", R"("seq":2)", R"("seq":0)",
                   R"("seq" must be a whole number from 1 to 9007199254740991)"},
        StrictCase{"SeqPastWhatAPageReads", R"("seq":2)", R"("seq":9007199254740992)",
                   R"("seq" must be a whole number)"},
        StrictCase{"TimeNegative", R"("time":1700000000123)", R"("time":-1)",
                   R"("time" must be a whole number from 0)"},
        StrictCase{"BooleanAsNumber", R"("openTest":false)", R"("openTest":0)",
                   R"("openTest" must be true or false)"},
        StrictCase{"ModeLowerCase", R"("mode":"D6")", R"("mode":"d6")",
                   R"("mode" must be "D6" or "D8")"},
        StrictCase{"VisibilityUnknown", R"("visibility":"public")", R"("visibility":"everyone")",
                   R"("visibility" must be one of)"},
        StrictCase{"NonceTooShort", R"("nonce":"AAAAAAAAAAAAAAAAAAAAAA")",
                   R"("nonce":"AAAAAAAAAAAAAAAAAAAAA")", R"("nonce" must be 22 to 64 characters)"},
        StrictCase{"NonceOutsideItsAlphabet", R"("nonce":"AAAAAAAAAAAAAAAAAAAAAA")",
                   R"("nonce":"AAAAAAAAAAAAAAAAAAAAA+")", R"("nonce" must be 22 to 64)"},
        StrictCase{"LabelNull", R"("label":"Sneak <b>")", R"("label":null)",
                   R"("label" must be a string)"},
        StrictCase{"LabelControl", R"("label":"Sneak <b>")", R"("label":"Sneak\u0007")",
                   R"("label" cannot hold a control character)"},
        StrictCase{"NameTooLong", R"("name":"Ada")", R"("name":")" + std::string(41, 'a') + "\"",
                   R"("name" must be 1 to 40 characters)"},
        StrictCase{"NameWithAnEscape", R"("name":"Ada")", R"("name":"Ada\u001b[2J")",
                   R"("name" cannot hold a control character or a line break)"},
        StrictCase{"UnknownFieldShownEscaped", R"("seq":2)", R"("seq":2,"\u001b[31m":1)",
                   R"(unknown field "\u001b[31m")"},
        StrictCase{"FaceNine", "[[6,2]", "[[6,9]", "each face must be a whole number from 1 to 8"},
        StrictCase{"DieWithoutFaces", "[[6,2]", "[[]", R"(each of "faces" must be an array)"},
        StrictCase{"WarningOther", R"("warning":"")", R"("warning":"Oops")",
                   R"("warning" must be "Rule of One!", "Rule of Zero!" or "")"},
        StrictCase{"ErrorWithTotals", R"("result":{"faces")", R"("result":{"error":"x","faces")",
                   R"(result: unknown field "faces")"},
        StrictCase{"TypeUnknown", R"("type":"roll")", R"("type":"rolls")",
                   R"("type" must be one of "epoch", "roll")"},
        StrictCase{"TypeMissing", R"(,"type":"roll")", "", R"("type" is missing)"},
        StrictCase{"RequestNotAnObject", R"("request":{)", R"("request":[],"x":{)",
                   R"("request" must be an object)"}),
    testing_support::RowName());

TEST(Record, TextGivingANameTwiceIsNotRead) {
    // The parser itself refuses this, before a record is looked at. Were one of the two values
    // silently kept, readers could disagree on which seq the text gives.
    const auto json = table_core::parseJson(R"({"seq":1,"seq":2})");
    ASSERT_FALSE(json.ok());
    EXPECT_NE(json.error.find("\"seq\" is given twice"), std::string::npos) << json.error;
}

// The four booleans are the expected answers of canSee for four viewers of a roll made by
// `roller`; `roller_` is the answer for the roller.
struct SeeCase {
    const char* name;
    Visibility visibility;
    std::int64_t roller;
    bool gameMaster, roller_, other, onlooker;
};

class CanSeeTest : public testing::TestWithParam<SeeCase> {};

TEST_P(CanSeeTest, FollowsTheVisibility) {
    const SeeCase& c = GetParam();
    // Has to be neither the roller nor the game master, who is 0: roller 1 gives 2, roller 0 gives
    // 3.
    const std::int64_t other = c.roller == 0 ? 3 : 2;
    EXPECT_EQ(table_core::canSee(c.visibility, c.roller, table_core::kGameMaster), c.gameMaster);
    EXPECT_EQ(table_core::canSee(c.visibility, c.roller, c.roller), c.roller_);
    EXPECT_EQ(table_core::canSee(c.visibility, c.roller, other), c.other);
    EXPECT_EQ(table_core::canSee(c.visibility, c.roller, table_core::kNoPlayer), c.onlooker);
}

// A blind roll is hidden from the player who made it, and a player's Self roll from the game
// master. When the game master rolls, roller and game master are the same viewer, so both columns
// must be true in the last two rows.
INSTANTIATE_TEST_SUITE_P(
    Table, CanSeeTest,
    testing::Values(SeeCase{"Public", Visibility::Public, 1, true, true, true, true},
                    SeeCase{"Gm", Visibility::GameMaster, 1, true, true, false, false},
                    SeeCase{"Blind", Visibility::Blind, 1, true, false, false, false},
                    SeeCase{"Self", Visibility::Self, 1, false, true, false, false},
                    SeeCase{"BlindByTheGameMaster", Visibility::Blind, 0, true, true, false, false},
                    SeeCase{"SelfByTheGameMaster", Visibility::Self, 0, true, true, false, false}),
    testing_support::RowName());

TEST(HiddenView, KeepsEveryViewersChainTheSame) {
    // The four rolls differ in visibility alone, and that is part of the hashed request, so each
    // still has an entry of its own.
    const std::vector<Record> records{epochRecord(), rollRecord(Visibility::Public),
                                      rollRecord(Visibility::GameMaster),
                                      rollRecord(Visibility::Blind), rollRecord(Visibility::Self)};
    table_core::Chain server("ABCD");
    for (const Record& record : records) server.append(record);
    for (std::int64_t viewer :
         {table_core::kGameMaster, std::int64_t{1}, std::int64_t{2}, table_core::kNoPlayer}) {
        SCOPED_TRACE(viewer);
        // Each viewer starts from the same room code as the server and appends entries, not
        // records. A hidden roll brings the entry of the full record with it, which is why the
        // heads can agree.
        table_core::Chain chain("ABCD");
        int hidden = 0;
        for (const Record& record : records) {
            const table_core::LogItem item = table_core::viewFor(record, viewer);
            // Adds the bool as 0 or 1.
            hidden += std::holds_alternative<table_core::HiddenRoll>(item);
            chain.append(table_core::entryOf(item));
        }
        EXPECT_EQ(chain.head(), server.head());
        // The game master misses just the Self roll and player 1, who rolled, just the Blind one.
        // Player 2 and the onlooker miss three: GameMaster, Blind and Self.
        EXPECT_EQ(hidden, viewer == 0 ? 1 : viewer == 1 ? 1 : 3);
    }
}

TEST(HiddenView, ShowsWhoRolledAndTheEntryOnly) {
    // Viewed by player 1, who made the roll: blind hides it even from her.
    const Record record = rollRecord(Visibility::Blind);
    const table_core::HiddenRoll hidden =
        std::get<table_core::HiddenRoll>(table_core::viewFor(record, 1));
    const Json expected = {{"type", "hidden"},
                           {"seq", 2},
                           {"time", 1'700'000'000'123},
                           {"player", 1},
                           {"name", "Ada"},
                           {"entry", table_core::toHex(table_core::entryOf(record))}};
    // Equality with the whole object also proves that nothing else is sent: a stray "request" or
    // "result" would give the dice away and fail here.
    EXPECT_EQ(table_core::toJson(hidden), expected);
    const auto back = table_core::hiddenFromJson(expected);
    ASSERT_TRUE(back.ok()) << back.error;
    EXPECT_EQ(*back.value, hidden);
}

TEST(RecordMessage, CarriesTheChainAndTheLuckBeside) {
    const Record record = rollRecord();
    // These two are made-up values, not this roll's luck. Both are exact in binary, so they can be
    // compared with == after the round trip.
    const table_core::RecordMessage message{record, table_core::entryOf(record), 0.25, 0.0625};
    const Json json = table_core::toJson(message);
    // The luck stands next to the record and not in it, so it has no part in the entry or the
    // chain.
    EXPECT_EQ(json.at("record"), table_core::toJson(record));
    EXPECT_EQ(json.at("luck"), 0.25);
    EXPECT_EQ(json.at("luckVariance"), 0.0625);
    const auto back = table_core::recordMessageFromJson(json);
    ASSERT_TRUE(back.ok()) << back.error;
    EXPECT_EQ(std::get<Record>(back.value->item), record);
    EXPECT_EQ(back.value->chain, message.chain);
    EXPECT_EQ(back.value->luck, 0.25);
    EXPECT_EQ(back.value->luckVariance, 0.0625);

    // 5 D6 vs 4, each die a success with chance 1/2, so P(k successes) =
    // C(5, k) / 32: two successes have P(X < 2) + P(X = 2) / 2 = 6/32 +
    // 10/64, and the mid-percentile's variance is (1 - sum of P^3) / 12.
    const auto luck = table_core::luckOf(record);
    ASSERT_TRUE(luck);
    // 6/32 is the chance of 0 or 1 success, (1 + 5)/32, and 10/64 is half of the 10/32 for exactly
    // two: 0.1875 + 0.15625 = 0.34375.
    EXPECT_NEAR(luck->luck, 6.0 / 32 + 10.0 / 64, 1e-12);
    // The chances 1, 5, 10, 10, 5, 1 over 32, cubed, add up to 2252/32768, about 0.0687, which
    // leaves a variance of about 0.0776.
    EXPECT_NEAR(luck->variance, (1.0 - (1 + 125 + 1000 + 1000 + 125 + 1) / 32768.0) / 12, 1e-12);
    // A record that is not a roll has no luck, and the result is empty rather than zero.
    EXPECT_FALSE(table_core::luckOf(epochRecord()));
}

}  // namespace
