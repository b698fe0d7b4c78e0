// The group commit: what arrives while a commit is at the disk goes into
// the next one, all together; a failed commit fails its whole group and
// the next goes on; a room another server moved on is left out of its
// group alone; a job with nothing to commit costs no commit.
#include "table/committer.h"

#include <gtest/gtest.h>

#include <condition_variable>
#include <mutex>
#include <string>
#include <vector>

namespace table {
namespace {

// Keeps the rooms of each group; the first commit waits to be let go, and
// the commit numbered `failing` fails.
class GroupStore final : public Store {
  public:
    // The overrides from here to where() keep nothing and give fixed answers; the tests look at
    // what appendMany does.
    bool createRoom(const RoomState&, const StoredPlayer&, const StoredRecord&) override {
        return false;
    }
    std::optional<LoadedRoom> loadRoom(const std::string&) override { return std::nullopt; }
    SeatOutcome seatPlayer(const std::string&, const std::string&,
                           const table_core::Digest&) override {
        return {};
    }
    bool nameGameMaster(const std::string&, const std::string&) override { return false; }
    void lockRoom(const std::string&) override {}
    std::optional<StoredRecord> findRoll(const std::string&, std::int64_t,
                                         const std::string&) override {
        return std::nullopt;
    }
    std::vector<StoredRecord> records(const std::string&, std::int64_t, std::int64_t) override {
        return {};
    }
    std::vector<std::pair<std::string, std::int64_t>> lastSeqs(
        const std::vector<std::string>&) override {
        return {};
    }
    std::vector<std::string> dueRooms(std::int64_t, std::int64_t) override { return {}; }
    void deleteRoom(const std::string&) override {}
    bool holdLease(const std::string&, const std::string&, std::int64_t, std::int64_t) override {
        return true;
    }
    bool shared() const override { return false; }
    void check() override {}
    std::string where() const override { return "memory"; }

    // A room named "moved on" has moved on in the store: left out.
    std::vector<bool> appendMany(const std::vector<RoomChange>& changes) override {
        // Held for the whole call except while waiting below, where the wait releases it so that
        // waitForGroups and letGo can get in.
        std::unique_lock lock(m_mutex);
        std::vector<std::string> rooms;
        std::vector<bool> kept;
        for (const RoomChange& change : changes) {
            rooms.push_back(change.after.code);
            // One answer per change, in the same order: B, "moved on", C gives true, false, true.
            kept.push_back(change.after.code != "moved on");
        }
        // Recorded before the wait, so a test can see that a commit has begun while it is still
        // held here. A group that then fails stays in the list too.
        groups.push_back(rooms);
        // The two kinds of waiter share one condition variable but wait for different things, so
        // every waiter is woken to check its own condition.
        m_changed.notify_all();
        m_changed.wait(lock, [this] { return m_letGo; });
        // The group was added above, so the size is this commit's own number, counted from 1.
        if (static_cast<int>(groups.size()) == failing) throw StoreError("disk full");
        return kept;
    }

    // Returns once the commit numbered `count` has begun, not when it has ended. Jobs submitted
    // after that are too late for its group.
    void waitForGroups(std::size_t count) {
        std::unique_lock lock(m_mutex);
        m_changed.wait(lock, [&] { return groups.size() >= count; });
    }
    // Stays in force: later commits pass without waiting, and a call made before the first commit
    // is not lost.
    void letGo() {
        const std::lock_guard lock(m_mutex);
        m_letGo = true;
        m_changed.notify_all();
    }

    // The tests read this without the mutex, which is why they do so after the committer has
    // stopped.
    std::vector<std::vector<std::string>> groups;
    // Set before the first commit. 0 fails none, since the list holds at least one group when it
    // is compared.
    int failing = 0;

  private:
    std::mutex m_mutex;
    std::condition_variable m_changed;
    bool m_letGo = false;
};

// Settles, in the order they came, as "ROOM ok", "ROOM stale" or "ROOM
// failed".
struct Outcomes {
    // The job's settle keeps a pointer to this object, so the tests declare Outcomes before the
    // Committer and it is destroyed after it.
    Committer::Job job(const std::string& room, bool hasRecords = true) {
        return {[room, hasRecords]() -> std::optional<RoomChange> {
                    RoomChange change{.after = {.code = room}};
                    // One default record is enough to give the job something to commit; without it
                    // the change names a room but adds nothing.
                    if (hasRecords) change.records.emplace_back();
                    return change;
                },
                [this, room](CommitOutcome outcome) {
                    const std::lock_guard lock(mutex);
                    settled.push_back(room + (outcome == CommitOutcome::Committed ? " ok"
                                              : outcome == CommitOutcome::Stale   ? " stale"
                                                                                  : " failed"));
                }};
    }
    std::mutex mutex;
    std::vector<std::string> settled;
};

using Groups = std::vector<std::vector<std::string>>;

TEST(CommitterTest, WhatArrivesDuringACommitGoesIntoTheNextOneTogether) {
    GroupStore store;
    Outcomes outcomes;
    Committer committer(store);
    committer.submit(outcomes.job("A"));
    // Makes sure A is alone in the first group and held there before the others are submitted.
    store.waitForGroups(1);
    for (const char* room : {"B", "C", "D"}) committer.submit(outcomes.job(room));
    // Has no records, so it is missing from the groups below, yet it is still settled as ok, in
    // its turn after D.
    committer.submit(outcomes.job("quiet", false));
    store.letGo();
    committer.stop();
    EXPECT_EQ(store.groups, (Groups{{"A"}, {"B", "C", "D"}}));
    EXPECT_EQ(outcomes.settled,
              (std::vector<std::string>{"A ok", "B ok", "C ok", "D ok", "quiet ok"}));
    // A alone, then B, C and D: two groups and 1 + 3 = 4 changes, with the quiet job in neither
    // count.
    EXPECT_EQ(committer.counts().groups, 2);
    EXPECT_EQ(committer.counts().changes, 4);
}

TEST(CommitterTest, AFailedCommitFailsItsWholeGroupAndTheNextGoesOn) {
    GroupStore store;
    store.failing = 2;
    Outcomes outcomes;
    Committer committer(store);
    committer.submit(outcomes.job("A"));
    store.waitForGroups(1);
    committer.submit(outcomes.job("B"));
    committer.submit(outcomes.job("C"));
    store.letGo();
    // D must wait until the second commit has begun; submitted sooner, it could join B and C and
    // fail with them.
    store.waitForGroups(2);
    committer.submit(outcomes.job("D"));
    committer.stop();
    EXPECT_EQ(store.groups, (Groups{{"A"}, {"B", "C"}, {"D"}}));
    EXPECT_EQ(outcomes.settled, (std::vector<std::string>{"A ok", "B failed", "C failed", "D ok"}));
}

TEST(CommitterTest, ARoomAnotherServerMovedOnIsLeftOutAndTheRestOfItsGroupKept) {
    GroupStore store;
    Outcomes outcomes;
    Committer committer(store);
    committer.submit(outcomes.job("A"));
    store.waitForGroups(1);
    for (const char* room : {"B", "moved on", "C"}) committer.submit(outcomes.job(room));
    store.letGo();
    committer.stop();
    EXPECT_EQ(store.groups, (Groups{{"A"}, {"B", "moved on", "C"}}));
    EXPECT_EQ(outcomes.settled,
              (std::vector<std::string>{"A ok", "B ok", "moved on stale", "C ok"}));
}

TEST(CommitterTest, AJobHandedInBySettleIsCommittedBeforeItStops) {
    GroupStore store;
    // No commit needs holding here, so the store is opened before there is a committer.
    store.letGo();
    Outcomes outcomes;
    Committer committer(store);
    Committer::Job first = outcomes.job("A");
    // Replaces the recording settle, so A's outcome is not noted; the groups alone show that both
    // jobs were committed.
    first.settle = [&](CommitOutcome) { committer.submit(outcomes.job("A again")); };
    committer.submit(first);
    // May be called before A has settled, and so before the second job exists; that job must be
    // committed all the same.
    committer.stop();
    EXPECT_EQ(store.groups, (Groups{{"A"}, {"A again"}}));
}

}  // namespace
}  // namespace table
