// Rolls at the table: who sees what, the same nonce again, asks, reveals
// and what a checker makes of the log afterwards, catching up with
// `since`, and the log over HTTP.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "table/table_fixture.h"
#include "table_core/room_log.h"
#include "table_core/verify.h"

namespace table_test {
namespace {

using RollTest = TableTest;

// What a seat receives of one roll: "record" or "hidden".
struct VisibilityCase {
    // Given to SCOPED_TRACE, so a failure inside the loop says which row it belongs to.
    const char* name;
    const char* visibility;
    int roller;  // 0 the game master, 1 Ada; Bo (2) never rolls
    // The three Sees fields are compared with the "type" of the message that seat receives.
    const char* gmSees;
    const char* adaSees;
    const char* boSees;
};

// The seven rolls share one room, so the sequence runs on from row to row. Joining takes no place
// in it: the epoch record that opens the room is seq 1, the first row's roll is 2 and the last
// row's is 8.
TEST_F(RollTest, EachVisibilityIsSeenByItsSeatsAndHiddenFromTheOthersInTheSameChain) {
    const VisibilityCase cases[] = {
        {.name = "public by a player",
         .visibility = "public",
         .roller = 1,
         .gmSees = "record",
         .adaSees = "record",
         .boSees = "record"},
        {.name = "gm by a player",
         .visibility = "gm",
         .roller = 1,
         .gmSees = "record",
         .adaSees = "record",
         .boSees = "hidden"},
        {.name = "blind by a player",
         .visibility = "blind",
         .roller = 1,
         .gmSees = "record",
         .adaSees = "hidden",
         .boSees = "hidden"},
        {.name = "self by a player",
         .visibility = "self",
         .roller = 1,
         .gmSees = "hidden",
         .adaSees = "record",
         .boSees = "hidden"},
        {.name = "gm by the game master",
         .visibility = "gm",
         .roller = 0,
         .gmSees = "record",
         .adaSees = "hidden",
         .boSees = "hidden"},
        {.name = "blind by the game master",
         .visibility = "blind",
         .roller = 0,
         .gmSees = "record",
         .adaSees = "hidden",
         .boSees = "hidden"},
        {.name = "self by the game master",
         .visibility = "self",
         .roller = 0,
         .gmSees = "record",
         .adaSees = "hidden",
         .boSees = "hidden"},
    };
    Seated gm = openRoom();
    Seated ada = addPlayer("Ada", {&gm});
    Seated bo = addPlayer("Bo", {&gm, &ada});
    int rolled = 0;
    for (const VisibilityCase& row : cases) {
        SCOPED_TRACE(row.name);
        Seated& roller = row.roller == 0 ? gm : ada;
        // The counter goes into the nonce as well as the seq check. With a repeated nonce the
        // table would answer with the roll already made instead of making a new one.
        roller.client->send(
            rollRequest(4, row.visibility, nonceFor("vis" + std::to_string(++rolled))));
        std::vector<Json> seen;
        // The bare braces take their type from the spelled-out std::pair, so one element has to
        // name it.
        for (const auto& [seatd, expected] :
             {std::pair{&gm, row.gmSees}, {&ada, row.adaSees}, {&bo, row.boSees}}) {
            // Takes the next message whatever its type, so a message left unread from an earlier
            // row or a join would fail here.
            const auto message = seatd->client->receive();
            ASSERT_TRUE(message);
            EXPECT_EQ((*message)["type"], expected) << message->dump();
            seen.push_back(*message);
        }
        // One place in the sequence and one chain, whoever sees what.
        for (const Json& message : seen) {
            // A "record" message wraps the record, while a "hidden" one carries seq and player at
            // its top level. The chain stands at the top level of both.
            const Json& record = message["type"] == "record" ? message["record"] : message;
            EXPECT_EQ(record["seq"], rolled + 1);
            // Compared with what the game master got, the first seat read.
            EXPECT_EQ(message["chain"], seen.front()["chain"]);
            if (message["type"] == "hidden") {
                EXPECT_EQ(message["player"], row.roller);
                // A hidden roll still says who rolled, but a luck value would tell something about
                // dice this seat may not see.
                EXPECT_FALSE(message.contains("luck"));
            } else {
                EXPECT_EQ(record["request"]["visibility"], row.visibility);
                // One total for each of the four dice asked for.
                EXPECT_EQ(record["result"]["totals"].size(), 4U);
                EXPECT_GE(message["luck"].get<double>(), 0.0);
            }
        }
    }
}

// The table knows a roll by its seat and nonce together. The test repeats the request on the same
// connection, then on a second connection of the same seat, and last from another seat, where it
// counts as new.
TEST_F(RollTest, TheSameNonceAgainGivesTheRollAlreadyMadeAndRollsNothing) {
    Seated gm = openRoom();
    Seated ada = addPlayer("Ada", {&gm});
    const Json request = rollRequest(7, "public", nonceFor("again"), "Sneak");
    ada.client->send(request);
    const auto first = ada.client->receiveType("record");
    ASSERT_TRUE(first);
    // Reads the game master's copy of the one real roll, so that the silence checked further down
    // speaks of the repeats alone.
    EXPECT_TRUE(gm.client->receiveType("record"));

    ada.client->send(request);
    const auto second = ada.client->receiveType("record");
    ASSERT_TRUE(second);
    // The whole message is equal, chain and luck included, not just the dice.
    EXPECT_EQ(*second, *first);
    // On a connection of its own too, and nobody else hears of it.
    Seated third = seat(code(), "Ada", ada.token, 1000);
    // This connection joined with since 1000, far past the room's last seq, so no missed records
    // stand in front of the answer that is read next.
    third.client->send(request);
    EXPECT_EQ(*third.client->receiveType("record"), *first);
    EXPECT_TRUE(gm.client->silent());

    // Another player's same nonce is a roll of its own.
    Seated bo = addPlayer("Bo", {&gm});
    bo.client->send(request);
    const auto bos = bo.client->receiveType("record");
    ASSERT_TRUE(bos);
    // Exactly one more than Ada's roll, 3 after 2, which also shows that her two repeats took no
    // place in the sequence.
    EXPECT_EQ((*bos)["record"]["seq"], (*first)["record"]["seq"].get<int>() + 1);
}

// An ask names a player, a pool and a visibility, and the answer refers to it by its seq. The
// wrong answers come first, so the right one also proves that a refusal doesn't use the ask up.
TEST_F(RollTest, AnAskIsAnsweredOnceWithItsPoolAndVisibility) {
    Seated gm = openRoom();
    Seated ada = addPlayer("Ada", {&gm});
    Seated bo = addPlayer("Bo", {&gm, &ada});
    // An ask has the fields of a roll request except the nonce, so it is built from one, with the
    // type changed and the asked player added. Player 1 is Ada, as the game master is 0.
    Json ask = rollRequest(3, "gm", "", "Perception");
    ask.erase("nonce");
    ask["type"] = "ask";
    ask["player"] = 1;
    ada.client->send(ask);
    EXPECT_EQ((*ada.client->receiveType("error"))["error"], "game-master-only");
    gm.client->send(ask);
    std::int64_t askSeq = 0;
    // The ask itself goes to the three seats as a full record, although the roll it asks for is
    // for the game master's eyes. Each pass stores the same seq again.
    for (Seated* seen : {&gm, &ada, &bo}) {
        const auto record = seen->client->receiveType("record");
        ASSERT_TRUE(record);
        EXPECT_EQ((*record)["record"]["type"], "ask");
        EXPECT_EQ((*record)["record"]["player"], 1);
        askSeq = (*record)["record"]["seq"];
    }

    Json answer = rollRequest(3, "gm", nonceFor("answer"), "Perception");
    answer["ask"] = askSeq;
    // Each wrong answer differs from the right one in a single point and has a nonce of its own,
    // so bad-ask can be put down to that point.
    Json otherPool = answer;
    otherPool["dice"] = 9;
    otherPool["nonce"] = nonceFor("bigger");
    Json otherVisibility = answer;
    otherVisibility["visibility"] = "public";
    otherVisibility["nonce"] = nonceFor("louder");
    ada.client->send(otherPool);
    EXPECT_EQ((*ada.client->receiveType("error"))["error"], "bad-ask");
    ada.client->send(otherVisibility);
    EXPECT_EQ((*ada.client->receiveType("error"))["error"], "bad-ask");
    // Right in pool, visibility and ask, but sent from a seat that wasn't asked.
    Json bosAnswer = answer;
    bosAnswer["nonce"] = nonceFor("notasked");
    bo.client->send(bosAnswer);
    EXPECT_EQ((*bo.client->receiveType("error"))["error"], "bad-ask");

    ada.client->send(answer);
    const auto roll = ada.client->receiveType("record");
    ASSERT_TRUE(roll);
    EXPECT_EQ((*roll)["record"]["request"]["ask"], askSeq);
    EXPECT_EQ((*gm.client->receiveType("record"))["record"]["seq"], (*roll)["record"]["seq"]);
    // Bo sees the answer hidden, since the ask's "gm" visibility holds for the roll.
    EXPECT_EQ((*bo.client->receiveType("hidden"))["seq"], (*roll)["record"]["seq"]);

    // The nonce has to be new: with the old one the table would give back the roll already made
    // and never come to the question of a second answer.
    Json twice = answer;
    twice["nonce"] = nonceFor("twice");
    ada.client->send(twice);
    EXPECT_EQ((*ada.client->receiveType("error"))["error"], "bad-ask");
}

// Every message a client keeps, as the room log the checker reads.
std::string roomLogOf(const std::string& code, const std::vector<Json>& messages) {
    Json records = Json::array();
    // Other messages, such as presence, have no place in the chain and are left out. The order of
    // arrival is kept.
    for (const Json& message : messages) {
        if (message["type"] == "record" || message["type"] == "hidden") records.push_back(message);
    }
    return Json{{"room", code}, {"records", records}}.dump();
}

// Ada's seqs run: epoch 1, rolls 2 to 6, reveal 7, epoch 8, and a roll 9 whose epoch is still
// secret. The room is checked in that state from two seats, then once more after the close,
// through the HTTP log.
TEST_F(RollTest, ARevealedEpochChecksOutFromEverySeat) {
    Seated gm = openRoom();
    Seated ada = addPlayer("Ada", {&gm});
    const char* visibilities[] = {"public", "gm", "blind", "self", "public"};
    int n = 0;
    for (const char* visibility : visibilities) {
        ++n;
        ada.client->send(rollRequest(5 + n, visibility, nonceFor("e1-" + std::to_string(n))));
        // Any type will do, as the blind roll comes back to Ada as "hidden" and the others as
        // "record".
        ASSERT_TRUE(ada.client->receive());
    }
    ada.client->send({{"type", "reveal"}});
    EXPECT_EQ((*ada.client->receiveType("error"))["error"], "game-master-only");
    gm.client->send({{"type", "reveal"}});
    const auto reveal = ada.client->receiveType("record");
    ASSERT_TRUE(reveal);
    EXPECT_EQ((*reveal)["record"]["type"], "reveal");
    // A reveal is followed at once by the record of the next epoch, under which later rolls are
    // made.
    const auto epoch = ada.client->receiveType("record");
    ASSERT_TRUE(epoch);
    EXPECT_EQ((*epoch)["record"]["epoch"], 2);
    ada.client->send(rollRequest(2, "public", nonceFor("e2")));
    ASSERT_TRUE(ada.client->receive());

    // Everything a seat was sent since it joined, from the start of the room.
    for (Seated* seatd : {&gm, &ada}) {
        // The token brings the seat back, and since 0 asks for the room from its first record.
        Seated again = seat(code(), "x", seatd->token, 0);
        // Reading stops at the first 500 ms without a message, so the backlog has to arrive
        // without such a gap.
        std::vector<Json> messages;
        while (const auto message = again.client->receive(500ms)) messages.push_back(*message);
        const auto report = table_core::verifyRoomLog(roomLogOf(code(), messages));
        std::string lines;
        for (const auto& line : report.lines) lines += line + "\n";
        // The last roll's epoch is not revealed yet.
        EXPECT_EQ(report.status, table_core::VerifyStatus::Unrevealed) << lines;
        // The status sums up the whole room. The lines are searched too, so that a difference
        // reported for a roll of the revealed epoch is not missed.
        EXPECT_EQ(lines.find("differ"), std::string::npos) << lines;
    }
    gm.client->send({{"type", "close"}});
    // Another record arrives ahead of the close. The log was Unrevealed before this point and is
    // Verified after it, so by the close the second epoch's secret is out.
    EXPECT_TRUE(ada.client->receiveType("record"));
    const auto closed = ada.client->receiveType("record");
    ASSERT_TRUE(closed);
    EXPECT_EQ((*closed)["record"]["type"], "close");
    ada.client->send(rollRequest(2, "public", nonceFor("late")));
    EXPECT_EQ((*ada.client->receiveType("error"))["error"], "closed");

    const HttpReply log = httpRequest(port(), http::verb::get, "/api/rooms/" + code() + "/log", {},
                                      {{"Authorization", "Bearer " + ada.token}});
    ASSERT_EQ(log.status, 200);
    const auto report = table_core::verifyRoomLog(log.body);
    std::string lines;
    for (const auto& line : report.lines) lines += line + "\n";
    EXPECT_EQ(report.status, table_core::VerifyStatus::Verified) << lines;
    // The reveal doesn't open Ada's blind roll to her: her log still holds it as hidden, and the
    // checker can only place it in the chain.
    EXPECT_NE(lines.find("hidden, in the chain"), std::string::npos) << lines;
}

TEST_F(RollTest, AClientThatComesBackWithSinceGetsWhatItMissedInOrder) {
    Seated gm = openRoom();
    Seated ada = addPlayer("Ada", {&gm});
    ada.client->send(rollRequest(2, "public", nonceFor("before")));
    const auto held = ada.client->receiveType("record");
    ASSERT_TRUE(held);
    // Seq 2, after the room's epoch record. It stands for the last thing Ada saw before she left.
    const std::int64_t since = (*held)["record"]["seq"];
    ada.client.reset();
    // Waits until the table has noticed that she is gone, so the next three rolls are truly missed
    // and not sent to the old connection.
    ASSERT_TRUE(gm.client->receiveType("left"));
    for (int i = 0; i < 3; ++i) {
        gm.client->send(
            rollRequest(2, i == 1 ? "blind" : "public", nonceFor("gm" + std::to_string(i))));
        ASSERT_TRUE(gm.client->receiveType("record"));
    }
    Seated back = seat(code(), "Ada", ada.token, since);
    // The welcome already names the newest seq, 5 here, before the missed records are read.
    EXPECT_EQ(back.client->welcome()["latest"], since + 3);
    ASSERT_TRUE(back.client->receiveType("presence"));
    const char* expected[] = {"record", "hidden", "record"};
    for (int i = 0; i < 3; ++i) {
        // Strictly the next message, so the missed ones must come as seq 3, 4 and 5 with nothing
        // in between. The middle one is the blind roll, hidden from Ada in the backlog just as it
        // would have been live.
        const auto message = back.client->receive();
        ASSERT_TRUE(message);
        EXPECT_EQ((*message)["type"], expected[i]);
        const Json& record = (*message)["type"] == "record" ? (*message)["record"] : *message;
        EXPECT_EQ(record["seq"], since + 1 + i);
    }
    EXPECT_TRUE(back.client->silent());
}

// One blind roll by the game master is read with two tokens, which shows that the log is filtered
// by the seat that asks. Bad pages, tokens and rooms follow.
TEST_F(RollTest, TheLogIsReadWithASeatsTokenAndPagesOfAtMost500) {
    Seated gm = openRoom();
    Seated ada = addPlayer("Ada", {&gm});
    gm.client->send(rollRequest(3, "blind", nonceFor("secret")));
    ASSERT_TRUE(gm.client->receiveType("record"));
    const std::string path = "/api/rooms/" + code() + "/log";
    const auto get = [&](const std::string& target, const std::string& token) {
        // With an empty token the header is still sent, but with an empty value.
        return httpRequest(port(), http::verb::get, target, {},
                           {{"Authorization", token.empty() ? "" : "Bearer " + token}});
    };
    // Seq 1 is the epoch record and seq 2 the blind roll, so this page holds that roll alone.
    const HttpReply mine = get(path + "?from=2&limit=1", ada.token);
    ASSERT_EQ(mine.status, 200);
    EXPECT_EQ(mine.json()["records"].size(), 1U);
    EXPECT_EQ(mine.json()["records"][0]["type"], "hidden");
    // Without a query the page starts at seq 1, so index 1 is the same roll, here in full.
    EXPECT_EQ(get(path, gm.token).json()["records"][1]["type"], "record");
    // One over the limit is refused, not cut down to 500.
    EXPECT_EQ(get(path + "?limit=501", gm.token).status, 400);
    EXPECT_EQ(get(path + "?from=x", gm.token).status, 400);
    EXPECT_EQ(get(path, "").status, 401);
    EXPECT_EQ(get(path, nonceFor("not-a-token")).status, 401);
    // A token that is good for one room doesn't help with a code that names none: the answer is
    // 404, not 401.
    EXPECT_EQ(get("/api/rooms/ABCDEFGHJK/log", gm.token).status, 404);
}

}  // namespace
}  // namespace table_test
