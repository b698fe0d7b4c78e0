// The pools file: the saved pools as JSON, UTF-8, so that a game master can
// hand the table a file of pools:
//   {"format": "korvessan-pools", "version": 1, "pools": [
//     {"name": "Firearms", "dice": 7, "target": 4, "mode": "D6", "openTest": false}]}
// Reading is strict and all or nothing: the first fault is named, with its
// pool's position and field, and no pool is taken. A byte order mark before
// the JSON, as some editors on Windows write, is passed over; a member given
// twice counts as the last. Reading takes time in proportion to the file's
// size, whatever it holds.
#pragma once

#include <filesystem>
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

// The pools in `text`, or the sentence naming the first fault: not JSON
// (nested more than 32 deep included), another format or version, a missing
// or wrong-typed field, a value out of range, a name the name rule refuses,
// more than 1,000 pools, more than 1 MB.
PoolsFileReading readPoolsFile(const std::string& text);

// A pools file on disk, as Import (the pools dialog) and korvessan-roll
// --import-pools read it: no more of it than one byte past the largest
// pools file.
struct PoolsFileLoad {
    // Why the file could not be read, in the system's words ("No such file
    // or directory"); empty when it was, and `reading` holds what it gave.
    std::string readError;
    PoolsFileReading reading;
};
PoolsFileLoad loadPoolsFile(const std::filesystem::path& path);

// `pools` as a pools file, one pool a line, ended by a line break.
std::string writePoolsFile(const std::vector<Pool>& pools);

}  // namespace history
