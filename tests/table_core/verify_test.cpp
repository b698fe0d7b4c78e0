// The checker over a room run by the test's own server, as the game master
// and as a player receive it, and over copies tampered with one way each.
#include "table_core/verify.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "support/row_name.h"
#include "table_core/derivation.h"
#include "test_room.h"

namespace {

using engine::DieMode;
using table_core::Record;
using table_core::RollRecord;
using table_core::RollRequest;
using table_core::RoomLog;
using table_core::Seed;
using table_core::VerifyStatus;
using table_core::Visibility;
using testing_support::PrintTo;

// Plays one fixed room with known seeds, turns what a viewer received into JSON text and checks
// the report that verifyRoomLog gives on it. The honest log is checked first, as the game master
// and as Ada. TamperCase rows then alter a fresh copy in one way each, NotALogCase rows break the
// text itself, and the last tests compare the log with a player's own requests. The seeds are
// fixed so that a row can derive an altered roll's dice again and leave a single rule broken.
Seed countingSeed() {
    Seed seed{};
    for (std::size_t i = 0; i < seed.size(); ++i) seed[i] = static_cast<std::uint8_t>(i);
    return seed;
}

Seed secondSeed() {
    Seed seed{};
    seed.fill(0xff);
    return seed;
}

// 22 characters is the shortest nonce a record accepts. A player may not use one twice, so each
// roll in the room takes its own letter.
std::string nonce(char c) { return std::string(22, c); }

// Leaves `openTest` and the label at their defaults; a caller who wants an Open Test sets it on
// the returned request.
RollRequest request(int dice, int target, DieMode mode, Visibility visibility, char nonceLetter) {
    return {.dicePool = {.dice = dice, .target = target, .mode = mode, .visibility = visibility},
            .nonce = nonce(nonceLetter)};
}

// Serves both as the ask and as its answer, since the checker requires the two to match.
const table_core::RollSpec kAsked{
    .dice = 3, .target = 5, .mode = DieMode::D8, .visibility = Visibility::GameMaster};

// seq 1 epoch 1; 2 Ada rolls in public; 3 the game master asks Bo, 4 Bo
// answers (gm); 5 Ada rolls blind; 6 epoch 1 revealed; 7 epoch 2; 8 Ada
// rolls an Open Test; 9 the game master rolls for themself; 10 epoch 2
// revealed; 11 the room closes.
testing_support::TestRoom playedRoom() {
    testing_support::TestRoom room("ABCD");
    room.startEpoch(countingSeed());
    room.roll(1, "Ada", request(5, 4, DieMode::D6, Visibility::Public, 'A'));
    // The seq returned, 3, goes into Bo's request as the ask it answers.
    const std::int64_t ask = room.ask(2, kAsked);
    room.roll(2, "Bo", {kAsked, nonce('B'), ask});
    room.roll(1, "Ada", request(2, 3, DieMode::D6, Visibility::Blind, 'C'));
    // Has to come before the next startEpoch(), which overwrites the one seed the room holds;
    // epoch 1 could not be revealed after that.
    room.reveal();
    room.startEpoch(secondSeed());
    auto open = request(4, 6, DieMode::D8, Visibility::Public, 'D');
    open.dicePool.openTest = true;
    room.roll(1, "Ada", open);
    room.roll(0, "GM", request(3, 4, DieMode::D6, Visibility::Self, 'E'));
    room.reveal();
    room.close();
    return room;
}

// Goes through the JSON text and not the structs, so writing the log and reading it strictly are
// tested on the way. Without `mine`, no requests of the viewer's own are compared.
table_core::VerifyReport verifyText(const RoomLog& log,
                                    std::span<const table_core::SentRequest> mine = {}) {
    return table_core::verifyRoomLog(table_core::toJson(log).dump(), mine);
}

TEST(Verify, TheGameMastersLogIsVerifiedRollByRoll) {
    const auto report = verifyText(playedRoom().logFor(table_core::kGameMaster));
    EXPECT_EQ(report.status, VerifyStatus::Verified);
    // The lines cover the rolls alone; the epochs, the ask, the reveals and the close show up just
    // in the record count.
    EXPECT_EQ(report.lines, (std::vector<std::string>{
                                "seq 2 Ada 5 D6 vs 4: verified",
                                "seq 4 Bo 3 D8 vs 5: verified",
                                "seq 5 Ada 2 D6 vs 3: verified",
                                "seq 8 Ada 4 D8 vs 6 open: verified",
                                "seq 9 GM 3 D6 vs 4: verified",
                            }));
    // An ASSERT, because the lines below index into the summary.
    ASSERT_EQ(report.summary.size(), 3u);
    // The 11 records are 2 epochs, 5 rolls, 1 ask, 2 reveals and 1 close.
    EXPECT_EQ(report.summary[0],
              "room ABCD: 11 records; 5 rolls verified, 0 hidden, 0 not yet checkable, 0 differ");
    EXPECT_EQ(report.summary[2], "everything checked agrees");
}

TEST(Verify, APlayersLogHasTheSameChainWithTheHiddenRollsInIt) {
    const auto room = playedRoom();
    const auto gameMaster = verifyText(room.logFor(table_core::kGameMaster));
    const auto ada = verifyText(room.logFor(1));
    EXPECT_EQ(ada.status, VerifyStatus::Verified);
    // Ada is player 1. Hidden from her are Bo's answer to the game master, her own blind roll and
    // the roll the game master made for themself. Hidden rolls do not keep the status from being
    // Verified.
    EXPECT_EQ(ada.lines, (std::vector<std::string>{
                             "seq 2 Ada 5 D6 vs 4: verified",
                             "seq 4 Bo: hidden, in the chain",
                             "seq 5 Ada: hidden, in the chain",
                             "seq 8 Ada 4 D8 vs 6 open: verified",
                             "seq 9 GM: hidden, in the chain",
                         }));
    // Built from the full records, which Ada does not have, so her head can match only if the
    // entries of her hidden rolls are the true ones.
    table_core::Chain chain("ABCD");
    for (const Record& record : room.records()) chain.append(record);
    EXPECT_EQ(ada.summary[1], "chain " + chain.headHex() + ", fingerprint " + chain.fingerprint() +
                                  ": compare it with the fingerprint the other players see");
    // Comparing fingerprints between players works because of this: what a viewer may see does not
    // change the chain.
    EXPECT_EQ(ada.summary[1], gameMaster.summary[1]);
}

// Returns a reference into the log, good until items are added or erased. A hidden roll is passed
// over, so the seq of one throws just as a missing seq does.
Record& recordAt(RoomLog& log, std::int64_t seq) {
    for (auto& item : log.items) {
        if (auto* record = std::get_if<Record>(&item.item); record && record->seq == seq) {
            return *record;
        }
    }
    throw std::logic_error("no record at that seq");
}

// Throws bad_variant_access if the record at `seq` is not a roll.
RollRecord& rollAt(RoomLog& log, std::int64_t seq) {
    return std::get<RollRecord>(recordAt(log, seq).body);
}

// Works on hidden rolls too, and leaves the other seqs as they are, so erasing from the middle
// makes a gap.
void eraseSeq(RoomLog& log, std::int64_t seq) {
    std::erase_if(log.items,
                  [seq](const auto& item) { return table_core::seqOf(item.item) == seq; });
}

// `tamper` is a plain function pointer, so the lambdas in the rows cannot capture anything.
struct TamperCase {
    const char* name;
    void (*tamper)(RoomLog&);
    VerifyStatus status;
    std::string line;  // a part of one of the report's lines
    // Whether the chain the server sent beside each record stays in the
    // log; without it each row is caught by its own rule alone.
    bool keepChain = false;
};

class TamperedLogTest : public testing::TestWithParam<TamperCase> {};

TEST_P(TamperedLogTest, IsCaughtByItsRule) {
    const TamperCase& c = GetParam();
    // The game master sees all the rolls of this room in full, so a row can reach each of them
    // through rollAt().
    RoomLog log = playedRoom().logFor(table_core::kGameMaster);
    if (!c.keepChain) {
        for (auto& item : log.items) item.chain.reset();
    }
    c.tamper(log);
    const auto report = verifyText(log);
    EXPECT_EQ(report.status, c.status);
    // One change may give several lines; it is enough that one of them holds the row's text.
    EXPECT_TRUE(std::any_of(
        report.lines.begin(), report.lines.end(),
        [&c](const std::string& line) { return line.find(c.line) != std::string::npos; }))
        << testing::PrintToString(report.lines);
}

// The first two rows make the same change, a total of 8 turned into 9. With the server's chain
// removed it is the seed that contradicts it, and with the chain kept the row looks for the line
// about the chain.
INSTANTIATE_TEST_SUITE_P(
    Table, TamperedLogTest,
    testing::Values(
        TamperCase{"TotalChanged", [](RoomLog& log) { rollAt(log, 2).result.totals[0] = 9; },
                   VerifyStatus::Differs,
                   "seq 2 Ada: totals differ from the seed's: log 9 5 3 2 1, seed 8 5 3 2 1"},
        TamperCase{"TotalChangedUnderTheServersChain",
                   [](RoomLog& log) { rollAt(log, 2).result.totals[0] = 9; }, VerifyStatus::Differs,
                   "seq 2 Ada: the chain the server sent (", true},
        TamperCase{"NonceChanged", [](RoomLog& log) { rollAt(log, 8).request.nonce = nonce('Z'); },
                   VerifyStatus::Differs, "faces differ from the seed's: log "},
        TamperCase{"WrongSeed",
                   [](RoomLog& log) {
                       // One flipped bit is enough: the seed no longer fits the commitment, and
                       // epoch 1's rolls cannot be checked against it, seq 5 among them.
                       std::get<table_core::RevealRecord>(recordAt(log, 6).body).seed[0] ^= 1;
                   },
                   VerifyStatus::Differs,
                   "seq 5 Ada: epoch 1's seed does not match its commitment: not checkable"},
        TamperCase{"DroppedSeq", [](RoomLog& log) { eraseSeq(log, 5); }, VerifyStatus::Differs,
                   "seq 6: seq 5 is missing from the log"},
        // Ada's second roll given her first roll's nonce, its faces derived
        // honestly from that: only the nonce rule can tell.
        TamperCase{"RepeatedNonce",
                   [](RoomLog& log) {
                       // Seq 8 belongs to epoch 2, hence secondSeed() below, while the nonce was
                       // used in epoch 1: the rule reaches across epochs.
                       RollRecord& roll = rollAt(log, 8);
                       roll.request.nonce = nonce('A');
                       roll.result =
                           table_core::deriveResult(secondSeed(), "ABCD", 1, roll.request);
                   },
                   VerifyStatus::Differs, "seq 8 Ada: nonce already used by this player at seq 2"},
        TamperCase{"CommitmentSwapped",
                   [](RoomLog& log) {
                       // Both commitments are real ones, each under the wrong epoch; the fault is
                       // reported at the reveal, seq 6.
                       std::swap(
                           std::get<table_core::EpochRecord>(recordAt(log, 1).body).commitment,
                           std::get<table_core::EpochRecord>(recordAt(log, 7).body).commitment);
                   },
                   VerifyStatus::Differs,
                   "seq 6: the seed revealed for epoch 1 does not match its commitment (seq 1)"},
        TamperCase{"UnrevealedEpoch",
                   [](RoomLog& log) {
                       // The close goes too, so that the log simply ends at seq 9. With seq 10
                       // alone erased there would be a gap, and the status would be Differs
                       // instead of Unrevealed.
                       eraseSeq(log, 11);
                       eraseSeq(log, 10);
                   },
                   VerifyStatus::Unrevealed, "seq 8 Ada: unrevealed epoch 2: not yet checkable"},
        // Before the reveal a roll is still held to its own faces.
        TamperCase{"UnrevealedTotalChanged",
                   [](RoomLog& log) {
                       eraseSeq(log, 11);
                       eraseSeq(log, 10);
                       // The faces stay as they were, so the last total is one more than its own
                       // die adds up to. That outweighs the missing reveal: the status is Differs,
                       // not Unrevealed.
                       rollAt(log, 9).result.totals.back() += 1;
                   },
                   VerifyStatus::Differs, "seq 9 GM: totals differ from its faces': log "},
        TamperCase{
            "RolledAfterTheReveal",
            [](RoomLog& log) {
                // The roll is moved into epoch 1 with dice that truly follow from that epoch's
                // seed. Just its place, seq 8 after the reveal at seq 6, gives it away.
                RollRecord& roll = rollAt(log, 8);
                roll.epoch = 1;
                roll.result = table_core::deriveResult(countingSeed(), "ABCD", 1, roll.request);
            },
            VerifyStatus::Differs, "seq 8 Ada: rolled after epoch 1's seed was revealed (seq 6)"},
        TamperCase{
            "AnswerNotAsAsked",
            [](RoomLog& log) {
                // The dice are derived again for the 9 now requested, so they agree with the seed
                // and the mismatch with the 3 dice asked for is what remains.
                RollRecord& roll = rollAt(log, 4);
                roll.request.dicePool.dice = 9;
                roll.result = table_core::deriveResult(countingSeed(), "ABCD", 2, roll.request);
            },
            VerifyStatus::Differs, "seq 4 Bo: is not the roll asked for at seq 3 (3 D8 vs 5)"},
        TamperCase{"RecordAfterTheClose",
                   [](RoomLog& log) {
                       // A copy of the close, renumbered to 12 so that no seq is missing or
                       // repeated and the rule about the close is the one that speaks.
                       log.items.push_back(log.items.back());
                       std::get<Record>(log.items.back().item).seq = 12;
                   },
                   VerifyStatus::Differs, "seq 12: recorded after the room was closed at seq 11"}),
    testing_support::RowName());

struct NotALogCase {
    const char* name;
    std::string text;
    std::string reason;  // a part of the summary
};

class NotARoomLogTest : public testing::TestWithParam<NotALogCase> {};

TEST_P(NotARoomLogTest, IsStatusTwoWithTheReason) {
    const NotALogCase& c = GetParam();
    const auto report = table_core::verifyRoomLog(std::string_view(c.text));
    EXPECT_EQ(report.status, VerifyStatus::NotARoomLog);
    // Text that cannot be read as a log gets no partial report: there are no lines, and the
    // summary is the reason alone.
    EXPECT_TRUE(report.lines.empty());
    ASSERT_EQ(report.summary.size(), 1u);
    EXPECT_EQ(report.summary[0].rfind("not a room log: ", 0), 0u) << report.summary[0];
    EXPECT_NE(report.summary[0].find(c.reason), std::string::npos) << report.summary[0];
}

std::string playedText() {
    return table_core::toJson(playedRoom().logFor(table_core::kGameMaster)).dump();
}

// Changes the first match only, and throws when there is none, so that a row cannot run on an
// unchanged text.
std::string replaced(std::string text, const std::string& from, const std::string& to) {
    const auto at = text.find(from);
    if (at == std::string::npos) throw std::logic_error("no " + from);
    return text.replace(at, from.size(), to);
}

// Items are counted from 1, so the first "dice":5 is in item 2, Ada's roll at seq 2. The luck rows
// put the new value in front and leave the old one under "x", which keeps the text valid JSON. A
// variance of 0.25 is the most that a value between 0 and 1 can have.
INSTANTIATE_TEST_SUITE_P(
    Table, NotARoomLogTest,
    testing::Values(
        NotALogCase{"Empty", "", "not JSON"},
        NotALogCase{"AnArray", "[]", "room log must be a JSON object"},
        NotALogCase{"NoRecords", R"({"room":"ABCD"})", R"("records" is missing)"},
        NotALogCase{"RoomCodeWithABar", R"({"room":"AB|CD","records":[]})",
                    R"("room" is not a room code)"},
        NotALogCase{"AnItemOfAnotherType", R"({"room":"ABCD","records":[{"type":"welcome"}]})",
                    R"(item 1: a record message's "type")"},
        NotALogCase{"AFloatInARecord", replaced(playedText(), R"("dice":5,)", R"("dice":5.0,)"),
                    R"(item 2: record seq 2: request: "dice" must be a whole)"},
        NotALogCase{"LuckOutOfRange", replaced(playedText(), R"("luck":)", R"("luck":2,"x":)"),
                    R"("luck" must be a number from 0 to 1)"},
        NotALogCase{"LuckVarianceOutOfRange",
                    replaced(playedText(), R"("luckVariance":)", R"("luckVariance":0.5,"x":)"),
                    R"("luckVariance" must be a number from 0 to 0.25)"},
        NotALogCase{"LuckVarianceWithoutLuck",
                    replaced(playedText(), R"("luck":)", R"("notLuck":)"),
                    R"("luckVariance" comes only beside "luck")"}),
    testing_support::RowName());

// `seq` may be empty; the request is then looked up in the log by its nonce.
table_core::SentRequest sent(std::optional<std::int64_t> seq, RollRequest request) {
    return {seq, std::move(request)};
}

TEST(Verify, HoldsTheLogToThePlayersOwnRequests) {
    const RoomLog ada = playedRoom().logFor(1);
    auto open = request(4, 6, DieMode::D8, Visibility::Public, 'D');
    open.dicePool.openTest = true;
    // Ada's three rolls as she sent them, one with its seq and two without.
    const std::vector<table_core::SentRequest> asSent{
        sent(2, request(5, 4, DieMode::D6, Visibility::Public, 'A')), sent({}, open),
        // Blind: hidden from Ada herself, so only said.
        sent({}, request(2, 3, DieMode::D6, Visibility::Blind, 'C'))};
    const auto agreed = verifyText(ada, asSent);
    EXPECT_EQ(agreed.status, VerifyStatus::Verified);
    // The blind roll's line comes last and leaves the status Verified: it says what she cannot
    // check, not that something differs.
    EXPECT_EQ(agreed.lines.back(),
              "my blind roll with nonce " + nonce('C') + " is hidden from me: not checkable");

    // Three disagreements: 6 dice sent under the nonce of a 5 dice roll, a plain roll where the
    // log has an Open Test, and a nonce the log does not hold.
    const std::vector<table_core::SentRequest> otherwise{
        sent({}, request(6, 4, DieMode::D6, Visibility::Public, 'A')),
        sent(8, request(4, 6, DieMode::D8, Visibility::Public, 'D')),
        sent({}, request(1, 1, DieMode::D6, Visibility::Public, 'Q'))};
    const auto report = verifyText(ada, otherwise);
    EXPECT_EQ(report.status, VerifyStatus::Differs);
    const std::vector<std::string> expected{
        "seq 2 Ada: not my request: dice 5 in the log, 6 sent",
        "seq 8 Ada: not my request: openTest true in the log, false sent",
        "my roll with nonce " + nonce('Q') + " is not in the log"};
    for (const std::string& line : expected) {
        // Looks for the whole line anywhere in the report, since the lines on the rolls themselves
        // stand there too.
        EXPECT_NE(std::find(report.lines.begin(), report.lines.end(), line), report.lines.end())
            << line << "\n"
            << testing::PrintToString(report.lines);
    }
}

TEST(SentRequests, ReadBackAsWritten) {
    // The label holds U+2028, a line separator that JSON allows inside a string, and it has to
    // come back unchanged. The second request has no seq but answers ask 3, so both optional
    // fields are covered.
    const std::vector<table_core::SentRequest> list{
        sent(2, request(5, 4, DieMode::D6, Visibility::Public, 'A')),
        sent({}, {{.dice = 1, .label = "Ask \xE2\x80\xA8 me"}, nonce('x'), 3})};
    const auto back = table_core::sentRequestsFromJson(table_core::toJson(list).dump());
    ASSERT_TRUE(back.ok()) << back.error;
    EXPECT_EQ(*back.value, list);
    // A request without its fields is refused, not filled in with defaults.
    EXPECT_FALSE(table_core::sentRequestsFromJson(R"([{"request":{}}])").ok());
}

}  // namespace
