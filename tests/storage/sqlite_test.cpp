// The SQLite wrapper: values go in and come out as they are, a transaction
// keeps nothing unless committed, and a failure says what kind it is.
#include "storage/sqlite.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "support/temp_folder.h"

namespace {

using storage::Connection;
using storage::SqliteError;
using storage::Statement;

class SqliteTest : public testing::Test {
  protected:
    testing_support::TempFolder folder;
    std::string path = folder.file("test.sqlite3");
};

TEST_F(SqliteTest, ValuesComeBackAsTheyWereBound) {
    Connection c(path, true);
    c.execute("CREATE TABLE t (i INTEGER, r REAL, s TEXT, b BLOB)");
    // The length is given because the text holds a zero byte after 29 characters, where a plain C
    // string would end.
    const std::string text("it's \"quoted\"; DROP TABLE t; \0 and on", 36);
    const std::vector<unsigned char> bytes{0, 255, 7};
    Statement insert(c, "INSERT INTO t VALUES (?, ?, ?, ?)");
    insert.bind(1, std::numeric_limits<std::int64_t>::min())
        .bind(2, -0.1)
        .bind(3, std::string_view(text))
        .bindBlob(4, bytes.data(), bytes.size())
        .run();
    // SQLite refuses new values on a statement stepped since its last reset.
    insert.reset();
    // A zero-length blob is a blob, not NULL.
    insert.bind(1, std::int64_t{1}).bind(2, 0.0).bind(3, "").bindBlob(4, nullptr, 0).run();
    EXPECT_EQ(c.changes(), 1);
    // The table has no INTEGER PRIMARY KEY, so this is the hidden rowid, 2 for the second row, not
    // the 1 just put in i.
    EXPECT_EQ(c.lastInsertId(), 2);
    insert.reset();
    insert.bind(1, std::int64_t{2}).bind(2, 0.0).bind(3, "").bindNull(4).run();

    // typeof tells a zero-length blob from NULL, and rowid order is the order of the inserts.
    Statement query(c, "SELECT i, r, s, b, typeof(b) FROM t ORDER BY rowid");
    ASSERT_TRUE(query.step());
    EXPECT_EQ(query.integer(0), std::numeric_limits<std::int64_t>::min());
    EXPECT_EQ(query.real(1), -0.1);
    EXPECT_EQ(query.text(2), text);
    EXPECT_EQ(query.blob(3), bytes);
    EXPECT_FALSE(query.isNull(3));
    ASSERT_TRUE(query.step());
    EXPECT_EQ(query.text(4), "blob");
    EXPECT_FALSE(query.isNull(3));
    ASSERT_TRUE(query.step());
    EXPECT_TRUE(query.isNull(3));
    EXPECT_FALSE(query.step());
}

TEST_F(SqliteTest, ATransactionKeepsNothingUnlessCommitted) {
    Connection c(path, true);
    c.execute("CREATE TABLE t (x)");
    {
        // Leaving the block without commit rolls the insert back.
        storage::Transaction dropped(c);
        c.execute("INSERT INTO t VALUES (1)");
    }
    {
        storage::Transaction kept(c);
        c.execute("INSERT INTO t VALUES (2)");
        kept.commit();
    }
    // group_concat joins the rows into one text, so one comparison checks both blocks: a 1 that
    // survived would stand beside the 2.
    Statement rows(c, "SELECT group_concat(x) FROM t");
    ASSERT_TRUE(rows.step());
    EXPECT_EQ(rows.text(0), "2");
}

TEST_F(SqliteTest, AFailureSaysWhetherTheFileIsDamagedOrHeld) {
    folder.write("not.sqlite3", std::string(4096, 'x'));
    try {
        // SQLite may not read the file until the first statement, so opening and query both stand
        // in the try.
        Connection c(folder.file("not.sqlite3"), false);
        c.execute("SELECT * FROM sqlite_master");
        FAIL() << "a file that is not a database was read";
    } catch (const SqliteError& error) {
        EXPECT_TRUE(error.damaged()) << error.what();
        EXPECT_FALSE(error.busy());
    }

    Connection holder(path, true);
    // No COMMIT follows, so the exclusive lock lasts as long as holder is open.
    holder.execute("CREATE TABLE t (x); BEGIN EXCLUSIVE; INSERT INTO t VALUES (1);");
    Connection other(path, false);
    // Keeps the wait for the lock short, as it is not released during the test.
    other.setBusyTimeout(10);
    try {
        other.execute("INSERT INTO t VALUES (2)");
        FAIL() << "a write went past another's exclusive lock";
    } catch (const SqliteError& error) {
        EXPECT_TRUE(error.busy()) << error.what();
        EXPECT_FALSE(error.damaged());
    }
}

// Opened to read only, a file is named to SQLite as a URI: a name holding
// what a URI gives meaning to is still that file's.
TEST_F(SqliteTest, AFileIsReadWhateverItsName) {
    // In a URI %41 stands for A, # starts a fragment and would cut the name to a A b, and mode=rwc
    // asks SQLite to write and create.
    const std::string odd = folder.file("a %41 b#c&mode=rwc.sqlite3");
    {
        // The writer closes with this block; a file opened as immutable is read without locks and
        // must not be changing.
        Connection c(odd, true);
        c.execute("CREATE TABLE t (x); INSERT INTO t VALUES (42);");
    }
    for (const Connection::Reading reading :
         {Connection::Reading::Shared, Connection::Reading::Immutable}) {
        Connection c(odd, reading);
        Statement query(c, "SELECT x FROM t");
        ASSERT_TRUE(query.step());
        EXPECT_EQ(query.integer(0), 42);
        EXPECT_THROW(c.execute("INSERT INTO t VALUES (1)"), SqliteError) << "read only";
    }
}

}  // namespace
