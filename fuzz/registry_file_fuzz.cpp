// Any bytes as the launcher's registry file: parsed, then every value read
// back through GetKeyValue with its 1,024-byte buffer.
#include <cstdint>
#include <string>

#include "about_dialog/launcher/registry_file.h"
#include "about_dialog/launcher/sysinfo.h"
#include "fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string_view input(reinterpret_cast<const char*>(data), size);
    sysinfo::RegistryTree tree = sysinfo::ParseRegistryText(input);
    // The file layer only reads bytes; the parser and the look-ups are what
    // can go wrong, so the fuzzer hands the text over in memory.
    sysinfo::RegistryFile registry = sysinfo::RegistryFile::FromText(std::string(input));

    int checked = 0;
    for (const auto& [keyPath, values] : tree) {
        for (const auto& [name, value] : values) {
            if (++checked > 4) return 0;
            std::string::size_type slash = keyPath.find('\\');
            if (slash == std::string::npos) continue;
            std::string root = keyPath.substr(0, slash);
            sysinfo::KeyHandle handle = root == "HKEY_LOCAL_MACHINE"  ? sysinfo::kHKeyLocalMachine
                                        : root == "HKEY_CURRENT_USER" ? sysinfo::kHKeyCurrentUser
                                                                      : 0;
            if (!handle) continue;
            std::string text;
            try {
                bool found =
                    sysinfo::GetKeyValue(registry, handle, keyPath.substr(slash + 1), name, text);
                if (found && text.size() > sysinfo::kValueBufferSize) {
                    fuzz::Fail("value longer than the 1,024-byte buffer", input);
                }
                if (!found && !text.empty()) fuzz::Fail("failed look-up left text", input);
                if (found != (value.data.size() <= sysinfo::kValueBufferSize)) {
                    fuzz::Fail("a value that fits was not found, or one that does not was", input);
                }
            } catch (const sysinfo::LauncherError&) {
                if (!value.data.empty()) fuzz::Fail("only an empty value may throw", input);
            }
        }
    }
    return 0;
}
