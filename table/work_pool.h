// The workers that roll: a roll's dice and its exact luck can take a while
// for a large pool, so they are worked out here and never on the threads
// that serve the connections. The queue is bounded: past kMaxQueuedRolls a
// job is refused, and its sender told the table is busy.
#pragma once

#include <atomic>
#include <boost/asio/thread_pool.hpp>
#include <cstddef>
#include <functional>

namespace table {

class WorkPool {
  public:
    WorkPool(int threads, std::size_t maxQueued);
    ~WorkPool();
    WorkPool(const WorkPool&) = delete;
    WorkPool& operator=(const WorkPool&) = delete;

    // False when the queue is full; the job is then not run.
    bool submit(std::function<void()> job);
    // Runs every job queued and stops the threads.
    void join();

  private:
    boost::asio::thread_pool m_pool;
    std::size_t m_maxQueued;
    std::atomic<std::size_t> m_queued{0};
};

}  // namespace table
