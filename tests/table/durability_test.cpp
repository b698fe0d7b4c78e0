// A roll told to anyone is kept: across a clean stop, and across a crash
// (SIGKILL) in the middle of a stream of rolls; and a request sent again
// after the crash gets the roll already made.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "table/table_fixture.h"
#include "table_core/chain.h"
#include "table_core/hashing.h"
#include "table_core/record.h"

namespace table_test {
namespace {

using DurabilityTest = TableTest;

// The records a seat holds, by seq, from the start of the room.
std::map<std::int64_t, Json> recordsOf(TableClient& client) {
    std::map<std::int64_t, Json> records;
    while (const auto message = client.receive(500ms)) {
        if ((*message)["type"] == "record") records[(*message)["record"]["seq"]] = *message;
        if ((*message)["type"] == "hidden") records[(*message)["seq"]] = *message;
    }
    return records;
}

TEST_F(DurabilityTest, AStopBetweenRollsLosesNothingAndTheSequenceGoesOn) {
    Seated gm = openRoom();
    Seated ada = addPlayer("Ada", {&gm});
    ada.client->send(rollRequest(4, "public", nonceFor("one")));
    const auto first = ada.client->receiveType("record");
    ASSERT_TRUE(first);

    EXPECT_EQ(server().stop(SIGTERM), 0);
    EXPECT_NE(server().errors().find("stopped"), std::string::npos) << server().errors();
    // The clients are told, then closed.
    EXPECT_EQ((*ada.client->receiveType("error"))["error"], "shutdown");

    server().restart();
    ASSERT_TRUE(server().running()) << server().errors();
    Seated back = seat(code(), "Ada", ada.token, 0);
    const auto records = recordsOf(*back.client);
    ASSERT_EQ(records.size(), 2U);
    EXPECT_EQ(records.at(2), *first);
    back.client->send(rollRequest(4, "public", nonceFor("two")));
    const auto second = back.client->receiveType("record");
    ASSERT_TRUE(second);
    EXPECT_EQ((*second)["record"]["seq"], 3);
    EXPECT_EQ((*second)["record"]["epoch"], 1);
}

TEST_F(DurabilityTest, SigintStopsItAsCleanlyAsSigterm) {
    Seated gm = openRoom();
    EXPECT_EQ(server().stop(SIGINT), 0);
    EXPECT_NE(server().errors().find("stopping on SIGINT"), std::string::npos);
    EXPECT_EQ((*gm.client->receiveType("error"))["error"], "shutdown");
    EXPECT_FALSE(gm.client->receive());
    EXPECT_TRUE(gm.client->closed());
}

TEST_F(DurabilityTest, ACrashLosesNoRollThatWasToldAndARepeatGetsTheSameRoll) {
    Seated gm = openRoom();
    Seated ada = addPlayer("Ada", {&gm});
    // Rolls sent without waiting, so that the crash falls among them.
    std::map<std::int64_t, Json> acknowledged;
    for (int i = 0; i < 40; ++i) {
        ada.client->send(rollRequest(1, "public", nonceFor("burst" + std::to_string(i))));
    }
    for (int i = 0; i < 10; ++i) {
        const auto message = ada.client->receiveType("record");
        ASSERT_TRUE(message);
        acknowledged[(*message)["record"]["seq"]] = *message;
    }
    EXPECT_EQ(server().stop(SIGKILL), -SIGKILL);
    // Whatever else arrived before the crash was told too.
    while (const auto message = ada.client->receive(200ms)) {
        if ((*message)["type"] == "record") acknowledged[(*message)["record"]["seq"]] = *message;
    }

    server().restart();
    ASSERT_TRUE(server().running()) << server().errors();
    Seated back = seat(code(), "Ada", ada.token, 0);
    const auto kept = recordsOf(*back.client);
    for (const auto& [seq, message] : acknowledged) {
        ASSERT_EQ(kept.count(seq), 1U) << seq;
        EXPECT_EQ(kept.at(seq), message);
    }
    // The first burst roll's request again: the same roll, nothing new.
    back.client->send(rollRequest(1, "public", nonceFor("burst0")));
    const auto repeat = back.client->receiveType("record");
    ASSERT_TRUE(repeat);
    EXPECT_EQ(*repeat, acknowledged.begin()->second);
    const auto latest = static_cast<std::int64_t>(back.client->welcome()["latest"]);
    back.client->send(rollRequest(1, "public", nonceFor("after")));
    EXPECT_EQ((*back.client->receiveType("record"))["record"]["seq"], latest + 1);
}

TEST_F(DurabilityTest, ManyRoomsRollingAtOnceAreAllToldInAnUnbrokenChain) {
    // Rolls of several rooms at once share commits: each room's still come
    // in its own order, with no seq skipped and the chain unbroken.
    constexpr int kRooms = 6;
    constexpr int kRolls = 15;
    struct Table {
        std::string code;
        Seated gm;
        Seated ada;
    };
    std::vector<Table> tables;
    for (int r = 0; r < kRooms; ++r) {
        std::string code;
        Seated gm = openRoom(&code);
        Seated ada = addPlayer("Ada", {&gm});
        tables.push_back({code, std::move(gm), std::move(ada)});
    }
    for (int i = 0; i < kRolls; ++i) {
        for (Table& table : tables) {
            table.ada.client->send(rollRequest(2, "public", nonceFor("many" + std::to_string(i))));
        }
    }
    for (Table& table : tables) {
        SCOPED_TRACE(table.code);
        table_core::Digest chain = table_core::chainStart(table.code);
        // The first epoch, seq 1, as the room's log holds it.
        const HttpReply log =
            httpRequest(port(), http::verb::get, "/api/rooms/" + table.code + "/log?limit=1", "",
                        {{"Authorization", "Bearer " + table.gm.token}});
        const Json first = log.json()["records"][0];
        chain = *table_core::digestFromHex(first["chain"].get<std::string>());
        std::set<std::string> nonces;
        for (int i = 0; i < kRolls; ++i) {
            const auto message = table.gm.client->receiveType("record");
            ASSERT_TRUE(message);
            const Json& body = (*message)["record"];
            EXPECT_EQ(body["seq"], 2 + i);
            const auto record = table_core::recordFromJson(body);
            ASSERT_TRUE(record.ok()) << record.error;
            chain = table_core::chainNext(chain, table_core::entryOf(*record.value));
            EXPECT_EQ((*message)["chain"], table_core::toHex(chain));
            nonces.insert(body["request"]["nonce"].get<std::string>());
            EXPECT_TRUE(table.ada.client->receiveType("record"));
        }
        EXPECT_EQ(nonces.size(), static_cast<std::size_t>(kRolls));
    }
}

}  // namespace
}  // namespace table_test
