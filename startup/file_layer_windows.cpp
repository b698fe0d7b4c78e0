// The file layer on Windows: the Win32 file calls, with MoveFileExA for the
// replacing rename.
#include <windows.h>

#include <string>

#include "startup/file_layer.h"
#include "startup/file_reasons.h"

namespace startup {

namespace {

// Call it directly after the failed call: another system call in between may overwrite the
// thread's last error.
std::string lastErrorText() {
    DWORD code = GetLastError();
    char* message = nullptr;
    // With ALLOCATE_BUFFER the system allocates the text and stores its address in `message`,
    // hence the cast; LocalFree releases it once `text` holds a copy. IGNORE_INSERTS leaves
    // placeholders such as %1 alone, as no arguments are passed for them.
    DWORD n = FormatMessageA(
        FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
        nullptr, code, 0, reinterpret_cast<LPSTR>(&message), 0, nullptr);
    std::string text = n ? std::string(message, n) : "Windows error " + std::to_string(code);
    if (message) LocalFree(message);
    // System messages end in a full stop and a line break; "Access is denied.\r\n" becomes "Access
    // is denied", which fits inside a longer sentence.
    while (!text.empty() && (text.back() == '\n' || text.back() == '\r' || text.back() == '.'))
        text.pop_back();
    return text;
}

// A Handle here is a Win32 HANDLE cast to an integer and back. resolveLinks is not overridden, so
// the path given is itself the target.
class WindowsFileLayer final : public FileLayer {
  public:
    std::string checkReplaceable(const std::string& path) override {
        DWORD attributes = GetFileAttributesA(path.c_str());
        // A missing file is no obstacle to writing a new one; if the attributes could not be read
        // for another reason, the later steps report it.
        if (attributes == INVALID_FILE_ATTRIBUTES) return {};
        if (attributes & FILE_ATTRIBUTE_DIRECTORY) return std::string(kReasonFolder);
        if (attributes & FILE_ATTRIBUTE_READONLY) return std::string(kReasonReadOnly);
        return {};
    }
    std::string makeFolders(const std::string& folder) override {
        if (folder.empty()) return {};
        // Windows takes both separators; create each missing parent first.
        std::string::size_type pos = 0;
        while ((pos = folder.find_first_of("\\/", pos + 1)) != std::string::npos) {
            // The result is ignored because parents often exist already: for "C:\a\b" this tries
            // "C:" and "C:\a". If a parent is really missing, the last call below fails and gives
            // the reason.
            CreateDirectoryA(folder.substr(0, pos).c_str(), nullptr);
        }
        if (!CreateDirectoryA(folder.c_str(), nullptr) && GetLastError() != ERROR_ALREADY_EXISTS) {
            return lastErrorText();
        }
        return {};
    }
    std::string createTemp(const std::string& finalPath, std::string& tempPath,
                           Handle& handle) override {
        // The process id keeps running copies of the program apart, and the attempt number steps
        // past leftovers: "x.ini.tmp42_0", then "x.ini.tmp42_1".
        for (unsigned attempt = 0; attempt < 100; ++attempt) {
            tempPath = finalPath + ".tmp" + std::to_string(GetCurrentProcessId()) + "_" +
                       std::to_string(attempt);
            // CREATE_NEW fails on an existing name instead of opening it. The share mode of 0
            // keeps others from opening the file until it is closed, so closing must come before
            // the rename or removal.
            HANDLE h = CreateFileA(tempPath.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                                   FILE_ATTRIBUTE_NORMAL, nullptr);
            if (h != INVALID_HANDLE_VALUE) {
                handle = reinterpret_cast<Handle>(h);
                return {};
            }
            // Only a taken name is worth another attempt; other errors, such as a missing folder,
            // would repeat each time.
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
        // WRITE_THROUGH makes the call return only once the move has reached the disk, so no
        // separate folder sync follows.
        if (!MoveFileExA(from.c_str(), to.c_str(),
                         MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) {
            return lastErrorText();
        }
        return {};
    }
    void remove(const std::string& path) override { DeleteFileA(path.c_str()); }
};

}  // namespace

std::unique_ptr<FileLayer> makePlatformFileLayer() { return std::make_unique<WindowsFileLayer>(); }

}  // namespace startup
