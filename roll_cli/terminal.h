// What korvessan-roll's commands share, one level below them and the
// dispatcher (roll_cli.h), which include this and never each other: the
// environment the tool is started in, the output a command gives back, its
// refusals, and the limits of the roll log as a terminal opens it.
#pragma once

#include <string>

#include "engine/dice.h"
#include "startup/file_layer.h"
#include "startup/settings_store.h"

namespace storage {
struct DatabaseLimits;
}
namespace table_client {
class Network;
}

namespace roll_cli {

struct Environment {
    engine::UniformSource& dice;
    // Over the settings file the window program beside this tool reads;
    // loaded here, from that file or the one --settings names.
    startup::SettingsStore& settings;
    // Writes the pools file --export-pools asks for.
    startup::FileLayer& files;
    std::string workingFolder;   // makes --settings paths absolute
    std::string lineEnd = "\n";  // "\r\n" on Windows
    // The roll log's file, shared with the window program; opened only when
    // an option asks for the log.
    std::string logPath;
    // The shared table's network, where this build has one (else --table
    // and --verify URL are refused), and the folder the tables' tokens are
    // kept in.
    table_client::Network* network = nullptr;
    std::string tokenFolder{};
};

// A command's whole answer, built before anything is printed, so that a
// failure never leaves half of one.
struct Output {
    int status = 0;  // 0 done, 1 the command failed, 2 bad arguments
    std::string out;
    std::string err;
};

// `out` on standard output, status 0.
Output printed(std::string out);

// "korvessan-roll: SENTENCE" on standard error, nothing on standard output.
Output refused(int status, const std::string& sentence, const std::string& lineEnd);

// A FILE of the command line, relative to the folder the tool was started
// in.
std::string absolutePath(const std::string& file, const std::string& workingFolder);

// The roll log as a terminal opens it: a run starts quickly, so the whole
// file is not checked first (SQLite notices damage as it reads).
storage::DatabaseLimits terminalLimits();

}  // namespace roll_cli
