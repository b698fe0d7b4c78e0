// MoveFileExA() without MOVEFILE_REPLACE_EXISTING refuses a taken name.
#include <windows.h>

#include "storage/rename_file.h"

namespace storage {

std::error_code renameWithoutReplacing(const std::string& from, const std::string& to) {
    if (MoveFileExA(from.c_str(), to.c_str(), MOVEFILE_WRITE_THROUGH)) return {};
    const DWORD error = GetLastError();
    // Both codes mean that `to` is taken; they become the one portable value that
    // setAsideDamaged() compares with before trying its next name, "...-2" after the first.
    if (error == ERROR_ALREADY_EXISTS || error == ERROR_FILE_EXISTS) {
        return std::make_error_code(std::errc::file_exists);
    }
    return {static_cast<int>(error), std::system_category()};
}

}  // namespace storage
