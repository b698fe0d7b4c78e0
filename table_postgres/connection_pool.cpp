/*
 * Shares up to a fixed number of database connections between threads. use() takes an idle
 * connection or opens one, runs the work on it, and gives it back whether the work returns or
 * throws. m_mutex guards the idle list and m_open, which also counts connections still being
 * opened; m_returned wakes one waiting thread when a connection or a place comes free.
 */
#include "table_postgres/connection_pool.h"

#include "table/store.h"

namespace table_postgres {

ConnectionPool::ConnectionPool(std::string conninfo, int size,
                               std::function<void(Connection&)> prepare,
                               std::chrono::milliseconds wait)
    : m_conninfo(std::move(conninfo)), m_size(size), m_prepare(std::move(prepare)), m_wait(wait) {}

std::pair<std::unique_ptr<Connection>, bool> ConnectionPool::take() {
    {
        std::unique_lock lock(m_mutex);
        if (!m_returned.wait_for(lock, m_wait,
                                 [this] { return !m_idle.empty() || m_open < m_size; })) {
            throw table::StoreError("every connection to the database is busy");
        }
        if (!m_idle.empty()) {
            std::unique_ptr<Connection> connection = std::move(m_idle.back());
            m_idle.pop_back();
            return {std::move(connection), true};
        }
        // The place is claimed before the lock is let go, so that two threads cannot both take the
        // last one; a failed open or prepare gives it up again below.
        ++m_open;
    }
    // Opened outside the lock: a database that does not answer must not
    // hold up the threads that have a connection to give back.
    try {
        auto connection = std::make_unique<Connection>(m_conninfo);
        m_prepare(*connection);
        return {std::move(connection), false};
    } catch (...) {
        const std::lock_guard lock(m_mutex);
        --m_open;
        m_returned.notify_one();
        throw;
    }
}

void ConnectionPool::giveBack(std::unique_ptr<Connection> connection) {
    const bool keep = connection && connection->reusable();
    // Closed before the lock is taken, so that closing does not hold up other threads.
    if (!keep) connection.reset();
    const std::lock_guard lock(m_mutex);
    if (keep) {
        m_idle.push_back(std::move(connection));
    } else {
        --m_open;
    }
    m_returned.notify_one();
}

void ConnectionPool::use(const std::function<void(Connection&)>& work) {
    for (int attempt = 0;; ++attempt) {
        auto [connection, waited] = take();
        try {
            work(*connection);
        } catch (const table::StoreError&) {
            const bool cut = connection->broken();
            giveBack(std::move(connection));
            // Repeated at most once, and only when a connection that had been idle turns out
            // broken; `work` must therefore bear being started twice.
            if (cut && waited && attempt == 0) continue;
            throw;
        } catch (...) {
            giveBack(std::move(connection));
            throw;
        }
        giveBack(std::move(connection));
        return;
    }
}

}  // namespace table_postgres
