// The client's rules over a scripted network: a roll sent again with the
// same nonce and the seat's token after a lost connection, until it is
// acknowledged, and given up with a sentence when it never is; a refusal
// for good is not retried; the log read page after page.
#include "table_client/table_session.h"

#include <gtest/gtest.h>

#include <deque>
#include <functional>
#include <vector>

#include "table_core/record.h"
#include "table_core/server_message.h"

namespace {

using table_client::NetworkResult;
using table_core::Json;

constexpr const char* kToken = "tokentokentokentokentoken";

// A room's server, scripted: what each connection does with the messages
// it is sent.
struct FakeServer {
    // Every message each connection was sent, in order.
    std::vector<std::vector<Json>> sent{};
    // Whether the connection numbered n (from 0) drops instead of answering
    // the roll.
    std::function<bool(int)> dropsRoll = [](int) { return false; };
    // Compared with a count of connection attempts, not of open sockets: with 1, the first attempt
    // fails and the second opens connection 0.
    int refusedConnections = 0;  // the first n cannot connect
    std::vector<std::string> targets{};
    // Index i must hold the record with sequence i + 1, because the log request turns its "from"
    // straight into an index.
    std::vector<Json> logRecords{};
    std::string joinError{};  // an error code the join is answered with
};

// Builds the record that acknowledges a roll. Dice, target and nonce are copied from the request,
// which must hold all three since they are read without a check. The nonce is what ties the record
// to the roll that was sent. The result is fixed at a single 5 whatever the number of dice, so
// tests must not read meaning into the totals.
Json rollRecordFor(const Json& request, std::int64_t player, std::int64_t seq) {
    table_core::RollRecord roll;
    roll.epoch = 1;
    roll.player = player;
    roll.name = "Ada";
    roll.request.dicePool.dice = request["dice"];
    roll.request.dicePool.target = request["target"];
    roll.request.nonce = request["nonce"];
    roll.result.totals = {5};
    roll.result.faces = {{5}};
    roll.result.successes = 1;
    roll.result.highest = 5;
    const table_core::Record record{seq, 1700000000000, roll};
    return table_core::toJson(table_core::RecordMessage{record, std::nullopt, std::nullopt});
}

// The room's first record. Its commitment is filled with the byte 0xab, so as hex it is "ab" over
// and over, which a test can write out by hand.
Json epochRecord() {
    table_core::EpochRecord epoch{1, {}};
    epoch.commitment.fill(0xab);
    return table_core::toJson(
        table_core::RecordMessage{table_core::Record{1, 1700000000000, epoch}, {}, {}});
}

// One connection, answering at once: send() records the message and queues the replies, and
// receive() hands them out in order. No thread or real wait is involved, so a test runs the same
// way each time.
class FakeSocket final : public table_client::Socket {
  public:
    // The new entry in the server's list is this connection's own, so the number passed in must be
    // that entry's index. Sockets therefore have to be numbered from 0 in the order they are made.
    // The list may move its entries as it grows, which is why send() looks the entry up by number
    // rather than keeping a reference to it.
    FakeSocket(FakeServer& server, int number) : m_server(server), m_number(number) {
        m_server.sent.emplace_back();
    }
    bool send(const std::string& text) override {
        if (m_closed) return false;
        const Json message = Json::parse(text);
        m_server.sent[static_cast<std::size_t>(m_number)].push_back(message);
        if (message["type"] == "join") {
            // The send itself succeeds; the refusal arrives as an ordinary message and the socket
            // stays open. The client can only learn from the message that the join failed.
            if (!m_server.joinError.empty()) {
                m_inbox.push_back({{"type", "error"},
                                   {"error", m_server.joinError},
                                   {"message", "That name is taken."}});
                return true;
            }
            Json welcome{{"type", "welcome"}, {"player", 3}};
            // A token is handed out only to a join that brought none, so a client that comes back
            // to its seat gets a welcome without one.
            if (!message.contains("token")) welcome["token"] = kToken;
            m_inbox.push_back(welcome);
            m_inbox.push_back({{"type", "presence"}, {"people", Json::array()}});
            // The epoch record follows the welcome, and is where the client gets the commitment it
            // later reports in its reply.
            m_inbox.push_back(epochRecord());
        } else if (message["type"] == "roll") {
            // The roll is already recorded when the connection drops, and send() still returns
            // true. The client thus cannot tell a lost roll from a lost acknowledgement, which is
            // the case the repeated nonce is for.
            if (m_server.dropsRoll(m_number)) {
                m_closed = true;
            } else {
                // Somebody else's arrival is queued ahead of the record, so the client has to pass
                // over messages that do not acknowledge its roll.
                m_inbox.push_back({{"type", "joined"}, {"player", 4}, {"name", "Bo"}});
                // Player 3 is the seat given in the welcome, and sequence 2 follows the epoch
                // record's 1.
                m_inbox.push_back(rollRecordFor(message, 3, 2));
            }
        }
        return true;
    }
    // The timeout is ignored: an empty inbox returns nothing immediately. After a drop, replies
    // queued earlier can still be read although closed() is already true.
    std::optional<std::string> receive(std::chrono::milliseconds) override {
        if (m_inbox.empty()) return std::nullopt;
        const std::string text = m_inbox.front().dump();
        m_inbox.pop_front();
        return text;
    }
    bool closed() const override { return m_closed; }

  private:
    FakeServer& m_server;
    int m_number;
    std::deque<Json> m_inbox{};
    bool m_closed = false;
};

// Makes the sockets and answers log requests, both from the one FakeServer, which must outlive it
// because only a reference is kept.
class FakeNetwork final : public table_client::Network {
  public:
    explicit FakeNetwork(FakeServer& server) : m_server(server) {}
    NetworkResult<table_client::HttpResponse> http(
        const table_client::RoomLink&, const table_client::HttpRequest& request) override {
        m_server.targets.push_back(request.target);
        // The number ends at the first character that is not a digit, so "from=3&limit=2" reads as
        // 3.
        const std::size_t from =
            std::stoul(request.target.substr(request.target.find("from=") + 5));
        const std::size_t limit =
            std::stoul(request.target.substr(request.target.find("limit=") + 6));
        Json records = Json::array();
        // "from" counts from 1 and the index from 0. With five records, from=3 and limit=2 give
        // indexes 2 and 3; from=5 gives index 4 alone.
        for (std::size_t i = from - 1; i < m_server.logRecords.size() && records.size() < limit;
             ++i) {
            records.push_back(m_server.logRecords[i]);
        }
        return {table_client::HttpResponse{200, Json{{"room", "ABC"}, {"records", records}}.dump()},
                {}};
    }
    NetworkResult<std::unique_ptr<table_client::Socket>> openSocket(
        const table_client::RoomLink&) override {
        // Attempts and opened sockets are counted apart. A refused attempt must not use up a
        // socket number, or the numbers would no longer match the server's list.
        if (m_connections++ < m_server.refusedConnections) {
            return {std::nullopt, {"connecting failed: Connection refused", true}};
        }
        return {std::make_unique<FakeSocket>(m_server, m_opened++), {}};
    }
    // Counts the waits between attempts instead of sleeping through them.
    void pause(std::chrono::milliseconds) override { ++pauses; }
    int pauses = 0;

  private:
    FakeServer& m_server;
    int m_connections = 0;
    int m_opened = 0;
};

// Each call makes a fresh nonce, so a test that compares nonces has to keep the roll it sent.
table_client::RollAtTable aRoll() {
    table_client::RollAtTable roll;
    roll.name = "Ada";
    roll.request.dicePool.dice = 7;
    roll.request.dicePool.target = 5;
    roll.request.nonce = table_client::makeNonce();
    return roll;
}

const table_client::RoomLink kRoom{"127.0.0.1", 8470, "ABC"};

// Attempt 1 is refused, attempts 2 and 3 open connections 0 and 1 and lose them on the roll, and
// attempt 4 is answered on connection 2. That makes four attempts, three pauses between them and
// three lists of messages.
TEST(RollAtTable, SentAgainWithTheSameNonceAndTokenAfterADrop) {
    FakeServer server;
    server.refusedConnections = 1;
    server.dropsRoll = [](int n) { return n < 2; };
    FakeNetwork network(server);
    std::vector<std::string> tokens;
    const auto roll = aRoll();
    const auto reply = table_client::rollAtTable(
        network, kRoom, roll, {}, [&](const std::string& token) { tokens.push_back(token); });
    ASSERT_TRUE(reply.ok()) << reply.error;
    EXPECT_EQ(reply.attempts, 4);
    EXPECT_EQ(network.pauses, 3);
    ASSERT_EQ(server.sent.size(), 3U);
    // The first join asks for a seat; the others come back to it.
    EXPECT_FALSE(server.sent[0][0].contains("token"));
    EXPECT_EQ(server.sent[1][0]["token"], kToken);
    EXPECT_EQ(server.sent[2][0]["token"], kToken);
    for (const auto& connection : server.sent) {
        ASSERT_EQ(connection.size(), 2U);
        EXPECT_EQ(connection[1]["nonce"], roll.request.nonce);
    }
    // The callback runs once, for the welcome that carried a token, and not again when the seat is
    // taken up with it.
    EXPECT_EQ(tokens, std::vector<std::string>{kToken});
    EXPECT_EQ(reply.token, kToken);
    EXPECT_EQ(reply.player, 3);
    std::string commitment;
    for (int i = 0; i < 32; ++i) commitment += "ab";
    EXPECT_EQ(reply.commitment, commitment);
    EXPECT_EQ(table_core::seqOf(reply.message->item), 2);
}

TEST(RollAtTable, GivesUpAfterItsAttemptsWithASentence) {
    FakeServer server;
    server.dropsRoll = [](int) { return true; };
    FakeNetwork network(server);
    const auto reply = table_client::rollAtTable(network, kRoom, aRoll(), {.attempts = 3});
    EXPECT_FALSE(reply.ok());
    EXPECT_EQ(reply.attempts, 3);
    EXPECT_EQ(reply.error, "the table did not acknowledge the roll (tried 3 times)");
}

TEST(RollAtTable, ARefusalForGoodIsNotRetried) {
    FakeServer server;
    server.joinError = "name-taken";
    FakeNetwork network(server);
    const auto reply = table_client::rollAtTable(network, kRoom, aRoll(), {});
    EXPECT_FALSE(reply.ok());
    EXPECT_EQ(reply.attempts, 1);
    EXPECT_EQ(reply.error, "That name is taken.");
}

TEST(MakeNonce, FreshAndOfTheTablesForm) {
    const std::string a = table_client::makeNonce();
    EXPECT_TRUE(table_core::isNonce(a)) << a;
    EXPECT_EQ(a.size(), 32U);
    EXPECT_NE(a, table_client::makeNonce());
}

// Five records in pages of two arrive as 2, 2 and 1. The third page is shorter than the limit and
// no fourth request follows it.
TEST(FetchLog, ReadsPageAfterPageIntoOneLog) {
    FakeServer server;
    server.logRecords.push_back(epochRecord());
    for (int seq = 2; seq <= 5; ++seq) {
        // The nonce's letter changes with the sequence, from 'c' for 2 to 'f' for 5, so pages
        // joined in the wrong order or read twice would not compare equal.
        server.logRecords.push_back(rollRecordFor(
            {{"dice", 1}, {"target", 5}, {"nonce", "n" + std::string(30, 'a' + seq)}}, 1, seq));
    }
    FakeNetwork network(server);
    const auto log = table_client::fetchLog(network, kRoom, kToken, 2);
    ASSERT_TRUE(log.error.empty()) << log.error;
    EXPECT_EQ(server.targets, (std::vector<std::string>{"/api/rooms/ABC/log?from=1&limit=2",
                                                        "/api/rooms/ABC/log?from=3&limit=2",
                                                        "/api/rooms/ABC/log?from=5&limit=2"}));
    const Json json = Json::parse(log.text);
    EXPECT_EQ(json["room"], "ABC");
    EXPECT_EQ(json["records"], Json(server.logRecords));
}

}  // namespace
