// Puts the rolls the main window shows into the roll log, each with its
// luck against its own pool (engine/luck.h). Working out a pool's
// distribution costs far more than a roll, and a player rolls the same
// pool again and again: the last pool's distribution is kept, and used
// again while the dice count, target number, mode, Open Test and settings
// stay the same.
#pragma once

#include <functional>
#include <optional>

#include "engine/luck.h"
#include "engine/roll.h"

namespace history {
class RollLog;
struct RollRecord;
}  // namespace history
namespace log_window {
class RollSession;
}

namespace main_window {

class RollRecorder {
  public:
    // How a pool's distribution is worked out: engine::PoolLuck::of, or a
    // stand-in that counts.
    using PoolLuckOf =
        std::function<std::optional<engine::PoolLuck>(const engine::RollRequest&, bool openTest)>;

    RollRecorder(history::RollLog& log, log_window::RollSession& session,
                 PoolLuckOf poolLuckOf = &engine::PoolLuck::of);

    // Appends `roll` to the log with its luck, unless the player turned
    // the log off; false then, and nothing is tried. A log that cannot be
    // written says so itself (RollLog::pausedReason) and never costs the
    // roll.
    bool record(history::RollRecord roll);

  private:
    history::RollLog& m_log;
    log_window::RollSession& m_session;
    PoolLuckOf m_poolLuckOf;
    struct LastPool {
        engine::RollRequest request;
        bool openTest = false;
        std::optional<engine::PoolLuck> luck;
    };
    std::optional<LastPool> m_last;
};

}  // namespace main_window
