#include "log_window/roll_session.h"

#include "history/roll_log.h"

namespace log_window {

std::int64_t RollSession::startsAfter() {
    if (!m_startsAfter) m_startsAfter = m_log.newestId();
    return *m_startsAfter;
}

void RollSession::restart() { m_startsAfter = m_log.newestId(); }

}  // namespace log_window
