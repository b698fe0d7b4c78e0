// korvessan-roll at a real table: --table rolls as a player of the room
// (the game master, seated by the test, sees the same roll), keeps the
// seat's token for the room and comes back to it, and logs each request as
// sent; --verify checks the room's log, fetched or saved, against them.
#include <sys/stat.h>

#include <chrono>
#include <regex>
#include <thread>

#include "history/log_database.h"
#include "history/roll_log.h"
#include "storage/database.h"
#include "storage/sqlite.h"
#include "support/child_process.h"
#include "table/table_fixture.h"

namespace {

using table_test::Json;
using testing_support::ChildProcess;
using testing_support::ChildSetup;

class RollAtTableTest : public table_test::TableTest {
  protected:
    // Runs korvessan-roll as the user whose home is m_home; its status.
    int roll(std::vector<std::string> args) {
        ChildProcess program(ChildSetup{
            .program = KORVESSAN_ROLL,
            .args = std::move(args),
            .environment = {"XDG_DATA_HOME=" + m_home.file("data"), "HOME=" + m_home.path()},
            .outputs = m_home.file("run-" + std::to_string(++m_runs))});
        const int status = program.wait();
        m_out = program.out();
        m_err = program.err();
        return status;
    }
    std::string link() const {
        return "http://127.0.0.1:" + std::to_string(port()) + "/r/" + code();
    }
    std::string dataFolder() const { return m_home.file("data") + "/korvessan-dice"; }
    std::vector<std::string> loggedRequests() {
        storage::Database database(history::logFilePath(dataFolder()), history::logFormat());
        history::RollLog log(database);
        return log.tableRequests(code());
    }
    // The room's whole log as the game master's token reads it.
    std::string fetchedLog(const std::string& gmToken) {
        return table_test::httpRequest(port(), table_test::http::verb::get,
                                       "/api/rooms/" + code() + "/log?from=1&limit=500", {},
                                       {{"Authorization", "Bearer " + gmToken}})
            .body;
    }

    testing_support::TempFolder m_home;
    int m_runs = 0;
    std::string m_out;
    std::string m_err;
};

TEST_F(RollAtTableTest, RollsKeepsTheSeatAndLogsTheRequest) {
    table_test::Seated gm = openRoom();
    ASSERT_EQ(roll({"--table", link(), "--name", "Ada", "--label", "Sneak", "7", "5"}), 0) << m_err;
    const auto seen = gm.client->receiveType("record");
    ASSERT_TRUE(seen);
    const Json& record = (*seen)["record"];
    EXPECT_EQ(record["type"], "roll");
    EXPECT_EQ(record["player"], 1);
    EXPECT_EQ(record["request"]["label"], "Sneak");
    // The result as a roll's text, then where it stands in the room.
    const std::string chain = (*seen)["chain"];
    const Json& result = record["result"];
    EXPECT_NE(m_out.find("\n#D:7 TN:5 H#:" + std::to_string(result["highest"].get<int>()) +
                         " S:" + std::to_string(result["successes"].get<int>()) + "\n"),
              std::string::npos)
        << m_out;
    EXPECT_NE(m_out.find("table " + link() + " seq 2 player 1\n"), std::string::npos) << m_out;
    EXPECT_TRUE(std::regex_search(m_out, std::regex("\ncommitment [0-9a-f]{64}\n"))) << m_out;
    EXPECT_NE(m_out.find("\nchain " + chain.substr(0, 8) + "\n"), std::string::npos) << m_out;

    // The token is the user's alone, and brings the same seat back.
    const std::string tokenFile =
        dataFolder() + "/table-tokens/127.0.0.1_" + std::to_string(port()) + "_" + code();
    struct stat info {};
    ASSERT_EQ(::stat(tokenFile.c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0600U);
    ASSERT_EQ(roll({"--table", link(), "--name", "Ada", "--visibility", "gm", "3", "4"}), 0)
        << m_err;
    const auto again = gm.client->receiveType("record");
    ASSERT_TRUE(again);
    EXPECT_EQ((*again)["record"]["player"], 1);
    EXPECT_EQ((*again)["record"]["request"]["visibility"], "gm");

    // Each request is logged as it was sent, with its seq.
    const std::vector<std::string> logged = loggedRequests();
    ASSERT_EQ(logged.size(), 2U);
    EXPECT_EQ(Json::parse(logged[0]), Json({{"seq", 2}, {"request", record["request"]}}));
    EXPECT_EQ(Json::parse(logged[1]),
              Json({{"seq", 3}, {"request", (*again)["record"]["request"]}}));
}

// A table that is down when the roll is sent: the roll is tried again, on
// the same seat, until the table is back and acknowledges it.
TEST_F(RollAtTableTest, TriesAgainUntilTheTableIsBack) {
    table_test::Seated gm = openRoom();
    ASSERT_EQ(roll({"--table", link(), "--name", "Ada", "2", "5"}), 0) << m_err;
    const std::uint16_t samePort = port();
    const std::string room = link();
    ASSERT_EQ(server().stop(), 0);
    ChildProcess waiting(
        ChildSetup{.program = KORVESSAN_ROLL,
                   .args = {"--table", room, "--name", "Ada", "3", "5"},
                   .environment = {"XDG_DATA_HOME=" + m_home.file("data"), "HOME=" + m_home.path()},
                   .outputs = m_home.file("waiting")});
    // Its first connection is refused; the table comes back on its port
    // within the tries that follow, a second apart.
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    table_test::TableProcess again(KORVESSAN_TABLE_PROGRAM, m_data.path(),
                                   {"--listen", "127.0.0.1:" + std::to_string(samePort)});
    ASSERT_TRUE(again.running()) << again.errors();
    ASSERT_EQ(waiting.wait(), 0) << waiting.err();
    EXPECT_NE(waiting.out().find(" seq 3 player 1\n"), std::string::npos) << waiting.out();
    const std::vector<std::string> logged = loggedRequests();
    ASSERT_EQ(logged.size(), 2U);
    EXPECT_EQ(Json::parse(logged[1])["seq"], 3);
}

TEST_F(RollAtTableTest, RefusesWhatIsNotARoomLink) {
    EXPECT_EQ(roll({"--table", "https://example.org/r/ABC", "--name", "Ada", "7", "5"}), 2);
    EXPECT_NE(m_err.find("https:// links are not supported"), std::string::npos) << m_err;
    EXPECT_EQ(roll({"--table", link(), "7", "5"}), 2);
    EXPECT_NE(m_err.find("--table needs --name"), std::string::npos) << m_err;
}

TEST_F(RollAtTableTest, VerifiesTheRoomsLogFetchedOrSaved) {
    table_test::Seated gm = openRoom();
    const std::string gmToken = gm.token;
    ASSERT_EQ(roll({"--table", link(), "--name", "Ada", "7", "5"}), 0) << m_err;
    ASSERT_EQ(roll({"--table", link(), "--name", "Ada", "--d8", "--open-test", "4", "6"}), 0)
        << m_err;
    // Before the reveal nothing about the rolls is proven.
    EXPECT_EQ(roll({"--verify", link()}), 3) << m_out << m_err;
    EXPECT_NE(m_out.find("not yet checkable"), std::string::npos) << m_out;

    gm.client->send({{"type", "reveal"}});
    ASSERT_TRUE(gm.client->receiveType("record"));
    // Fetched with the token kept from the rolls.
    EXPECT_EQ(roll({"--verify", link()}), 0) << m_out << m_err;
    EXPECT_NE(m_out.find("seq 2 Ada 7 D6 vs 5: verified"), std::string::npos) << m_out;
    const std::string fetchedOutput = m_out;

    // Saved as the log endpoint gives it.
    const std::string saved = m_home.file("room.json");
    const std::string text = fetchedLog(gmToken);
    m_home.write("room.json", text);
    EXPECT_EQ(roll({"--verify", saved}), 0) << m_out << m_err;
    EXPECT_EQ(roll({"--verify", link(), "--token", gmToken}), 0) << m_out << m_err;

    // A total changed.
    Json tampered = Json::parse(text);
    for (Json& item : tampered["records"]) {
        if (item["type"] == "record" && item["record"]["type"] == "roll") {
            item["record"]["result"]["totals"][0] =
                item["record"]["result"]["totals"][0].get<int>() + 1;
            break;
        }
    }
    m_home.write("room.json", tampered.dump());
    EXPECT_EQ(roll({"--verify", saved}), 1) << m_out;

    // Not a room log.
    m_home.write("room.json", R"({"hello": "world"})");
    EXPECT_EQ(roll({"--verify", saved}), 2) << m_out;

    // The roll log remembers another request than the one in the room's log.
    {
        storage::Connection c(history::logFilePath(dataFolder()), true);
        c.execute(
            "UPDATE rolls SET table_request = replace(table_request, '\"target\":5', "
            "'\"target\":4') WHERE table_request IS NOT NULL;");
    }
    EXPECT_EQ(roll({"--verify", link()}), 1) << m_out;
    EXPECT_NE(m_out.find("not my request"), std::string::npos) << m_out;
    std::printf("--verify over a real room's log:\n%s", fetchedOutput.c_str());
}

}  // namespace
