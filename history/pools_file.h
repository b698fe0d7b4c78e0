// The pools file: the saved pools as JSON, UTF-8, so that a game master can
// hand the table a file of pools:
//   {"format": "korvessan-pools", "version": 1, "pools": [
//     {"name": "Firearms", "dice": 7, "target": 4, "mode": "D6", "openTest": false}]}
// Reading is strict and all or nothing: the first fault is named, with its
// pool's position and field, and no pool is taken. A byte order mark before
// the JSON, as some editors on Windows write, is passed over. Reading takes
// time in proportion to the file's size, whatever it holds.
#pragma once

#include <string>
#include <vector>

#include "history/pool.h"

namespace history {

inline constexpr std::size_t kMaxPoolsFileBytes = 1024 * 1024;
inline constexpr std::size_t kMaxPoolsInFile = 1000;

struct PoolsFileReading {
    std::vector<Pool> pools;
    std::string refusal;  // empty when the file was read whole
};

// The pools in `text`, or the sentence naming the first fault: not JSON,
// another format or version, a missing or wrong-typed field, a value out of
// range, more than 1,000 pools, more than 1 MB.
PoolsFileReading readPoolsFile(const std::string& text);

// `pools` as a pools file, one pool a line, ended by a line break.
std::string writePoolsFile(const std::vector<Pool>& pools);

}  // namespace history
