// The launcher's seams on Windows: the system registry (advapi32) and
// CreateProcessA.
#include <windows.h>

#include "launcher/platform_launcher.h"

namespace launcher {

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

}  // namespace launcher
