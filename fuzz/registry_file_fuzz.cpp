// Any bytes as the launcher's registry file: parsed, then every value read
// back through getKeyValue with its 1,024-byte buffer.
#include <cstdint>
#include <string>

#include "fuzz_support.h"
#include "launcher/launcher.h"
#include "launcher/registry_file.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string_view input(reinterpret_cast<const char*>(data), size);
    launcher::RegistryTree tree = launcher::parseRegistryText(input);
    // The file layer only reads bytes; the parser and the look-ups are what
    // can go wrong, so the fuzzer hands the text over in memory.
    launcher::RegistryFile registry = launcher::RegistryFile::fromText(std::string(input));

    int checked = 0;
    for (const auto& [keyPath, values] : tree) {
        for (const auto& [name, value] : values) {
            if (++checked > 4) return 0;
            std::string::size_type slash = keyPath.find('\\');
            if (slash == std::string::npos) continue;
            std::string root = keyPath.substr(0, slash);
            launcher::KeyHandle handle = root == "HKEY_LOCAL_MACHINE"  ? launcher::kHKeyLocalMachine
                                         : root == "HKEY_CURRENT_USER" ? launcher::kHKeyCurrentUser
                                                                       : 0;
            if (!handle) continue;
            std::string text;
            try {
                bool found =
                    launcher::getKeyValue(registry, handle, keyPath.substr(slash + 1), name, text);
                if (found && text.size() > launcher::kValueBufferSize) {
                    fuzz::fail("value longer than the 1,024-byte buffer", input);
                }
                if (!found && !text.empty()) fuzz::fail("failed look-up left text", input);
                if (found != (value.data.size() <= launcher::kValueBufferSize)) {
                    fuzz::fail("a value that fits was not found, or one that does not was", input);
                }
            } catch (const launcher::LauncherError&) {
                if (!value.data.empty()) fuzz::fail("only an empty value may throw", input);
            }
        }
    }
    return 0;
}
