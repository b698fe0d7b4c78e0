// Connections that stop reading or stop answering: the server closes them,
// tells the room they left, and goes on serving the others as before. The
// server is started with small limits so that a test reaches them in
// seconds; every wait of the test is bounded.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "table/table_fixture.h"

namespace table_test {
namespace {

// The server's smallest send queue: a few dozen rolls fill it.
constexpr int kSendQueueLimit = 64 * 1024;

class SlowReaderTest : public TableTest {
  protected:
    std::vector<std::string> serverOptions() const override {
        return {"--send-queue-limit", std::to_string(kSendQueueLimit)};
    }
};

class IdlePingTest : public TableTest {
  protected:
    std::vector<std::string> serverOptions() const override {
        return {"--idle-ping-seconds", "1"};
    }
};

// The record of the roll with `nonce`, or the error the roller got in its
// place, passing over the other messages (kept in skipped()).
std::optional<Json> rollOrError(TableClient& client, const std::string& nonce) {
    const auto end = std::chrono::steady_clock::now() + 10s;
    while (std::chrono::steady_clock::now() < end) {
        auto message = client.receive(std::chrono::duration_cast<std::chrono::milliseconds>(
            end - std::chrono::steady_clock::now()));
        if (!message) return std::nullopt;
        const std::string type = message->value("type", "");
        if (type == "error") return message;
        if (type == "record" && (*message)["record"].value("type", "") == "roll" &&
            (*message)["record"]["request"].value("nonce", "") == nonce) {
            return message;
        }
        client.skipped().push_back(*message);
    }
    return std::nullopt;
}

bool toldLeft(const std::vector<Json>& messages, std::int64_t player) {
    for (const Json& message : messages) {
        if (message.value("type", "") == "left" && message.value("player", -1) == player) {
            return true;
        }
    }
    return false;
}

// Reads what reached a client until its connection ends; false when it
// does not end within the bounds.
bool drainedToClose(TableClient& client) {
    for (int messages = 0; messages < 10'000 && !client.closed(); ++messages) {
        if (!client.receive(10s)) break;
    }
    return client.closed();
}

bool answersPing(TableClient& client) {
    client.send({{"type", "ping"}});
    return client.receiveType("pong").has_value();
}

TEST_F(SlowReaderTest, AClientThatStopsReadingIsClosedWhileTheRoomKeepsGettingItsRolls) {
    Seated gm = openRoom();
    Seated ada = addPlayer("Ada", {&gm});
    Seated bo = addPlayer("Bo", {&gm, &ada});
    TableClient stalled;
    stalled.keepSocketBuffersSmall();
    ASSERT_EQ(stalled.connect(port(), code()), 101);
    const auto welcome = stalled.join("Cy");
    ASSERT_TRUE(welcome && (*welcome)["type"] == "welcome");
    const std::int64_t cy = (*welcome)["player"];
    for (Seated* other : {&gm, &ada, &bo}) ASSERT_TRUE(other->client->receiveType("joined"));
    // From here on Cy's client reads nothing.

    // The three take turns, so that one seat's rate limit does not pace
    // the rolls; a roll refused for the rate is simply not made. Each roll
    // made must reach every reading seat before the next is sent, so a
    // room held up by Cy fails here, within the read's bound.
    const std::vector<Seated*> readers{&gm, &ada, &bo};
    int rolled = 0;
    int refused = 0;
    bool cyLeft = false;
    const auto deadline = std::chrono::steady_clock::now() + 60s;
    for (int turn = 0; !cyLeft && std::chrono::steady_clock::now() < deadline; ++turn) {
        Seated& roller = *readers[static_cast<std::size_t>(turn) % readers.size()];
        const std::string nonce = nonceFor("slow" + std::to_string(turn));
        roller.client->send(rollRequest(300, "public", nonce));
        const auto reply = rollOrError(*roller.client, nonce);
        ASSERT_TRUE(reply) << "turn " << turn << ": the roller heard nothing";
        if ((*reply)["type"] == "error") {
            ASSERT_EQ((*reply)["error"], "rate-limited");
            ++refused;
            continue;
        }
        ++rolled;
        for (Seated* reader : readers) {
            if (reader == &roller) continue;
            ASSERT_TRUE(rollOrError(*reader->client, nonce))
                << "turn " << turn << ": seat " << reader->player << " did not get the roll";
        }
        cyLeft = toldLeft(gm.client->skipped(), cy);
    }
    ASSERT_TRUE(cyLeft) << rolled << " rolls (" << refused
                        << " refused) and the client that stopped reading is still seated";
    EXPECT_NE(server().errors().find("stopped reading"), std::string::npos) << server().errors();

    // Everyone who read is still connected.
    for (Seated* reader : readers) EXPECT_TRUE(answersPing(*reader->client));
    // Cy's connection was ended by the server: what had reached Cy's
    // client before that ends with the connection closed.
    EXPECT_TRUE(drainedToClose(stalled));
}

TEST_F(IdlePingTest, AnIdleClientIsPingedAndStaysWhileItAnswers) {
    Seated gm = openRoom();
    // The client sends nothing; its reads answer each ping by themselves.
    EXPECT_TRUE(gm.client->awaitPings(1, 10s)) << "no ping within 10 s";
    EXPECT_TRUE(gm.client->awaitPings(3, 20s)) << gm.client->pings() << " pings";
    // Past two intervals of saying nothing but the answers, it is still in.
    EXPECT_FALSE(gm.client->closed());
    EXPECT_TRUE(answersPing(*gm.client));
}

TEST_F(IdlePingTest, APeerThatNeverAnswersIsDroppedAndTheRoomToldItLeft) {
    Seated gm = openRoom();
    Seated ada = addPlayer("Ada", {&gm});
    // From here on Ada's client reads nothing, so it answers no ping; the
    // game master's keeps reading.
    const auto left = gm.client->receiveType("left", 15s);
    ASSERT_TRUE(left) << "Ada was not dropped";
    EXPECT_EQ((*left)["player"], ada.player);
    EXPECT_TRUE(answersPing(*gm.client));

    // What waited for Ada holds the ping it never answered, then the end.
    EXPECT_TRUE(drainedToClose(*ada.client));
    EXPECT_GE(ada.client->pings(), 1);
    // Ada's token still seats her.
    Seated again = seat(code(), "Ada", ada.token);
    EXPECT_EQ(again.player, ada.player);
}

}  // namespace
}  // namespace table_test
