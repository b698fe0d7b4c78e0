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

// The first fault of a pools file, told apart so that each program words
// it in its own language; poolsFileRefusalText() gives the English words.
struct PoolsFileRefusal {
    enum class Kind {
        None,          // read whole
        TooLarge,      // more than 1 MB
        NotJson,       // at `line`, `column`: the JSON reader's own words in `detail`
        TooDeep,       // at `line`, `column`: nested more than 32 deep
        NotPoolsFile,  // its "format" is not "korvessan-pools"
        NewVersion,    // a version this program does not know
        NoPoolsList,   // no "pools" list
        TooManyPools,  // `count` pools, more than 1,000
        NotAnObject,   // pool `position` is not an object
        NoField,       // pool `position` has no `field`
        WrongField,    // pool `position`'s `field` has the wrong type or value
        OutOfRange,    // pool `position`'s `field` ("dice", "target") is past 16 bits
        BadName,       // pool `position`'s name, refused by the name rule: `name`
    };
    Kind kind = Kind::None;
    int line = 0;    // counted from 1, after a byte order mark
    int column = 0;  // in bytes, counted from 1
    std::string detail{};
    std::size_t count = 0;
    std::size_t position = 0;  // counted from 1
    std::string field{};       // "name", "dice", "target", "mode" or "openTest"
    TextRefusal name{};
    explicit operator bool() const { return kind != Kind::None; }
    friend bool operator==(const PoolsFileRefusal&, const PoolsFileRefusal&) = default;
};

// The refusal in one English sentence, as korvessan-roll says it; empty
// for Kind::None.
std::string poolsFileRefusalText(const PoolsFileRefusal& refusal);

struct PoolsFileReading {
    std::vector<Pool> pools;
    PoolsFileRefusal refusal;  // Kind::None when the file was read whole
};

// The pools in `text`, or the first fault: not JSON (nested more than 32
// deep included), another format or version, a missing or wrong-typed
// field, a value out of range, a name the name rule refuses, more than
// 1,000 pools, more than 1 MB.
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
