// A rename that never replaces a file: where `to` is taken, it refuses
// (std::errc::file_exists) and both files stay as they were. POSIX systems
// in rename_file_posix.cpp, Windows in rename_file_windows.cpp.
#pragma once

#include <string>
#include <system_error>

namespace storage {

std::error_code renameWithoutReplacing(const std::string& from, const std::string& to);

}  // namespace storage
