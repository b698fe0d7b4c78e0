// Keeping a seat's token on POSIX systems: a folder of mode 0700 and a file
// of mode 0600, written whole to a temporary file and renamed over the old.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <system_error>

#include "base/paths.h"
#include "table_client/seat_tokens.h"

namespace table_client {

namespace {

std::string failure(const std::string& what, const std::string& path) {
    return what + " " + path + ": " + std::generic_category().message(errno);
}

}  // namespace

std::string writeToken(const std::string& path, const std::string& token) {
    const std::string folder = path.substr(0, path.find_last_of(base::kFolderSeparator));
    // The data folder itself may not be there yet: the roll log, which
    // makes it too, is opened after the roll.
    std::error_code error;
    std::filesystem::create_directories(std::filesystem::path(folder).parent_path(), error);
    if (::mkdir(folder.c_str(), 0700) != 0 && errno != EEXIST) {
        return failure("could not make the folder", folder);
    }
    const std::string temporary = path + ".new";
    const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (fd < 0) return failure("could not write", temporary);
    const std::string text = token + "\n";
    const bool written =
        ::write(fd, text.data(), text.size()) == static_cast<ssize_t>(text.size()) &&
        ::fsync(fd) == 0;
    std::string why = written ? std::string() : failure("could not write", temporary);
    ::close(fd);
    if (why.empty() && ::rename(temporary.c_str(), path.c_str()) != 0) {
        why = failure("could not write", path);
    }
    if (!why.empty()) {
        ::unlink(temporary.c_str());
        return why;
    }
    return {};
}

}  // namespace table_client
