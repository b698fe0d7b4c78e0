/*
 * Producers append jobs to a queue under the mutex, and one worker thread takes the whole queue as
 * a group. For each group it gathers the changes, hands them to the store in one call, then
 * settles the jobs in the order they came. The mutex guards only the queue, the stop flag and the
 * counts, so submitters do not wait for the disk.
 */
#include "table/committer.h"

#include <algorithm>

namespace table {

Committer::Committer(Store& store) : m_store(store), m_thread([this] { run(); }) {}

Committer::~Committer() { stop(); }

void Committer::submit(Job job) {
    {
        const std::lock_guard lock(m_mutex);
        m_waiting.push_back(std::move(job));
    }
    m_wake.notify_one();
}

// A second call, such as the destructor's after an explicit stop, finds the thread already joined
// and does nothing more.
void Committer::stop() {
    {
        const std::lock_guard lock(m_mutex);
        m_stopping = true;
    }
    m_wake.notify_one();
    if (m_thread.joinable()) m_thread.join();
}

Committer::Counts Committer::counts() {
    const std::lock_guard lock(m_mutex);
    return m_counts;
}

void Committer::run() {
    for (;;) {
        std::vector<Job> group;
        {
            std::unique_lock lock(m_mutex);
            m_wake.wait(lock, [this] { return !m_waiting.empty() || m_stopping; });
            // Tests the queue, not the flag: after a stop the loop goes on until no job is left.
            if (m_waiting.empty()) return;
            group.swap(m_waiting);
        }
        std::vector<RoomChange> changes;
        // With three jobs, the second having nothing to commit, this holds 0, none, 1; kept =
        // {true, false} then makes the third job stale.
        std::vector<std::optional<std::size_t>> changeOf;  // each job's change, if any
        changes.reserve(group.size());
        changeOf.reserve(group.size());
        for (const Job& job : group) {
            auto change = job.gather();
            if (change && !change->records.empty()) {
                changeOf.emplace_back(changes.size());
                changes.push_back(std::move(*change));
            } else {
                changeOf.emplace_back();
            }
        }
        std::vector<bool> kept;
        bool failed = false;
        if (!changes.empty()) {
            try {
                kept = m_store.appendMany(changes);
            } catch (const StoreError&) {
                failed = true;
            }
            const std::lock_guard lock(m_mutex);
            ++m_counts.groups;
            m_counts.changes += static_cast<std::int64_t>(changes.size());
            if (!failed) m_counts.stale += std::count(kept.begin(), kept.end(), false);
        }
        for (std::size_t i = 0; i < group.size(); ++i) {
            CommitOutcome outcome = CommitOutcome::Committed;
            if (changeOf[i]) {
                // A failure is tested first because kept is empty then and must not be indexed.
                outcome = failed               ? CommitOutcome::Failed
                          : kept[*changeOf[i]] ? CommitOutcome::Committed
                                               : CommitOutcome::Stale;
            }
            // Runs without the mutex, so a settle may submit the next job.
            group[i].settle(outcome);
        }
    }
}

}  // namespace table
