// A few connections a process shares: a thread takes one for a piece of
// work and gives it back; one that broke, or is left inside a
// transaction, is closed instead, and a new one is opened when next
// needed, so that the server rides out the database's restart.
#pragma once

#include <chrono>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "table_postgres/pq.h"

namespace table_postgres {

class ConnectionPool {
  public:
    // `prepare` readies each new connection (its prepared statements).
    ConnectionPool(std::string conninfo, int size, std::function<void(Connection&)> prepare,
                   std::chrono::milliseconds wait = std::chrono::seconds(10));

    // Runs `work` on a connection. A connection that had waited in the
    // pool may have been cut meanwhile (the database restarted): when the
    // work finds it so, it runs once more on a new connection. Throws
    // table::StoreError.
    void use(const std::function<void(Connection&)>& work);

  private:
    // A connection from the pool, or a new one; whether it had waited.
    std::pair<std::unique_ptr<Connection>, bool> take();
    void giveBack(std::unique_ptr<Connection> connection);

    std::string m_conninfo;
    int m_size;
    std::function<void(Connection&)> m_prepare;
    std::chrono::milliseconds m_wait;
    std::mutex m_mutex;
    std::condition_variable m_returned;
    std::vector<std::unique_ptr<Connection>> m_idle;
    int m_open = 0;  // idle and in use
};

}  // namespace table_postgres
