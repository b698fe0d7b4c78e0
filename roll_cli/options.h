// korvessan-roll's command line: every option declared once (options.cpp),
// which gives the parsing, --help and the bash completion file alike.
//
// Parsing is strict: an unknown option, a flag given a value, a missing or
// malformed value and a wrong number of operands are each refused with one
// sentence. Values are checked as they are read; what they mean is run()'s.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace roll_cli {

struct Options {
    bool d8 = false;
    bool openTest = false;
    bool synopsis = true;
    bool json = false;
    bool odds = false;
    bool help = false;
    bool version = false;
    std::optional<std::string> settingsFile;
    std::optional<bool> allowSuccess;
    std::optional<std::int16_t> overNum;
    long repeat = 1;
    bool repeatGiven = false;
    // The roll log: --log (with --label), --luck, --history [N] (--csv).
    bool log = false;
    std::optional<std::string> label;
    bool luck = false;
    std::optional<int> history;
    bool csv = false;
    // Saved pools: --pool NAME rolls one; --pools lists them; the others
    // change them.
    std::optional<std::string> pool;
    bool pools = false;
    std::optional<std::string> savePool;
    std::optional<std::string> deletePool;
    std::optional<std::string> importPools;
    std::optional<std::string> exportPools;
    // Planning: the fewest dice for at least --need K successes (or highest
    // total, with --open-test) with a chance of at least --chance P.
    std::optional<int> need;
    std::optional<double> chance;
    // The operands, DICE and TARGET, once checked.
    std::int16_t dice = 0;
    double target = 0;
};

// Reads `args` (without the program's name) into `options`. Returns the
// refusal sentence (without the program's name or a line end), or empty.
std::string parseArguments(const std::vector<std::string>& args, Options& options);

// The --help text, lines ended by "\n".
std::string helpText();

// A bash completion script for every option, with file names completed
// after the options that take a FILE.
std::string bashCompletion();

// An argument as a refusal shows it: quoted, control characters escaped (a
// line break or a terminal escape must not reach the terminal), and cut
// when long.
std::string shownQuoted(const std::string& arg);

}  // namespace roll_cli
