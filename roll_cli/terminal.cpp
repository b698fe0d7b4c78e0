#include "roll_cli/terminal.h"

#include <filesystem>

#include "roll_cli/output.h"
#include "storage/database.h"

namespace roll_cli {

Output printed(std::string out) { return {.status = 0, .out = std::move(out), .err = {}}; }

Output refused(int status, const std::string& sentence, const std::string& lineEnd) {
    // A refusal often shows what it was given (a file's name, a link): a
    // line break or a terminal escape in it must not reach the terminal.
    return {.status = status,
            .out = {},
            .err = "korvessan-roll: " + escapedControls(sentence) + lineEnd};
}

std::string absolutePath(const std::string& file, const std::string& workingFolder) {
    std::filesystem::path path(file);
    if (path.is_absolute() || workingFolder.empty()) return path.string();
    return (std::filesystem::path(workingFolder) / path).string();
}

storage::DatabaseLimits terminalLimits() {
    storage::DatabaseLimits limits;
    limits.checkOnOpen = false;
    return limits;
}

}  // namespace roll_cli
