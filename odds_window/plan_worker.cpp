/*
 * Runs one thread that sleeps until a plan or rows are wanted, works on copies of the query and
 * the table, and posts each result to the thread this object lives in. The mutex guards what both
 * threads touch. Each result carries the generation it was started for, which is compared only on
 * delivery.
 */
#include "odds_window/plan_worker.h"

namespace odds_window {

// The thread starts running here, so m_thread has to stay the last member: run uses the others at
// once.
PlanWorker::PlanWorker(QObject* parent) : QObject(parent), m_thread([this] { run(); }) {}

PlanWorker::~PlanWorker() {
    {
        const std::lock_guard lock(m_mutex);
        m_stopping = true;
    }
    m_wake.notify_one();
    // Joined before the object goes: nothing can be posted to it after, and
    // what was posted before is dropped with it.
    m_thread.join();
}

void PlanWorker::setPlan(const PlanQuery& query, const PlanTable& table) {
    {
        const std::lock_guard lock(m_mutex);
        ++m_generation;
        m_shownGeneration = m_generation;
        m_query = query;
        m_table = table;
        m_fewestWanted = true;
        m_wanted.clear();
    }
    m_wake.notify_one();
}

void PlanWorker::want(const std::vector<int>& firstRows) {
    {
        const std::lock_guard lock(m_mutex);
        m_wanted.assign(firstRows.begin(), firstRows.end());
    }
    m_wake.notify_one();
}

template <typename Deliver>
void PlanWorker::post(std::uint64_t generation, Deliver deliver) {
    QMetaObject::invokeMethod(
        this,
        [this, generation, deliver = std::move(deliver)] {
            // Read without the lock, as setPlan changes it on this same thread.
            if (generation == m_shownGeneration) deliver();
        },
        Qt::QueuedConnection);
}

void PlanWorker::run() {
    for (;;) {
        std::unique_lock lock(m_mutex);
        m_wake.wait(lock, [this] { return m_stopping || m_fewestWanted || !m_wanted.empty(); });
        if (m_stopping) return;
        const std::uint64_t generation = m_generation;
        const PlanQuery query = m_query;
        if (m_fewestWanted) {
            m_fewestWanted = false;
            // Unlocked before the long work, so that setPlan and want do not wait for it.
            lock.unlock();
            const engine::FewestDice fewest = fewestDiceFor(query);
            post(generation, [this, fewest] { emit fewestDiceReady(fewest); });
            continue;
        }
        const int first = m_wanted.front();
        m_wanted.pop_front();
        const PlanTable table = m_table;
        lock.unlock();
        auto chances = planChances(query, table, first, first + kRowsPerBlock - 1);
        post(generation,
             [this, first, chances = std::move(chances)] { emit rowsReady(first, chances); });
    }
}

}  // namespace odds_window
