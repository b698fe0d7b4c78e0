// Where the server keeps its rooms: --database names PostgreSQL, and wins
// over KORVESSAN_TABLE_DATABASE; without either, the SQLite file. A value
// that is not a PostgreSQL URI is refused without being repeated, since
// it may hold a password.
#include "table/options.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "support/row_name.h"

namespace table {
namespace {

using testing_support::PrintTo;

struct DatabaseCase {
    const char* name;
    std::vector<std::string> args;
    std::string environment;
    // What counts is whether the optional holds a value: std::nullopt expects a refusal, and any
    // string, even one without characters, expects the options to be accepted with exactly that
    // database.
    std::optional<std::string> database;  // empty: refused
};

class DatabaseOptionTest : public testing::TestWithParam<DatabaseCase> {};

TEST_P(DatabaseOptionTest, TheRoomsGoWhereTheOptionOrTheEnvironmentSays) {
    const DatabaseCase& row = GetParam();
    // The environment's value is handed in as an argument, so the rows neither read nor change the
    // variables of the test process.
    const ParsedOptions parsed =
        parseOptions(row.args, {"", "/home/gm", 2, row.environment});
    if (!row.database) {
        ASSERT_FALSE(parsed.options);
        EXPECT_EQ(parsed.status, 2);
        // The refusal has to name the form that is wanted, since it does not repeat the value it
        // was given.
        EXPECT_NE(parsed.output.find("postgresql://"), std::string::npos) << parsed.output;
        // Both refused rows carry this password, one in the arguments and one in the environment,
        // so neither way in may echo it.
        EXPECT_EQ(parsed.output.find("s3cret"), std::string::npos) << parsed.output;
        // There are no options to look into after a refusal.
        return;
    }
    ASSERT_TRUE(parsed.options) << parsed.output;
    EXPECT_EQ(parsed.options->database, *row.database);
}

INSTANTIATE_TEST_SUITE_P(
    Table, DatabaseOptionTest,
    testing::Values(
        DatabaseCase{.name = "neither", .args = {}, .environment = "", .database = ""},
        DatabaseCase{.name = "the_environment",
                     .args = {},
                     .environment = "postgresql://gm@db/table",
                     .database = "postgresql://gm@db/table"},
        DatabaseCase{.name = "the_option_over_the_environment",
                     .args = {"--database", "postgres://gm@other/table"},
                     .environment = "postgresql://gm@db/table",
                     .database = "postgres://gm@other/table"},
        DatabaseCase{.name = "not_a_uri",
                     .args = {"--database", "host=db password=s3cret"},
                     .environment = "",
                     .database = std::nullopt},
        DatabaseCase{.name = "not_a_uri_in_the_environment",
                     .args = {},
                     .environment = "mysql://gm:s3cret@db/table",
                     .database = std::nullopt}),
    testing_support::RowName{});

struct BusCase {
    const char* name;
    std::vector<std::string> args;
    std::string environment;
    std::optional<std::string> bus;  // empty: refused
    const char* refusal = "";        // in the refusal's words
};

class BusOptionTest : public testing::TestWithParam<BusCase> {};

TEST_P(BusOptionTest, TheServersAreToldThroughTheBusTheOptionOrTheEnvironmentNames) {
    const BusCase& row = GetParam();
    const ParsedOptions parsed = parseOptions(row.args, {"", "/home/gm", 2, "", row.environment});
    if (!row.bus) {
        ASSERT_FALSE(parsed.options);
        EXPECT_EQ(parsed.status, 2);
        EXPECT_NE(parsed.output.find(row.refusal), std::string::npos) << parsed.output;
        EXPECT_EQ(parsed.output.find("s3cret"), std::string::npos) << parsed.output;
        return;
    }
    ASSERT_TRUE(parsed.options) << parsed.output;
    EXPECT_EQ(parsed.options->bus, *row.bus);
}

INSTANTIATE_TEST_SUITE_P(
    Table, BusOptionTest,
    testing::Values(
        BusCase{.name = "none", .args = {}, .environment = "", .bus = ""},
        BusCase{.name = "the_option",
                .args = {"--database", "postgresql://gm@db/table", "--bus", "redis://bus:6379"},
                .environment = "",
                .bus = "redis://bus:6379"},
        BusCase{.name = "the_option_over_the_environment",
                .args = {"--database", "postgresql://gm@db/table", "--bus", "redis://other"},
                .environment = "redis://bus",
                .bus = "redis://other"},
        BusCase{.name = "not_a_redis_uri",
                .args = {"--database", "postgresql://gm@db/table", "--bus",
                         "amqp://gm:s3cret@bus"},
                .environment = "",
                .bus = std::nullopt,
                .refusal = "redis://"},
        // One SQLite file is one server's: a bus would join nobody.
        BusCase{.name = "without_a_shared_database",
                .args = {"--bus", "redis://:s3cret@bus"},
                .environment = "",
                .bus = std::nullopt,
                .refusal = "--database postgresql://"},
        BusCase{.name = "in_the_environment_without_a_shared_database",
                .args = {},
                .environment = "redis://:s3cret@bus",
                .bus = std::nullopt,
                .refusal = "--database postgresql://"}),
    testing_support::RowName{});

}  // namespace
}  // namespace table
