// The files beside a database: a rename that never replaces, a damaged file
// set aside under a name of its own with its journals, and the lock file's
// shared and exclusive holds.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "storage/lock_file.h"
#include "storage/rename_file.h"
#include "storage/set_aside.h"
#include "support/temp_folder.h"

namespace {

using testing_support::TempFolder;

TEST(RenameWithoutReplacing, RefusesATakenNameAndKeepsBothFiles) {
    TempFolder folder;
    folder.write("from", "moved");
    folder.write("taken", "kept");
    EXPECT_EQ(storage::renameWithoutReplacing(folder.file("from"), folder.file("taken")),
              std::errc::file_exists);
    EXPECT_EQ(folder.read("from"), "moved");
    EXPECT_EQ(folder.read("taken"), "kept");
    EXPECT_FALSE(storage::renameWithoutReplacing(folder.file("from"), folder.file("free")));
    EXPECT_EQ(folder.read("free"), "moved");
    EXPECT_FALSE(std::filesystem::exists(folder.file("from")));
}

// Two damages within one second: the second takes "-2", and each file's
// journal goes with it.
TEST(SetAsideDamaged, TakesANameOfItsOwnWithItsJournals) {
    TempFolder folder;
    const std::string path = folder.file("table.sqlite3");
    const std::int64_t second = 1'797'541'445;
    std::string first;
    for (const char* bytes : {"first", "second"}) {
        folder.write("table.sqlite3", bytes);
        folder.write("table.sqlite3-wal", std::string(bytes) + " wal");
        const std::string aside = storage::setAsideDamaged(path, second);
        EXPECT_EQ(aside.rfind(path + ".damaged-", 0), 0u) << aside;
        EXPECT_EQ(TempFolder::readFile(aside), bytes);
        EXPECT_EQ(TempFolder::readFile(aside + "-wal"), std::string(bytes) + " wal");
        EXPECT_FALSE(std::filesystem::exists(path));
        EXPECT_FALSE(std::filesystem::exists(path + "-wal"));
        if (first.empty()) {
            first = aside;
        } else {
            EXPECT_EQ(aside, first + "-2");
        }
    }
}

// flock() and LockFileEx() both hold against another holder in the same
// process.
TEST(LockFile, AnExclusiveHoldWaitsForEveryOtherHolder) {
    TempFolder folder;
    const std::string path = folder.file("table.sqlite3.lock");
    storage::LockFile writer(path);
    ASSERT_TRUE(writer.opened()) << writer.error();
    {
        storage::LockFile reader(path);
        storage::LockFile another(path);
        ASSERT_TRUE(reader.tryLock(storage::LockFile::Kind::Shared));
        EXPECT_TRUE(another.tryLock(storage::LockFile::Kind::Shared));
        EXPECT_FALSE(writer.tryLock(storage::LockFile::Kind::Exclusive));
    }
    EXPECT_TRUE(writer.tryLock(storage::LockFile::Kind::Exclusive));
    storage::LockFile late(path);
    EXPECT_FALSE(late.tryLock(storage::LockFile::Kind::Shared));
}

TEST(LockFile, SaysWhyWhereItCannotBeMade) {
    TempFolder folder;
    storage::LockFile lock(folder.file("no/such/folder/table.sqlite3.lock"));
    EXPECT_FALSE(lock.opened());
    EXPECT_NE(lock.error(), "");
}

}  // namespace
