// Commits the rooms' records in groups: whatever arrives while a commit is
// at the disk waits for the next one, so that one fsync keeps many rooms'
// records instead of one. Nobody is told of a record before its group is
// committed, and a group that fails fails every job in it. A job whose
// room another server has moved on is left out of its group (stale), and
// the rest of the group is kept.
//
// A room hands in a job and hands in no other until that one is settled,
// so its records reach the store, and its people, in its own order.
#pragma once

#include <condition_variable>
#include <cstdint>
#include <functional>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

#include "table/store.h"

namespace table {

// What became of a job's change: kept (also a job with nothing to
// commit), left out because its room does not hold the seq it follows any
// more, or lost with its whole group.
enum class CommitOutcome { Committed, Stale, Failed };

class Committer {
  public:
    struct Job {
        // On the committer's thread, when the group is formed: the room's
        // records to commit (stamped now, so that they follow what it
        // committed before), or nothing.
        std::function<std::optional<RoomChange>()> gather;
        // After the group's commit, on the committer's thread.
        std::function<void(CommitOutcome outcome)> settle;
    };

    explicit Committer(Store& store);
    ~Committer();
    Committer(const Committer&) = delete;
    Committer& operator=(const Committer&) = delete;

    void submit(Job job);
    // Commits what is waiting, and whatever the settles hand in meanwhile,
    // and stops.
    void stop();

    // Groups committed or failed so far, and the changes in them.
    struct Counts {
        std::int64_t groups = 0;
        std::int64_t changes = 0;
        std::int64_t stale = 0;  // changes left out: another server had moved their room on
    };
    Counts counts();

  private:
    void run();

    Store& m_store;
    std::mutex m_mutex;
    std::condition_variable m_wake;
    std::vector<Job> m_waiting;
    bool m_stopping = false;
    Counts m_counts{};
    std::thread m_thread;  // last: it starts with everything above made
};

}  // namespace table
