// What the table refuses, each with a sentence to the client, while it goes
// on serving: bad messages, messages too large, unknown rooms, bad tokens,
// a join that never comes, too many dice at once, too many connections or
// rooms from one address, and other sites' pages.
#include <gtest/gtest.h>

#include <string>

#include "table/table_fixture.h"

namespace table_test {
namespace {

using AbuseTest = TableTest;

struct BadMessage {
    const char* name;
    std::string text;
    const char* code;
};

TEST_F(AbuseTest, BadMessagesAreRefusedWithAReasonAndTheConnectionGoesOn) {
    Seated gm = openRoom();
    Json missing = rollRequest(3, "public", nonceFor("b"));
    missing.erase("target");
    Json wrongType = rollRequest(3, "public", nonceFor("c"));
    wrongType["openTest"] = "no";
    const BadMessage cases[] = {
        {.name = "malformed JSON", .text = "{\"type\":", .code = "bad-message"},
        {.name = "unknown type", .text = R"({"type":"shout"})", .code = "bad-message"},
        {.name = "missing field", .text = missing.dump(), .code = "bad-message"},
        {.name = "wrong type", .text = wrongType.dump(), .code = "bad-message"},
        {.name = "fraction",
         .text =
             R"({"type":"roll","dice":3.0,"target":5,"mode":"D6","openTest":false,"allowSuccess":false,"overNum":6,"label":"","visibility":"public","nonce":"abcdefghijklmnopqrstuvwx"})",
         .code = "bad-message"},
        {.name = "exponent",
         .text =
             R"({"type":"roll","dice":3e0,"target":5,"mode":"D6","openTest":false,"allowSuccess":false,"overNum":6,"label":"","visibility":"public","nonce":"abcdefghijklmnopqrstuvwx"})",
         .code = "bad-message"},
        {.name = "label over 200",
         .text = rollRequest(1, "public", nonceFor("d"), std::string(201, 'x')).dump(),
         .code = "bad-message"},
        {.name = "dice over the maximum",
         .text = rollRequest(1001, "public", nonceFor("e")).dump(),
         .code = "bad-message"},
        {.name = "short nonce",
         .text = rollRequest(1, "public", "short").dump(),
         .code = "bad-message"},
        {.name = "a second join",
         .text = R"({"type":"join","name":"Again"})",
         .code = "already-joined"},
    };
    for (const BadMessage& row : cases) {
        SCOPED_TRACE(row.name);
        gm.client->sendText(row.text);
        const auto reply = gm.client->receive();
        ASSERT_TRUE(reply);
        EXPECT_EQ((*reply)["type"], "error");
        EXPECT_EQ((*reply)["error"], row.code);
        EXPECT_FALSE((*reply)["message"].get<std::string>().empty());
    }
    gm.client->send({{"type", "ping"}});
    EXPECT_EQ((*gm.client->receive())["type"], "pong");
}

TEST_F(AbuseTest, AMessageOver64KBClosesThatConnectionOnly) {
    Seated gm = openRoom();
    gm.client->sendText(rollRequest(1, "public", nonceFor("big"), std::string(70000, 'x')).dump());
    EXPECT_FALSE(gm.client->receive());
    EXPECT_EQ(gm.client->closeCode(), 1009);  // too big
    Seated again = seat(code(), "Gamemaster", gm.token);
    EXPECT_EQ(again.player, 0);
}

TEST_F(AbuseTest, MessagesBeforeTheJoinAndBadTokensAreRefused) {
    openRoom();
    TableClient early;
    ASSERT_EQ(early.connect(port(), code()), 101);
    early.send(rollRequest(1, "public", nonceFor("early")));
    EXPECT_EQ((*early.receive())["error"], "not-joined");

    TableClient forged;
    ASSERT_EQ(forged.connect(port(), code()), 101);
    EXPECT_EQ((*forged.join("Mallory", nonceFor("forged-token")))["error"], "bad-token");
    EXPECT_FALSE(forged.receive());
    EXPECT_TRUE(forged.closed());
}

TEST_F(AbuseTest, AJoinThatDoesNotComeWithinTenSecondsIsClosed) {
    openRoom();
    TableClient idle;
    ASSERT_EQ(idle.connect(port(), code()), 101);
    const auto reply = idle.receive(15000ms);
    ASSERT_TRUE(reply);
    EXPECT_EQ((*reply)["error"], "join-timeout");
    EXPECT_FALSE(idle.receive());
    EXPECT_TRUE(idle.closed());
}

TEST_F(AbuseTest, TenThousandDiceAtOnceAreMostlyRefusedNotQueued) {
    Seated gm = openRoom();
    Seated ada = addPlayer("Ada", {&gm});
    for (int i = 0; i < 10; ++i) {
        ada.client->send(rollRequest(1000, "self", nonceFor("flood" + std::to_string(i))));
    }
    int rolled = 0;
    int refused = 0;
    for (int i = 0; i < 10; ++i) {
        const auto reply = ada.client->receive();
        ASSERT_TRUE(reply);
        if ((*reply)["type"] == "record") ++rolled;
        if ((*reply)["type"] == "error" && (*reply)["error"] == "rate-limited") ++refused;
    }
    EXPECT_EQ(rolled + refused, 10);
    EXPECT_GE(refused, 5);
    // A small roll of another player is not held up.
    Seated bo = addPlayer("Bo", {&gm, &ada});
    bo.client->send(rollRequest(2, "public", nonceFor("small")));
    EXPECT_TRUE(bo.client->receiveType("record"));
}

TEST_F(AbuseTest, UnknownRoomsAreRefusedAndLookupsThrottled) {
    int lastStatus = 0;
    int notFound = 0;
    for (int i = 0; i < 15; ++i) {
        TableClient guess;
        lastStatus = guess.connect(port(), "GUESS" + std::to_string(10000 + i));
        notFound += lastStatus == 404 ? 1 : 0;
    }
    EXPECT_EQ(notFound, 10);
    EXPECT_EQ(lastStatus, 429);
    EXPECT_NE(server().errors().find("no room"), std::string::npos);
}

TEST_F(AbuseTest, OtherSitesPagesAndHostNamesAreRefused) {
    openRoom();
    struct Case {
        const char* name;
        std::map<std::string, std::string> headers;
        int status;
    };
    const Case cases[] = {
        {.name = "own origin",
         .headers = {{"Origin", "http://127.0.0.1:" + std::to_string(port())}},
         .status = 101},
        {.name = "localhost", .headers = {{"Origin", "http://localhost:8000"}}, .status = 101},
        {.name = "foreign origin", .headers = {{"Origin", "https://evil.example"}}, .status = 403},
        {.name = "null origin", .headers = {{"Origin", "null"}}, .status = 403},
        {.name = "look-alike origin",
         .headers = {{"Origin", "http://127.0.0.1.evil.example"}},
         .status = 403},
        {.name = "foreign host", .headers = {{"Host", "evil.example"}}, .status = 403},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.name);
        TableClient client;
        EXPECT_EQ(client.connect(port(), code(), row.headers), row.status);
    }
    const std::string body = R"({"name":"Theirs"})";
    EXPECT_EQ(httpRequest(port(), http::verb::post, "/api/rooms", body,
                          {{"Origin", "https://evil.example"}})
                  .status,
              403);
    EXPECT_EQ(httpRequest(port(), http::verb::post, "/api/rooms", body, {{"Host", "evil.example"}})
                  .status,
              403);
    EXPECT_EQ(
        httpRequest(port(), http::verb::post, "/api/rooms", body, {{"Content-Type", "text/plain"}})
            .status,
        415);
    EXPECT_EQ(httpRequest(port(), http::verb::post, "/api/rooms", "{\"name\":", {}).status, 400);
    EXPECT_EQ(
        httpRequest(port(), http::verb::post, "/api/rooms", R"({"name":"A","x":1})", {}).status,
        400);
}

class AllowedHostTest : public TableTest {
  protected:
    std::vector<std::string> serverOptions() const override {
        return {"--allowed-host", "table.example"};
    }
};

TEST_F(AllowedHostTest, ANamedHostIsAnsweredWithItsOrigin) {
    openRoom();
    TableClient client;
    EXPECT_EQ(client.connect(port(), code(),
                             {{"Host", "table.example"}, {"Origin", "https://table.example"}}),
              101);
    TableClient other;
    EXPECT_EQ(other.connect(port(), code(), {{"Origin", "https://other.example"}}), 403);
}

class TightLimitsTest : public TableTest {
  protected:
    std::vector<std::string> serverOptions() const override {
        return {"--connections-per-address", "3", "--rooms-per-hour", "2"};
    }
};

TEST_F(TightLimitsTest, OneAddressGetsSoManyConnectionsAndRooms) {
    const CreatedRoom room = createRoom(port());
    ASSERT_FALSE(room.code.empty());
    EXPECT_FALSE(createRoom(port()).code.empty());
    const HttpReply third = httpRequest(port(), http::verb::post, "/api/rooms", R"({"name":"x"})");
    EXPECT_EQ(third.status, 429);
    EXPECT_EQ(third.json()["error"], "too-many-rooms");

    TableClient clients[4];
    for (int i = 0; i < 3; ++i) EXPECT_EQ(clients[i].connect(port(), room.code), 101);
    EXPECT_EQ(clients[3].connect(port(), room.code), 429);
}

HttpReply createFrom(std::uint16_t port, const std::string& forwardedFor) {
    return httpRequest(port, http::verb::post, "/api/rooms", R"({"name":"x"})",
                       {{"X-Forwarded-For", forwardedFor}});
}

TEST_F(TightLimitsTest, AForwardedAddressIsIgnoredWithoutATrustedProxy) {
    EXPECT_EQ(createFrom(port(), "10.0.0.1").status, 201);
    EXPECT_EQ(createFrom(port(), "10.0.0.2").status, 201);
    EXPECT_EQ(createFrom(port(), "10.0.0.3").status, 429);
}

class TrustedProxyTest : public TableTest {
  protected:
    std::vector<std::string> serverOptions() const override {
        return {"--trusted-proxy",  "127.0.0.1", "--connections-per-address", "3",
                "--rooms-per-hour", "2"};
    }
};

TEST_F(TrustedProxyTest, TheProxysForwardedAddressDecidesTheLimits) {
    EXPECT_EQ(createFrom(port(), "10.0.0.1").status, 201);
    EXPECT_EQ(createFrom(port(), "10.0.0.1").status, 201);
    EXPECT_EQ(createFrom(port(), "10.0.0.1").status, 429);
    // The proxy adds the address it saw after any the client sent.
    EXPECT_EQ(createFrom(port(), "10.0.0.2, 10.0.0.1").status, 429);
    const HttpReply other = createFrom(port(), "10.0.0.1, 10.0.0.2");
    ASSERT_EQ(other.status, 201);
    const std::string room = other.json()["room"];

    TableClient clients[5];
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(clients[i].connect(port(), room, {{"X-Forwarded-For", "10.0.0.7"}}), 101);
    }
    EXPECT_EQ(clients[3].connect(port(), room, {{"X-Forwarded-For", "10.0.0.7"}}), 429);
    EXPECT_EQ(clients[4].connect(port(), room, {{"X-Forwarded-For", "10.0.0.8"}}), 101);
}

}  // namespace
}  // namespace table_test
