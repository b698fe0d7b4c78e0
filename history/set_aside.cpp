#include "history/set_aside.h"

#include <filesystem>
#include <system_error>
#include <utility>
#include <vector>

#include "history/rename_file.h"
#include "history/time_text.h"

namespace history {

namespace {

// The journals are moved with the file: one left behind would be played
// into the new log made in its place.
constexpr const char* kJournals[] = {"-wal", "-shm", "-journal"};

// Names tried before giving up: far more than damages in one second.
constexpr int kMostNames = 1000;

// "YYYYMMDD-HHMMSS" in local time.
std::string stamp(std::int64_t seconds) {
    std::string text;
    for (char c : localTimeText(seconds)) {
        if (c == ' ') {
            text += '-';
        } else if (c != '-' && c != ':') {
            text += c;
        }
    }
    return text;
}

bool taken(const std::string& name) {
    std::error_code error;
    const auto status = std::filesystem::symlink_status(name, error);
    // A name that cannot be looked at is not taken for free.
    return error ? status.type() != std::filesystem::file_type::not_found
                 : std::filesystem::exists(status);
}

bool journalTaken(const std::string& aside) {
    for (const char* journal : kJournals) {
        if (taken(aside + journal)) return true;
    }
    return false;
}

// Puts back what was moved, newest first, when the set-aside cannot be
// finished.
void moveBack(const std::vector<std::pair<std::string, std::string>>& moved) {
    for (auto move = moved.rbegin(); move != moved.rend(); ++move) {
        renameWithoutReplacing(move->second, move->first);
    }
}

}  // namespace

std::string setAsideDamaged(const std::string& path, std::int64_t seconds) {
    const std::string stamped = path + ".damaged-" + stamp(seconds);
    for (int n = 1; n <= kMostNames; ++n) {
        std::string aside = n == 1 ? stamped : stamped + "-" + std::to_string(n);
        if (journalTaken(aside)) continue;
        const std::error_code error = renameWithoutReplacing(path, aside);
        if (error == std::errc::file_exists) continue;
        if (error) throw SetAsideError(error.message());
        std::vector<std::pair<std::string, std::string>> moved{{path, aside}};
        for (const char* journal : kJournals) {
            if (!taken(path + journal)) continue;
            if (const std::error_code failed =
                    renameWithoutReplacing(path + journal, aside + journal)) {
                moveBack(moved);
                throw SetAsideError(failed.message());
            }
            moved.emplace_back(path + journal, aside + journal);
        }
        return aside;
    }
    throw SetAsideError("every name to set it aside under is taken");
}

}  // namespace history
