#include "launcher/platform_launcher.h"

#include <cstdlib>

#ifdef _WIN32
#include <windows.h>
#else
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>

#include "launcher/registry_file.h"
#endif

namespace launcher {

std::vector<std::string> fallbackToolNames() {
    return {"hardinfo2", "hardinfo", "kinfocenter", "gnome-system-monitor"};
}

#ifdef _WIN32

namespace {

// The predefined root keys are 32-bit values that Windows sign-extends to
// pointer width (HKEY_LOCAL_MACHINE is 0xFFFFFFFF80000002 on 64-bit); any
// other handle is passed on unchanged.
HKEY asHkey(KeyHandle handle) {
    if (handle >= 0x80000000u && handle <= 0x80000006u) {
        return reinterpret_cast<HKEY>(
            static_cast<LONG_PTR>(static_cast<LONG>(static_cast<ULONG>(handle))));
    }
    return reinterpret_cast<HKEY>(handle);
}

class WindowsRegistry final : public Registry {
  public:
    long open(KeyHandle root, const std::string& subKey, std::uint32_t access,
              KeyHandle* key) override {
        HKEY opened = nullptr;
        LONG status =
            RegOpenKeyExA(asHkey(root), subKey.c_str(), 0, static_cast<REGSAM>(access), &opened);
        if (status == ERROR_SUCCESS) *key = reinterpret_cast<KeyHandle>(opened);
        return status;
    }
    long query(KeyHandle key, const std::string& valueName, std::uint32_t* type,
               unsigned char* data, std::uint32_t* size) override {
        DWORD t = 0;
        DWORD s = size ? *size : 0;
        LONG status = RegQueryValueExA(asHkey(key), valueName.c_str(), nullptr, &t, data,
                                       size ? &s : nullptr);
        if (type) *type = t;
        if (size) *size = s;
        return status;
    }
    long close(KeyHandle key) override { return RegCloseKey(asHkey(key)); }
};

class WindowsStarter final : public ProgramStarter {
  public:
    bool fileExists(const std::string& path) override {
        DWORD attributes = GetFileAttributesA(path.c_str());
        if (attributes == INVALID_FILE_ATTRIBUTES) return false;
        return (attributes &
                (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM)) == 0;
    }
    bool start(const std::string& path) override {
        if (path.empty()) return false;
        // The path is the program, quoted whole: a path with blanks must
        // never be read as a shorter program with arguments.
        std::string commandLine = "\"" + path + "\"";
        STARTUPINFOA startup{};
        startup.cb = sizeof startup;
        startup.dwFlags = STARTF_USESHOWWINDOW;
        startup.wShowWindow = SW_SHOWNORMAL;
        PROCESS_INFORMATION process{};
        if (!CreateProcessA(path.c_str(), commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr,
                            nullptr, &startup, &process)) {
            return false;
        }
        CloseHandle(process.hThread);
        CloseHandle(process.hProcess);
        return true;
    }
    std::string fallbackTool() override { return {}; }
};

}  // namespace

std::unique_ptr<Registry> makePlatformRegistry() { return std::make_unique<WindowsRegistry>(); }
std::unique_ptr<ProgramStarter> makePlatformStarter() { return std::make_unique<WindowsStarter>(); }

#else

namespace {

std::string env(const char* name) {
    // The environment is read on the user-interface thread only.
    const char* value = std::getenv(name);  // NOLINT(concurrency-mt-unsafe)
    return value ? value : "";
}

bool isExecutableFile(const std::string& path) {
    struct stat info {};
    return ::stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode) &&
           ::access(path.c_str(), X_OK) == 0;
}

class PosixStarter final : public ProgramStarter {
  public:
    bool fileExists(const std::string& path) override {
        // A name starting with "." is what this platform calls hidden.
        std::string::size_type slash = path.rfind('/');
        std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
        if (name.empty() || name.front() == '.') return false;
        struct stat info {};
        return ::stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode);
    }

    bool start(const std::string& path) override {
        if (path.empty()) return false;
        // Run the path itself, never through a shell. A double fork leaves
        // the tool to init, so nothing here waits for it or reaps it; a
        // close-on-exec pipe reports whether exec succeeded.
        int pipeFds[2];
        if (::pipe2(pipeFds, O_CLOEXEC) != 0) return false;
        pid_t child = ::fork();
        if (child < 0) {
            ::close(pipeFds[0]);
            ::close(pipeFds[1]);
            return false;
        }
        if (child == 0) {
            ::close(pipeFds[0]);
            ::setsid();
            pid_t grandchild = ::fork();
            if (grandchild != 0) ::_exit(grandchild < 0 ? 1 : 0);
            char* const argv[] = {const_cast<char*>(path.c_str()), nullptr};
            ::execv(path.c_str(), argv);
            int error = errno;
            ssize_t ignored = ::write(pipeFds[1], &error, sizeof error);
            (void)ignored;
            ::_exit(127);
        }
        ::close(pipeFds[1]);
        int status = 0;
        while (::waitpid(child, &status, 0) < 0 && errno == EINTR) {
        }
        int execError = 0;
        ssize_t n = 0;
        do {
            n = ::read(pipeFds[0], &execError, sizeof execError);
        } while (n < 0 && errno == EINTR);
        ::close(pipeFds[0]);
        bool forked = WIFEXITED(status) && WEXITSTATUS(status) == 0;
        return forked && n == 0;
    }

    std::string fallbackTool() override {
        std::string setting = env(kFallbackEnv);
        if (setting == "off" || setting == "0") return {};
        std::string pathList = env("PATH");
        for (const std::string& name : fallbackToolNames()) {
            std::string::size_type start = 0;
            while (start <= pathList.size()) {
                std::string::size_type end = pathList.find(':', start);
                if (end == std::string::npos) end = pathList.size();
                std::string folder = pathList.substr(start, end - start);
                if (!folder.empty()) {
                    std::string candidate = folder;
                    candidate.append("/").append(name);
                    if (isExecutableFile(candidate)) return candidate;
                }
                start = end + 1;
            }
        }
        return {};
    }
};

}  // namespace

std::unique_ptr<Registry> makePlatformRegistry() {
    std::string path = env(kRegistryFileEnv);
    return std::make_unique<RegistryFile>(path.empty() ? kDefaultRegistryFile : path);
}

std::unique_ptr<ProgramStarter> makePlatformStarter() { return std::make_unique<PosixStarter>(); }

#endif

}  // namespace launcher
