// korvessan-table on PostgreSQL, as a load balancer sees it: GET /healthz
// answers 200 while the process and its database answer, 503 while the
// database is down, and 200 again once it is back, with the rooms as
// they were. The connection string, password and all, never reaches the
// log.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "postgres_cluster.h"
#include "table/table_fixture.h"

namespace table_postgres_test {
namespace {

namespace http = table_test::http;
using table_test::Json;

class HealthTest : public table_test::TableTest {};

TEST_F(HealthTest, TheHealthOfATableOnSqliteIsOk) {
    const table_test::HttpReply reply = table_test::httpRequest(port(), http::verb::get, "/healthz");
    EXPECT_EQ(reply.status, 200);
    EXPECT_EQ(reply.json(), (Json{{"status", "ok"}, {"database", "ok"}}));
    // Asked by whatever name the balancer knows the server by.
    EXPECT_EQ(table_test::httpRequest(port(), http::verb::get, "/healthz", {},
                                      {{"Host", "backend-1.internal:8470"}})
                  .status,
              200);
    EXPECT_EQ(table_test::httpRequest(port(), http::verb::post, "/healthz").status, 405);
}

class PostgresHealthTest : public table_test::TableTest {
  protected:
    std::vector<std::string> serverOptions() const override {
        return {"--database", m_uri};
    }
    void SetUp() override {
        ASSERT_TRUE(m_cluster.running()) << m_cluster.failure();
        const std::string plain = m_cluster.newDatabase();
        // The cluster trusts loopback: the password is there to be kept
        // out of the log, not to be checked.
        m_uri = "postgresql://korvessan:" + std::string(kSecret) + "@" +
                plain.substr(plain.find("127.0.0.1"));
        TableTest::SetUp();
    }
    int health() const {
        return table_test::httpRequest(port(), http::verb::get, "/healthz").status;
    }

    static constexpr const char* kSecret = "hunter2-secret";
    PostgresCluster m_cluster;
    std::string m_uri;
};

TEST_F(PostgresHealthTest, ItIsUnavailableWhileTheDatabaseIsDownAndComesBackWithIt) {
    table_test::Seated gm = openRoom();
    gm.client->send(table_test::rollRequest(3, "public", table_test::nonceFor("before")));
    const auto before = gm.client->receiveType("record");
    ASSERT_TRUE(before);
    EXPECT_EQ((*before)["record"]["seq"], 2);
    EXPECT_EQ(health(), 200);

    m_cluster.stop();
    const table_test::HttpReply down = table_test::httpRequest(port(), http::verb::get, "/healthz");
    EXPECT_EQ(down.status, 503);
    EXPECT_EQ(down.json(), (Json{{"status", "unavailable"}, {"database", "unreachable"}}));
    EXPECT_EQ(table_test::httpRequest(port(), http::verb::post, "/api/rooms",
                                      Json{{"name", "Later"}}.dump())
                  .status,
              503);

    m_cluster.start();
    ASSERT_TRUE(m_cluster.running()) << m_cluster.failure();
    EXPECT_EQ(health(), 200);
    gm.client->send(table_test::rollRequest(3, "public", table_test::nonceFor("after")));
    const auto after = gm.client->receiveType("record");
    ASSERT_TRUE(after);
    EXPECT_EQ((*after)["record"]["seq"], 3);

    const std::string log = server().errors();
    EXPECT_EQ(log.find(kSecret), std::string::npos) << log;
    EXPECT_NE(log.find("rooms in PostgreSQL database test_1 on 127.0.0.1:"), std::string::npos)
        << log;
}

TEST_F(PostgresHealthTest, ARoomIsServedAgainByTheNextServerOnTheSameDatabase) {
    std::string code;
    table_test::Seated gm = openRoom(&code);
    gm.client->send(table_test::rollRequest(2, "public", table_test::nonceFor("first")));
    const auto first = gm.client->receiveType("record");
    ASSERT_TRUE(first);
    // A crash, and the next start finds the room in the database alone:
    // the data folder never held one.
    server().stop(SIGKILL);
    server().restart();
    ASSERT_TRUE(server().running()) << server().errors();
    table_test::Seated back = seat(code, "Gamemaster", gm.token, 0);
    const std::vector<Json> records = catchUp(*back.client);
    ASSERT_EQ(records.size(), 2U);
    EXPECT_EQ(records[1], *first);
    EXPECT_FALSE(std::filesystem::exists(m_data.path() + "/table.sqlite3"));
}

}  // namespace
}  // namespace table_postgres_test
