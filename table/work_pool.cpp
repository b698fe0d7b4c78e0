/*
 * Counts a job before posting it and uncounts it once it has run, so the limit covers running jobs
 * too.
 */
#include "table/work_pool.h"

#include <boost/asio/post.hpp>

namespace table {

WorkPool::WorkPool(int threads, std::size_t maxQueued)
    : m_pool(static_cast<std::size_t>(threads)), m_maxQueued(maxQueued) {}

WorkPool::~WorkPool() { join(); }

bool WorkPool::submit(std::function<void()> job) {
    // With a limit of 2, a third job reads 2, undoes its add and is refused.
    if (m_queued.fetch_add(1) >= m_maxQueued) {
        m_queued.fetch_sub(1);
        return false;
    }
    boost::asio::post(m_pool, [this, job = std::move(job)] {
        job();
        m_queued.fetch_sub(1);
    });
    return true;
}

void WorkPool::join() { m_pool.join(); }

}  // namespace table
