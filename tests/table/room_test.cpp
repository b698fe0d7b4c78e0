// Rooms and people: creation, the seats taken with and without tokens,
// names, who is there, the lock, removal and the room's size.
#include <gtest/gtest.h>

#include <string>

#include "table/table_fixture.h"

namespace table_test {
namespace {

using RoomTest = TableTest;

// The status is asserted rather than expected because the lines below read fields that only a
// created room's reply is sure to have; converting a missing one to a string would throw.
TEST_F(RoomTest, CreatesARoomWithAReadableCodeAndAGameMasterToken) {
    const HttpReply reply =
        httpRequest(port(), http::verb::post, "/api/rooms", R"({"name":"Thursday game"})");
    ASSERT_EQ(reply.status, 201) << reply.body;
    const Json json = reply.json();
    const std::string code = json["room"];
    // I, L, O, 0 and 1 are absent from this alphabet. An empty code would pass this line too, so
    // the size check below is needed as well.
    EXPECT_EQ(code.find_first_not_of("ABCDEFGHJKMNPQRSTUVWXYZ23456789"), std::string::npos);
    EXPECT_EQ(code.size(), 10U);
    // 256 bits at 6 bits a character fill 42 characters and leave 4 bits for a 43rd, with no
    // padding.
    EXPECT_EQ(json["gmToken"].get<std::string>().size(), 43U);  // 32 bytes, base64url
    EXPECT_EQ(reply.headers.count("Access-Control-Allow-Origin"), 0U);
    // errors() is all the server has written to stderr since it started, so this checks that the
    // token was not logged.
    EXPECT_EQ(server().errors().find(json["gmToken"].get<std::string>()), std::string::npos);
}

TEST_F(RoomTest, PlayersJoinSeeWhoIsThereAndAreToldOfJoinsAndLeaves) {
    Seated gm = openRoom();
    EXPECT_EQ(gm.player, 0);
    EXPECT_TRUE(gm.client->welcome()["gameMaster"].get<bool>());

    Seated ada = seat(code(), "Ada");
    EXPECT_EQ(ada.player, 1);
    EXPECT_FALSE(ada.token.empty());
    // seat() leaves everything after the welcome unread, which is why this test uses it:
    // addPlayer() would already have consumed the presence looked at here.
    const auto presence = ada.client->receiveType("presence");
    ASSERT_TRUE(presence);
    const Json expected = Json::array({{{"player", 0}, {"name", "Gamemaster"}, {"connected", true}},
                                       {{"player", 1}, {"name", "Ada"}, {"connected", true}}});
    // Compares the whole array, so the order of the people and any additional field count too.
    EXPECT_EQ((*presence)["people"], expected);
    const auto joined = gm.client->receiveType("joined");
    ASSERT_TRUE(joined);
    EXPECT_EQ((*joined)["player"], 1);
    EXPECT_EQ((*joined)["name"], "Ada");

    Seated bo = seat(code(), "Bo");
    EXPECT_EQ(bo.player, 2);
    EXPECT_TRUE(ada.client->receiveType("joined"));
    EXPECT_TRUE(gm.client->receiveType("joined"));

    // A second connection of a seat is no join; the last one gone is a
    // leave.
    Seated adaAgain = seat(code(), "whatever", ada.token);
    // The token picks the seat, not the name: "whatever" was sent and player 1 came back.
    EXPECT_EQ(adaAgain.player, 1);
    // Any message at all within 300 ms fails this, so the game master must have read everything
    // sent before, Bo's "joined" included.
    EXPECT_TRUE(gm.client->silent());
    // Destroying the client drops its socket without a WebSocket close. The seat still has
    // adaAgain's connection, so nobody is told yet.
    ada.client.reset();
    EXPECT_TRUE(gm.client->silent());
    adaAgain.client.reset();
    const auto left = gm.client->receiveType("left");
    ASSERT_TRUE(left);
    EXPECT_EQ((*left)["player"], 1);
}

struct NameCase {
    const char* first;
    const char* second;
    const char* refusal;  // the second's, or "" when it is seated
};

TEST_F(RoomTest, NamesAreNormalisedAndUniqueAfterCaseFolding) {
    // "Straße" folds to "strasse", as "STRASSE" does. Its literal is split because the e would
    // otherwise be read as a third hex digit of \x9F. "Adam" shows that sharing a beginning is no
    // clash, and the long name has 41 characters.
    const NameCase cases[] = {
        {.first = "Ada", .second = "ADA", .refusal = "name-taken"},
        {.first = "Ada", .second = "\xEF\xBC\xA1\xEF\xBC\xA4\xEF\xBC\xA1", .refusal = "name-taken"},
        {.first = "Ada", .second = "  ada  ", .refusal = "name-taken"},
        {.first = "Stra\xC3\x9F"
                  "e",
         .second = "STRASSE",
         .refusal = "name-taken"},
        {.first = "Ada", .second = "Adam", .refusal = ""},
        {.first = "Ada", .second = "", .refusal = "bad-message"},
        {.first = "Ada", .second = "a\x01", .refusal = "bad-message"},
        {.first = "Ada",
         .second = "12345678901234567890123456789012345678901",
         .refusal = "bad-message"},
    };
    for (const NameCase& row : cases) {
        SCOPED_TRACE(row.second);
        Seated gm = openRoom();
        Seated first = seat(code(), row.first);
        // Joined by hand because seat() expects a welcome and would fail the test on a refusal.
        TableClient second;
        ASSERT_EQ(second.connect(port(), code()), 101);
        const auto reply = second.join(row.second);
        ASSERT_TRUE(reply);
        if (*row.refusal == '\0') {
            EXPECT_EQ((*reply)["type"], "welcome");
        } else {
            EXPECT_EQ((*reply)["type"], "error");
            EXPECT_EQ((*reply)["error"], row.refusal);
        }
    }
    // Stored in NFKC: the full-width letters are plain ones.
    openRoom();
    // Only the code that openRoom() stored is needed here; the game master it returned is
    // discarded, and that connection with it.
    Seated wide = seat(code(), "\xEF\xBD\x82\xEF\xBD\x8F");
    EXPECT_EQ(wide.client->welcome()["name"], "bo");
}

TEST_F(RoomTest, ALockedRoomTakesNoNewPlayersButKeepsItsOwn) {
    Seated gm = openRoom();
    // Those listed in the braces have their "joined" read for them, so it doesn't linger in front
    // of later messages.
    Seated ada = addPlayer("Ada", {&gm});
    Seated bo = addPlayer("Bo", {&gm, &ada});
    bo.client->send({{"type", "lock"}});
    const auto refused = bo.client->receiveType("error");
    ASSERT_TRUE(refused);
    EXPECT_EQ((*refused)["error"], "game-master-only");

    gm.client->send({{"type", "lock"}});
    // Waiting for this puts the lock before Cy's join. They travel on different sockets, so
    // without the wait the join could be handled first.
    EXPECT_TRUE(ada.client->receiveType("locked"));
    TableClient late;
    // The lock does not stop the upgrade, which still answers 101; the refusal comes as a message
    // in reply to the join.
    ASSERT_EQ(late.connect(port(), code()), 101);
    const auto reply = late.join("Cy");
    ASSERT_TRUE(reply);
    EXPECT_EQ((*reply)["error"], "locked");
    // The order matters: closed() turns true only when a read ends in an error, so receive() must
    // run first. An empty result alone could also be a timeout.
    EXPECT_TRUE(late.receive() == std::nullopt && late.closed());

    ada.client.reset();
    Seated back = seat(code(), "Ada", ada.token);
    EXPECT_EQ(back.player, 1);
}

TEST_F(RoomTest, ARemovedPlayerIsToldTheirTokenStopsAndEveryoneSeesTheRecord) {
    Seated gm = openRoom();
    Seated ada = addPlayer("Ada", {&gm});
    Seated bo = addPlayer("Bo", {&gm, &ada});
    gm.client->send({{"type", "remove"}, {"player", 1}});
    for (Seated* seen : {&gm, &bo}) {
        const auto record = seen->client->receiveType("record");
        ASSERT_TRUE(record);
        EXPECT_EQ((*record)["record"]["type"], "remove");
        EXPECT_EQ((*record)["record"]["player"], 1);
    }
    // receiveType() passes over other types, so a "left" sent ahead of the record would have been
    // skipped above. This therefore also fixes the order: record, then "left".
    EXPECT_EQ((*bo.client->receiveType("left"))["player"], 1);
    const auto farewell = ada.client->receiveType("error");
    ASSERT_TRUE(farewell);
    EXPECT_EQ((*farewell)["error"], "removed");
    EXPECT_FALSE(ada.client->receive());
    EXPECT_TRUE(ada.client->closed());

    TableClient again;
    ASSERT_EQ(again.connect(port(), code()), 101);
    // The old token doesn't fall back to a new seat under the same name; the join is refused, and
    // the log request below gets 401 with the same token.
    EXPECT_EQ((*again.join("Ada", ada.token))["error"], "removed");
    const HttpReply log = httpRequest(port(), http::verb::get, "/api/rooms/" + code() + "/log", {},
                                      {{"Authorization", "Bearer " + ada.token}});
    EXPECT_EQ(log.status, 401);

    // The game master cannot be removed, nor a seat twice.
    for (const int player : {0, 1, 9}) {
        gm.client->send({{"type", "remove"}, {"player", player}});
        EXPECT_EQ((*gm.client->receiveType("error"))["error"], "no-player");
    }
}

TEST_F(RoomTest, FiftyPeopleFillARoom) {
    Seated gm = openRoom();
    std::vector<Seated> players;
    // 49 players and the game master make 50. The vector keeps their clients alive, so all are
    // still connected when the next one tries.
    for (int i = 1; i < 50; ++i) players.push_back(seat(code(), "Player " + std::to_string(i)));
    TableClient late;
    ASSERT_EQ(late.connect(port(), code()), 101);
    const auto reply = late.join("Fifty-one");
    ASSERT_TRUE(reply);
    EXPECT_EQ((*reply)["error"], "room-full");
    // A seat's own come back whatever the count.
    players.front().client.reset();
    // Resetting the client leaves the token in its Seated, so it can still be used to return to
    // seat 1.
    Seated back = seat(code(), "Player 1", players.front().token);
    EXPECT_EQ(back.player, 1);
}

}  // namespace
}  // namespace table_test
