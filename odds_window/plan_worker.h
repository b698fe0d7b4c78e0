// Works the plan out away from the window's thread, so that no pool and no
// goal can keep the window waiting: the fewest dice first, then the blocks
// of rows the table shows, in the order they are wanted. The Plan tab hands
// it a new plan whenever the inputs or the goal change, which drops what was
// queued for the old one; results come back on the window's thread as
// signals, and a result of an old plan never arrives.
#pragma once

#include <QObject>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <mutex>
#include <thread>
#include <vector>

#include "odds_window/plan_view.h"

namespace odds_window {

class PlanWorker final : public QObject {
    Q_OBJECT

  public:
    // Rows are worked out this many at a time.
    static constexpr int kRowsPerBlock = 32;

    explicit PlanWorker(QObject* parent = nullptr);
    ~PlanWorker() override;
    PlanWorker(const PlanWorker&) = delete;
    PlanWorker& operator=(const PlanWorker&) = delete;

    // A new plan: its fewest dice are worked out next.
    void setPlan(const PlanQuery& query, const PlanTable& table);
    // The blocks of rows (by their first row, a multiple of kRowsPerBlock)
    // wanted now, first first; replaces what was wanted before.
    void want(const std::vector<int>& firstRows);

  signals:
    void fewestDiceReady(const engine::FewestDice& fewest);
    // The cells of rows firstRow.. ([row - firstRow][column]).
    void rowsReady(int firstRow, const odds_window::PlanRows& cells);

  private:
    void run();
    // Runs `deliver` on the window's thread, unless the plan changed.
    template <typename Deliver>
    void post(std::uint64_t generation, Deliver deliver);

    std::mutex m_mutex;
    std::condition_variable m_wake;
    bool m_stopping = false;
    std::uint64_t m_generation = 0;  // of the plan below
    PlanQuery m_query;
    PlanTable m_table;
    bool m_fewestWanted = false;
    std::deque<int> m_wanted;
    // The newest plan as the window's thread knows it: results of older
    // ones are dropped there.
    std::uint64_t m_shownGeneration = 0;
    std::thread m_thread;
};

}  // namespace odds_window
