#include "history/pool.h"

#include "base/ascii.h"
#include "history/roll_record.h"

namespace history {

std::string trimmedPoolName(const std::string& name) {
    return std::string(base::trim(name, " \t"));
}

std::string poolNameRefusal(const std::string& name) {
    if (name.empty()) return "A pool needs a name.";
    return oneLineRefusal(name, "A pool's name", kMaxPoolNameCharacters);
}

engine::RollRequest poolRequest(const Pool& pool, bool allowSuccess, std::int16_t overNum) {
    return {.diceCount = pool.dice,
            .targetNumber = static_cast<double>(pool.target),
            .mode = pool.mode,
            .allowSuccess = allowSuccess,
            .overNum = overNum};
}

std::string proposedPoolName(const Pool& pool) {
    return poolText(poolRequest(pool, false, 6), pool.openTest);
}

}  // namespace history
