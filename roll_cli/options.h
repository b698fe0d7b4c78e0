// korvessan-roll's command line: every option declared once (options.cpp),
// which gives the parsing, --help and the bash completion file alike.
//
// Parsing is strict: an unknown option, a flag given a value, a missing or
// malformed value, a wrong number of operands, two commands at once and an
// option that does nothing with the command given are each refused with one
// sentence. Values are checked as they are read; what they mean is the
// commands'.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace roll_cli {

// What korvessan-roll does, one at a time: a roll when no option names
// another command. When two are given, the refusal names them in this
// order.
enum class Command : std::uint8_t {
    Roll,
    History,      // --history [N]
    ListPools,    // --pools
    SavePool,     // --save-pool NAME
    DeletePool,   // --delete-pool NAME
    ImportPools,  // --import-pools FILE
    ExportPools,  // --export-pools FILE
    Odds,         // --odds
    Plan,         // --need K --chance P
    TableRoll,    // --table URL: a roll at a shared table
    Verify,       // --verify FILE|URL: a room's log checked
};

struct Options {
    Command command = Command::Roll;
    bool help = false;
    bool version = false;

    // The pool: DICE and TARGET (TARGET alone for a plan), or the saved
    // pool --pool rolls in their place.
    std::int16_t dice = 0;
    double target = 0;
    bool d8 = false;
    bool openTest = false;
    std::optional<std::string> savedPoolToRoll;

    // The success rule where it is not the settings file's.
    std::optional<std::string> settingsFile;
    std::optional<bool> allowSuccess;
    std::optional<std::int16_t> overNum;

    // What a roll prints and keeps.
    bool synopsis = true;
    bool json = false;
    long repeat = 1;
    bool log = false;
    std::optional<std::string> label;
    bool luck = false;
    bool faces = false;

    // --history: how many of the newest rolls, or every roll as CSV.
    int historyCount = 20;
    bool csv = false;

    // The saved pool --save-pool or --delete-pool names, and the pools
    // file --import-pools reads or --export-pools writes.
    std::string poolName;
    std::string poolsFile;

    // The plan: the fewest dice for at least `need` successes (or highest
    // total, with --open-test) with a chance of at least `chance`.
    std::optional<int> need;
    std::optional<double> chance;

    // The shared table: the room's link --table rolls at, the player's name
    // and who sees the roll; the room log --verify checks (a file or a
    // room's link) and the token it is fetched with.
    std::string tableLink;
    std::optional<std::string> playerName;
    std::string visibility = "public";
    std::string verifySource;
    std::optional<std::string> token;
};

// Reads `args` (without the program's name) into `options`. Returns the
// refusal sentence (without the program's name or a line end), or empty.
std::string parseArguments(const std::vector<std::string>& args, Options& options);

// The --help text, lines ended by "\n".
std::string helpText();

// A bash completion script for every option, with file names completed
// after the options that take a FILE.
std::string bashCompletion();

// Every name of every option ("-h", "--help", ...), as declared.
std::vector<std::string> optionNames();

// An argument as a refusal shows it: quoted, control characters escaped (a
// line break or a terminal escape must not reach the terminal), and cut
// when long.
std::string shownQuoted(const std::string& arg);

}  // namespace roll_cli
