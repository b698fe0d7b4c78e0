#include "startup/file_layer.h"

#include <cerrno>
#include <filesystem>
#include <system_error>

#ifdef _WIN32
#include <windows.h>
#else
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace startup {

namespace {

#ifdef _WIN32

std::string lastErrorText() {
    DWORD code = GetLastError();
    char* message = nullptr;
    DWORD n = FormatMessageA(
        FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
        nullptr, code, 0, reinterpret_cast<LPSTR>(&message), 0, nullptr);
    std::string text = n ? std::string(message, n) : "Windows error " + std::to_string(code);
    if (message) LocalFree(message);
    while (!text.empty() && (text.back() == '\n' || text.back() == '\r' || text.back() == '.'))
        text.pop_back();
    return text;
}

class WindowsFileLayer final : public FileLayer {
  public:
    std::string checkReplaceable(const std::string& path) override {
        DWORD attributes = GetFileAttributesA(path.c_str());
        if (attributes == INVALID_FILE_ATTRIBUTES) return {};
        if (attributes & FILE_ATTRIBUTE_DIRECTORY) return "it is a folder";
        if (attributes & FILE_ATTRIBUTE_READONLY) return "the file is read-only";
        return {};
    }
    std::string makeFolders(const std::string& folder) override {
        if (folder.empty()) return {};
        // Windows takes both separators; create each missing parent first.
        std::string::size_type pos = 0;
        while ((pos = folder.find_first_of("\\/", pos + 1)) != std::string::npos) {
            CreateDirectoryA(folder.substr(0, pos).c_str(), nullptr);
        }
        if (!CreateDirectoryA(folder.c_str(), nullptr) && GetLastError() != ERROR_ALREADY_EXISTS) {
            return lastErrorText();
        }
        return {};
    }
    std::string createTemp(const std::string& finalPath, std::string& tempPath,
                           Handle& handle) override {
        for (unsigned attempt = 0; attempt < 100; ++attempt) {
            tempPath = finalPath + ".tmp" + std::to_string(GetCurrentProcessId()) + "_" +
                       std::to_string(attempt);
            HANDLE h = CreateFileA(tempPath.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                                   FILE_ATTRIBUTE_NORMAL, nullptr);
            if (h != INVALID_HANDLE_VALUE) {
                handle = reinterpret_cast<Handle>(h);
                return {};
            }
            if (GetLastError() != ERROR_FILE_EXISTS) return lastErrorText();
        }
        return "no temporary file could be created";
    }
    std::string write(Handle handle, std::string_view bytes) override {
        DWORD written = 0;
        if (!WriteFile(reinterpret_cast<HANDLE>(handle), bytes.data(),
                       static_cast<DWORD>(bytes.size()), &written, nullptr) ||
            written != bytes.size()) {
            return lastErrorText();
        }
        return {};
    }
    std::string sync(Handle handle) override {
        if (!FlushFileBuffers(reinterpret_cast<HANDLE>(handle))) return lastErrorText();
        return {};
    }
    std::string close(Handle handle) override {
        if (!CloseHandle(reinterpret_cast<HANDLE>(handle))) return lastErrorText();
        return {};
    }
    std::string rename(const std::string& from, const std::string& to) override {
        if (!MoveFileExA(from.c_str(), to.c_str(),
                         MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) {
            return lastErrorText();
        }
        return {};
    }
    void remove(const std::string& path) override { DeleteFileA(path.c_str()); }
};

#else

// The system's words for an errno value (std::strerror is not thread-safe).
std::string errnoText(int error) { return std::generic_category().message(error); }

std::string folderOf(const std::string& path) {
    std::string::size_type slash = path.rfind('/');
    if (slash == std::string::npos) return ".";
    if (slash == 0) return "/";
    return path.substr(0, slash);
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
            return "it is a symbolic link to " + to + ", which does not exist";
        }
        target = resolved.string();
        return {};
    }
    std::string checkReplaceable(const std::string& path) override {
        struct stat info {};
        if (::stat(path.c_str(), &info) != 0) return {};
        if (S_ISDIR(info.st_mode)) return "it is a folder";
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
        std::string pattern = folder + "/.velk.ini.XXXXXX";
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

#endif

}  // namespace

std::unique_ptr<FileLayer> makePlatformFileLayer() {
#ifdef _WIN32
    return std::make_unique<WindowsFileLayer>();
#else
    return std::make_unique<PosixFileLayer>();
#endif
}

std::string replaceFileContents(FileLayer& files, const std::string& path, std::string_view bytes) {
    std::string target;
    if (std::string error = files.resolveLinks(path, target); !error.empty()) return error;
    if (std::string error = files.checkReplaceable(target); !error.empty()) return error;

    std::string tempPath;
    FileLayer::Handle handle = 0;
    if (std::string error = files.createTemp(target, tempPath, handle); !error.empty()) {
        return error;
    }
    std::string error = files.write(handle, bytes);
    if (error.empty()) error = files.sync(handle);
    std::string closeError = files.close(handle);
    if (error.empty()) error = closeError;
    if (error.empty()) error = files.rename(tempPath, target);
    if (!error.empty()) files.remove(tempPath);
    return error;
}

}  // namespace startup
