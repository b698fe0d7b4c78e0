/*
 * Asks the registry where the tool is and hands the path to the starter. startSysInfo reads entry
 * 2 only when getKeyValue returns false for entry 1, and reaches the fallback tool only when entry
 * 2 leads to no existing file. An exception, such as the one for a value of size 0, skips the
 * sources that are left and goes straight to the message.
 */
#include "launcher/launcher.h"

#include <array>

#include "base/paths.h"
#include "korvessan/build_info.h"

namespace launcher {

bool getKeyValue(Registry& registry, KeyHandle root, const std::string& keyName,
                 const std::string& subKeyRef, std::string& keyVal) {
    KeyHandle key = 0;
    if (registry.open(root, keyName, kKeyRead, &key) != kErrorSuccess) {
        keyVal.clear();
        return false;
    }

    std::array<unsigned char, kValueBufferSize> buffer{};
    std::uint32_t type = 0;
    std::uint32_t size = kValueBufferSize;
    long status = registry.query(key, subKeyRef, &type, buffer.data(), &size);
    // The size is tested even on success, since it becomes the length of the text taken from the
    // buffer.
    if (status != kErrorSuccess || size > kValueBufferSize) {
        keyVal.clear();
        registry.close(key);
        return false;
    }
    // No destructor closes the key, so it is closed before the throw; back() below also needs at
    // least one byte.
    if (size == 0) {
        registry.close(key);
        throw LauncherError("the registry value " + subKeyRef + " is empty");
    }

    std::string text(reinterpret_cast<const char*>(buffer.data()), size);
    if (text.back() == '\0') text.pop_back();

    switch (type) {
        case kRegSz:
            keyVal = text;
            break;
        case kRegDword: {
            // The bytes are put together lowest first: 2C 01 00 00 gives 0x12C, so keyVal becomes
            // "300".
            std::uint32_t number = static_cast<std::uint32_t>(buffer[0]) |
                                   static_cast<std::uint32_t>(buffer[1]) << 8 |
                                   static_cast<std::uint32_t>(buffer[2]) << 16 |
                                   static_cast<std::uint32_t>(buffer[3]) << 24;
            keyVal = std::to_string(number);
            break;
        }
        default:
            break;
    }
    registry.close(key);
    return true;
}

void startSysInfo(Registry& registry, ProgramStarter& starter, MessageSink& messages) {
    try {
        std::string path;
        if (getKeyValue(registry, kHKeyLocalMachine, kEntry1Key, kEntry1Value, path)) {
            // Entry 1 is used as it comes, untested: a start that fails is
            // the message, and entry 2 is not tried.
            if (starter.start(path)) return;
        } else {
            if (getKeyValue(registry, kHKeyLocalMachine, kEntry2Key, kEntry2Value, path)) {
                std::string tool = path + base::kFolderSeparator + kToolFileName;
                if (starter.fileExists(tool)) {
                    if (starter.start(tool)) return;
                    // Leaves for the catch below, so the fallback tool is not tried after a tool
                    // that was found.
                    throw LauncherError("the tool could not be started");
                }
            }
            std::string fallback = starter.fallbackTool();
            if (!fallback.empty() && starter.start(fallback)) return;
        }
    } catch (...) {
        // Every failure ends in the one message below.
    }
    messages.show(korvessan::kAppTitle, kUnavailableMessage);
}

}  // namespace launcher
