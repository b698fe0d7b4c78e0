// The file layer on POSIX systems: mkstemp, write, fsync and rename, with
// the folder synced after the rename.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <system_error>

#include "startup/file_layer.h"
#include "startup/file_reasons.h"

namespace startup {

namespace {

// The system's words for an errno value (std::strerror is not thread-safe).
std::string errnoText(int error) { return std::generic_category().message(error); }

std::string folderOf(const std::string& path) {
    std::string::size_type slash = path.rfind('/');
    if (slash == std::string::npos) return ".";
    if (slash == 0) return "/";
    return path.substr(0, slash);
}

std::string nameOf(const std::string& path) {
    std::string::size_type slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

class PosixFileLayer final : public FileLayer {
  public:
    std::string resolveLinks(const std::string& path, std::string& target) override {
        struct stat info {};
        if (::lstat(path.c_str(), &info) != 0 || !S_ISLNK(info.st_mode)) {
            target = path;
            return {};
        }
        // People keep settings in a dotfiles folder and link them here: the
        // save goes to the linked file, and the link stays.
        std::error_code error;
        std::filesystem::path resolved = std::filesystem::canonical(path, error);
        if (error) {
            std::error_code ignored;
            const std::string to = std::filesystem::read_symlink(path, ignored).string();
            return danglingLinkReason(to);
        }
        target = resolved.string();
        return {};
    }
    std::string checkReplaceable(const std::string& path) override {
        struct stat info {};
        if (::stat(path.c_str(), &info) != 0) return {};
        if (S_ISDIR(info.st_mode)) return std::string(kReasonFolder);
        if (::access(path.c_str(), W_OK) != 0) return errnoText(errno);
        // Root passes the access check; a file nobody may write stays as it
        // is all the same, as a read-only file does on Windows.
        if ((info.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0) return errnoText(EACCES);
        return {};
    }
    std::string makeFolders(const std::string& folder) override {
        for (std::string::size_type pos = 1; pos <= folder.size(); ++pos) {
            if (pos != folder.size() && folder[pos] != '/') continue;
            std::string part = folder.substr(0, pos);
            if (::mkdir(part.c_str(), 0777) != 0 && errno != EEXIST) return errnoText(errno);
        }
        return {};
    }
    std::string createTemp(const std::string& finalPath, std::string& tempPath,
                           Handle& handle) override {
        std::string folder = folderOf(finalPath);
        // Hidden, and named after the file it replaces, so that a leftover from
        // a crash says what it was.
        std::string pattern = folder + "/." + nameOf(finalPath) + ".XXXXXX";
        int fd = ::mkstemp(pattern.data());
        if (fd < 0) return errnoText(errno);
        tempPath = pattern;
        // mkstemp makes the file private; keep the old file's permissions, or
        // the usual ones for a new file.
        struct stat info {};
        mode_t mode = 0;
        if (::stat(finalPath.c_str(), &info) == 0) {
            mode = info.st_mode & 07777;
        } else {
            mode_t mask = ::umask(0);
            ::umask(mask);
            mode = 0666 & ~mask;
        }
        (void)::fchmod(fd, mode);
        handle = fd;
        return {};
    }
    std::string write(Handle handle, std::string_view bytes) override {
        while (!bytes.empty()) {
            ssize_t n = ::write(static_cast<int>(handle), bytes.data(), bytes.size());
            if (n < 0) {
                if (errno == EINTR) continue;
                return errnoText(errno);
            }
            bytes.remove_prefix(static_cast<std::size_t>(n));
        }
        return {};
    }
    std::string sync(Handle handle) override {
        if (::fsync(static_cast<int>(handle)) != 0) return errnoText(errno);
        return {};
    }
    std::string close(Handle handle) override {
        if (::close(static_cast<int>(handle)) != 0) return errnoText(errno);
        return {};
    }
    std::string rename(const std::string& from, const std::string& to) override {
        if (::rename(from.c_str(), to.c_str()) != 0) return errnoText(errno);
        // Make the rename itself durable; a failure here changes nothing
        // about the file's contents, so it is not reported.
        int dir = ::open(folderOf(to).c_str(), O_RDONLY | O_DIRECTORY);
        if (dir >= 0) {
            ::fsync(dir);
            ::close(dir);
        }
        return {};
    }
    void remove(const std::string& path) override { ::unlink(path.c_str()); }
};

}  // namespace

std::unique_ptr<FileLayer> makePlatformFileLayer() { return std::make_unique<PosixFileLayer>(); }

}  // namespace startup
