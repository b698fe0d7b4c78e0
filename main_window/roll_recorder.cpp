/*
 * Completes a roll with its luck and variance and appends it to the log, after fixing the
 * session's start.
 */
#include "main_window/roll_recorder.h"

#include <utility>

#include "history/roll_log.h"
#include "history/roll_record.h"
#include "log_window/roll_session.h"

namespace main_window {

RollRecorder::RollRecorder(history::RollLog& log, log_window::RollSession& session,
                           PoolLuckOf poolLuckOf)
    : m_log(log), m_session(session), m_poolLuckOf(std::move(poolLuckOf)) {}

bool RollRecorder::record(history::RollRecord roll) {
    if (!m_log.keepLog()) return false;
    m_session.fixStart();
    if (!m_last || !(m_last->request == roll.request) || m_last->openTest != roll.openTest) {
        m_last = LastPool{roll.request, roll.openTest, m_poolLuckOf(roll.request, roll.openTest)};
    }
    // A pool that has no distribution is remembered as well, so it is not worked out again for
    // each roll; its rolls get a default RollLuck.
    const engine::RollLuck luck =
        m_last->luck ? m_last->luck->luckOf(roll.result) : engine::RollLuck{};
    roll.luck = luck.luck;
    roll.luckVariance = luck.variance;
    m_log.append(roll);
    return true;
}

}  // namespace main_window
