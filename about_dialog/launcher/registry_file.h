// A registry for platforms without one: values read from a file in the
// registry editor's export text format, e.g.
//
//   Windows Registry Editor Version 5.00
//   [HKEY_LOCAL_MACHINE\SOFTWARE\Microsoft\Shared Tools\MSINFO]
//   "PATH"="/usr/bin/hardinfo"
//   "Count"=dword:0000000a
//
// Text values take the escapes \\ and \"; hex:, hex(N): and dword: values
// are understood; key paths and value names match regardless of case.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "about_dialog/launcher/sysinfo.h"

namespace sysinfo {

struct RegistryValue {
    std::uint32_t type = 0;
    std::vector<unsigned char> data;  // REG_SZ data includes its final zero byte
};

// Key paths (upper case, root spelled out) -> value names (upper case) -> value.
using RegistryTree = std::map<std::string, std::map<std::string, RegistryValue>>;

// Parses export text. Never fails: lines it does not understand are skipped.
RegistryTree ParseRegistryText(std::string_view raw);

// A Registry over one export file, re-read at every Open so that each
// look-up sees the file as it is now.
class RegistryFile final : public Registry {
  public:
    explicit RegistryFile(std::string path) : path_(std::move(path)) {}
    // Over export text held in memory instead of a file (for the fuzzer).
    static RegistryFile FromText(std::string text) {
        RegistryFile registry("");
        registry.text_ = std::move(text);
        registry.inMemory_ = true;
        return registry;
    }

    long Open(KeyHandle root, const std::string& subKey, std::uint32_t access,
              KeyHandle* key) override;
    long Query(KeyHandle key, const std::string& valueName, std::uint32_t* type,
               unsigned char* data, std::uint32_t* size) override;
    long Close(KeyHandle key) override;

  private:
    std::string path_;
    std::string text_;
    bool inMemory_ = false;
    std::map<KeyHandle, std::map<std::string, RegistryValue>> open_;
    KeyHandle next_ = 1;
};

}  // namespace sysinfo
