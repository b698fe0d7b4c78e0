// Setting a damaged database aside: the file, and the journals SQLite keeps
// beside it, renamed "<file>.damaged-YYYYMMDD-HHMMSS" (local time), or where
// that name is taken (a damage within the same second)
// "<file>.damaged-...-2", "-3" and so on. No file is ever replaced: every
// damaged byte is kept. The caller holds the database's exclusive lock
// (lock_file.h).
#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>

namespace storage {

// SetAsideError's words when every name to set a file aside under is
// taken, known by name so that the windows can word them in the player's
// language; the system's words otherwise.
inline constexpr std::string_view kEveryAsideNameTaken =
    "every name to set it aside under is taken";

// Why a damaged file could not be set aside; nothing was moved then.
class SetAsideError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

// Sets the file at `path` aside at `seconds` (since 1970, UTC) and returns
// the name it now has. Throws SetAsideError.
std::string setAsideDamaged(const std::string& path, std::int64_t seconds);

}  // namespace storage
