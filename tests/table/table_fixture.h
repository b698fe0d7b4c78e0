// A test with its own korvessan-table on a free loopback port, in a data
// folder of its own, and the helpers that take seats at its rooms.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "support/temp_folder.h"
#include "table/table_client.h"
#include "table/table_process.h"

namespace table_test {

// A nonce of the form the clients make: 22 or more of A-Z a-z 0-9 - _.
inline std::string nonceFor(const std::string& tag) {
    std::string nonce = "n-" + tag;
    while (nonce.size() < 22) nonce += 'x';
    return nonce;
}

struct Seated {
    std::unique_ptr<TableClient> client;
    std::int64_t player = -1;
    std::string token{};
};

class TableTest : public ::testing::Test {
  protected:
    // Options for the server besides the test's defaults.
    virtual std::vector<std::string> serverOptions() const { return {}; }

    void SetUp() override {
        m_server =
            std::make_unique<TableProcess>(KORVESSAN_TABLE_PROGRAM, m_data.path(), serverOptions());
        ASSERT_TRUE(m_server->running()) << m_server->errors();
    }

    std::uint16_t port() const { return m_server->port(); }
    TableProcess& server() { return *m_server; }

    // Takes a seat: the game master's with `token` == the room's, a
    // player's again with theirs, or a new player's without. The welcome
    // is read; the presence and records after it are left to read.
    Seated seat(const std::string& code, const std::string& name,
                const std::optional<std::string>& token = std::nullopt,
                std::optional<std::int64_t> since = std::nullopt) {
        Seated seated{std::make_unique<TableClient>(), -1, token.value_or("")};
        EXPECT_EQ(seated.client->connect(port(), code), 101);
        const auto welcome = seated.client->join(name, token, since);
        EXPECT_TRUE(welcome && welcome->value("type", "") == "welcome")
            << (welcome ? welcome->dump() : "nothing");
        if (welcome && welcome->value("type", "") == "welcome") {
            seated.player = (*welcome)["player"];
            if (welcome->contains("token")) seated.token = (*welcome)["token"];
        }
        return seated;
    }

    // A new room and its game master, seated, with the room's first records
    // read.
    Seated openRoom(std::string* code = nullptr) {
        const CreatedRoom room = createRoom(port());
        EXPECT_EQ(room.code.size(), 10U);
        m_code = room.code;
        if (code != nullptr) *code = room.code;
        Seated gm = seat(room.code, "Gamemaster", room.gmToken);
        EXPECT_TRUE(gm.client->receiveType("presence"));
        EXPECT_TRUE(gm.client->receiveType("record"));  // the first epoch
        return gm;
    }
    // A new player in the room openRoom made; everyone in `others` is told.
    Seated addPlayer(const std::string& name, std::vector<Seated*> others = {}) {
        Seated player = seat(m_code, name);
        EXPECT_TRUE(player.client->receiveType("presence"));
        catchUp(*player.client);
        for (Seated* other : others) EXPECT_TRUE(other->client->receiveType("joined"));
        return player;
    }
    const std::string& code() const { return m_code; }

    // Reads the records a join sends, up to the welcome's "latest".
    static std::vector<Json> catchUp(TableClient& client) {
        std::vector<Json> records;
        const std::int64_t latest = client.welcome().value("latest", 0);
        std::int64_t seq = 0;
        while (seq < latest) {
            const auto message = client.receive();
            if (!message) break;
            const std::string type = message->value("type", "");
            if (type == "record") seq = (*message)["record"]["seq"];
            if (type == "hidden") seq = (*message)["seq"];
            if (type == "record" || type == "hidden") records.push_back(*message);
        }
        EXPECT_EQ(seq, latest);
        return records;
    }

    testing_support::TempFolder m_data;
    std::unique_ptr<TableProcess> m_server;
    std::string m_code;
};

}  // namespace table_test
