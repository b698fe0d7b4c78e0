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

#include "launcher/launcher.h"

namespace launcher {

struct RegistryValue {
    std::uint32_t type = 0;
    std::vector<unsigned char> data;  // REG_SZ data includes its final zero byte
};

// Key paths (upper case, root spelled out) -> value names (upper case) -> value.
using RegistryTree = std::map<std::string, std::map<std::string, RegistryValue>>;

// Parses export text. Never fails: lines it does not understand are skipped.
RegistryTree parseRegistryText(std::string_view raw);

// A Registry over one export file, re-read at every Open so that each
// look-up sees the file as it is now.
class RegistryFile final : public Registry {
  public:
    explicit RegistryFile(std::string path) : m_path(std::move(path)) {}
    // Over export text held in memory instead of a file (for the fuzzer).
    static RegistryFile fromText(std::string text) {
        RegistryFile registry("");
        registry.m_text = std::move(text);
        registry.m_inMemory = true;
        return registry;
    }

    long open(KeyHandle root, const std::string& subKey, std::uint32_t access,
              KeyHandle* key) override;
    long query(KeyHandle key, const std::string& valueName, std::uint32_t* type,
               unsigned char* data, std::uint32_t* size) override;
    long close(KeyHandle key) override;

  private:
    std::string m_path;
    std::string m_text;
    bool m_inMemory = false;
    std::map<KeyHandle, std::map<std::string, RegistryValue>> m_open;
    KeyHandle m_next = 1;
};

}  // namespace launcher
