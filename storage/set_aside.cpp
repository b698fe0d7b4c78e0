#include "storage/set_aside.h"

#include <chrono>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <optional>
#include <system_error>
#include <utility>
#include <vector>

#include "base/local_time.h"
#include "storage/rename_file.h"

namespace storage {

namespace {

// The journals are moved with the file: one left behind would be played
// into the new database made in its place.
constexpr const char* kJournals[] = {"-wal", "-shm", "-journal"};

// Names tried before giving up: far more than damages in one second.
constexpr int kMostNames = 1000;

// "YYYYMMDD-HHMMSS" in local time (in UTC where the system cannot say).
std::string stamp(std::int64_t seconds) {
    char text[40];
    if (const std::optional<std::tm> local = base::localTime(seconds)) {
        return std::string(text, std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", &*local));
    }
    using namespace std::chrono;
    const sys_seconds time{std::chrono::seconds{seconds}};
    const auto day = floor<days>(time);
    const year_month_day date{day};
    const hh_mm_ss clock{time - day};
    std::snprintf(text, sizeof text, "%04d%02u%02u-%02d%02d%02d", static_cast<int>(date.year()),
                  static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()),
                  static_cast<int>(clock.hours().count()),
                  static_cast<int>(clock.minutes().count()),
                  static_cast<int>(clock.seconds().count()));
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
    throw SetAsideError(std::string(kEveryAsideNameTaken));
}

}  // namespace storage
