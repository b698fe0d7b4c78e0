#include "history/pool.h"

#include "base/ascii.h"
#include "history/roll_record.h"

namespace history {

std::string trimmedPoolName(const std::string& name) {
    return std::string(base::trim(name, " \t"));
}

std::string poolNameRefusal(const std::string& name) {
    if (name.empty()) return "A pool needs a name.";
    if (name.find_first_of("\r\n") != std::string::npos) {
        return "A pool's name cannot hold a line break.";
    }
    std::size_t characters = 0;
    for (unsigned char c : name) characters += (c & 0xC0) != 0x80;
    if (characters > kMaxPoolNameCharacters) {
        return "A pool's name can be at most " + std::to_string(kMaxPoolNameCharacters) +
               " characters long; this one has " + std::to_string(characters) + ".";
    }
    return {};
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
