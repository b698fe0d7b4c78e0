/*
 * Maps a room's server, port and code to a file path, and reads or replaces the token in that
 * file. No state is held between calls: the file alone carries a token from writeToken to a later
 * readToken. The writer ends the token with a line feed, which the reader strips before it checks
 * the form.
 */
#include "roll_cli/table_tokens.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <system_error>

#include "base/paths.h"
#include "table_core/roll_spec.h"

namespace roll_cli {

namespace {

// Works byte by byte: a slash becomes an underscore and so cannot add a folder level, and the host
// "::1" gives "__1".
std::string fileNamePart(const std::string& text) {
    std::string part;
    for (char c : text) {
        const bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') ||
                           (c >= '0' && c <= '9') || c == '.' || c == '-';
        part += plain ? c : '_';
    }
    return part;
}

// Reads errno, so it must run before another system call can overwrite it.
std::string failure(const std::string& what, const std::string& path) {
    return what + " " + path + ": " + std::generic_category().message(errno);
}

}  // namespace

std::string tokenPath(const std::string& folder, const std::string& host, int port,
                      const std::string& code) {
    return base::joinFolder(
        folder, fileNamePart(host) + "_" + std::to_string(port) + "_" + fileNamePart(code));
}

// A missing file and one that holds no nonce both give nullopt.
std::optional<std::string> readToken(const std::string& path) {
    std::FILE* file = std::fopen(path.c_str(), "rb");
    if (!file) return std::nullopt;
    char buffer[128];
    const std::size_t size = std::fread(buffer, 1, sizeof buffer, file);
    std::fclose(file);
    std::string token(buffer, size);
    while (!token.empty() && (token.back() == '\n' || token.back() == '\r')) token.pop_back();
    // A token has the alphabet and lengths of a nonce.
    if (!table_core::isNonce(token)) return std::nullopt;
    return token;
}

std::string writeToken(const std::string& path, const std::string& token) {
    const std::string folder = path.substr(0, path.find_last_of('/'));
    // The data folder itself may not be there yet: the roll log, which
    // makes it too, is opened after the roll.
    std::error_code error;
    // `error` goes unread: if a parent is still missing, the mkdir below fails and supplies the
    // reason.
    std::filesystem::create_directories(std::filesystem::path(folder).parent_path(), error);
    if (::mkdir(folder.c_str(), 0700) != 0 && errno != EEXIST) {
        return failure("could not make the folder", folder);
    }
    // Beside the final file, so that the rename stays within one file system.
    const std::string temporary = path + ".new";
    const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (fd < 0) return failure("could not write", temporary);
    const std::string text = token + "\n";
    // Synced before the rename, so that a crash cannot leave the final name on unwritten data.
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

}  // namespace roll_cli
