/*
 * The log is asked for its newest id at most once, until restart() asks again and moves the start.
 */
#include "log_window/roll_session.h"

#include "history/roll_log.h"

namespace log_window {

void RollSession::fixStart() {
    if (!m_startsAfter) m_startsAfter = m_log.newestId();
}

std::int64_t RollSession::startsAfter() {
    fixStart();
    return *m_startsAfter;
}

void RollSession::restart() { m_startsAfter = m_log.newestId(); }

}  // namespace log_window
