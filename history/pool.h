// A saved pool: a name and the four things a roll of it needs, the dice
// count and target number within the entry boxes' own bounds.
#pragma once

#include <cstdint>
#include <string>

#include "engine/roll.h"
#include "history/roll_record.h"

namespace history {

struct Pool {
    std::int64_t id = 0;  // given by the store
    std::string name;     // UTF-8, 1 to 60 characters, no line break or control
    std::int16_t dice = 1;
    std::int16_t target = 4;
    engine::DieMode mode = engine::DieMode::D6;
    bool openTest = false;
    friend bool operator==(const Pool& a, const Pool& b) {
        return a.name == b.name && a.dice == b.dice && a.target == b.target && a.mode == b.mode &&
               a.openTest == b.openTest;
    }
};

inline constexpr std::size_t kMaxPoolNameCharacters = 60;

// `name` without the blanks around it.
std::string trimmedPoolName(const std::string& name);

// Why `name` (already trimmed) cannot name a pool, or Kind::None when it
// can: empty, not UTF-8, holding a line break (Unicode's line and paragraph
// separators included) or another control character (C0, DEL, C1), or
// longer than 60 characters. The one rule for the dialog, korvessan-roll
// and the pools file alike.
TextRefusal poolNameFault(const std::string& name);
// The same in one English sentence ("A pool's name cannot hold a line
// break."), or empty.
std::string poolNameRefusal(const std::string& name);
std::string poolNameRefusalText(const TextRefusal& refusal);

// The roll a pool makes with the given settings.
engine::RollRequest poolRequest(const Pool& pool, bool allowSuccess, std::int16_t overNum);

}  // namespace history
