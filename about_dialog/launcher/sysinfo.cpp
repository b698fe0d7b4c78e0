/*
 * Finds the system information tool through the registry and starts it, trying its sources in a
 * fixed order and showing one message when no start succeeds. The registry, starter and message
 * sink are passed in, and nothing is kept between calls. A look-up returns false for a value it
 * cannot read but throws for an empty one, which ends the search at once.
 */
#include "about_dialog/launcher/sysinfo.h"

#include <array>

#include "korvessan/build_info.h"

namespace sysinfo {

namespace {

#ifdef _WIN32
constexpr char kSeparator = '\\';
#else
constexpr char kSeparator = '/';
#endif

}  // namespace

bool GetKeyValue(Registry& registry, KeyHandle root, const std::string& keyName,
                 const std::string& subKeyRef, std::string& keyVal) {
    KeyHandle key = 0;
    if (registry.Open(root, keyName, kKeyRead, &key) != kErrorSuccess) {
        keyVal.clear();
        return false;
    }

    std::array<unsigned char, kValueBufferSize> buffer{};
    std::uint32_t type = 0;
    // Goes in as the buffer's capacity and comes back as the value's length, hence the check
    // against the capacity before the bytes are used.
    std::uint32_t size = kValueBufferSize;
    long status = registry.Query(key, subKeyRef, &type, buffer.data(), &size);
    if (status != kErrorSuccess || size > kValueBufferSize) {
        keyVal.clear();
        registry.Close(key);
        return false;
    }
    if (size == 0) {
        registry.Close(key);
        throw LauncherError("the registry value " + subKeyRef + " is empty");
    }

    std::string text(reinterpret_cast<const char*>(buffer.data()), size);
    // Drops one closing zero: "ab" stored as three bytes becomes two characters, while text stored
    // without the zero stays whole.
    if (text.back() == '\0') text.pop_back();

    switch (type) {
        case kRegSz:
            keyVal = text;
            break;
        case kRegDword: {
            // Lowest byte first: 0a 00 00 00 gives "10".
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
    registry.Close(key);
    return true;
}

void StartSysInfo(Registry& registry, ProgramStarter& starter, MessageSink& messages) {
    try {
        std::string path;
        if (GetKeyValue(registry, kHKeyLocalMachine, kEntry1Key, kEntry1Value, path)) {
            // Entry 1 is used as it comes, untested: a start that fails is
            // the message, and entry 2 is not tried.
            if (starter.Start(path)) return;
        } else {
            if (GetKeyValue(registry, kHKeyLocalMachine, kEntry2Key, kEntry2Value, path)) {
                std::string tool = path + kSeparator + kToolFileName;
                if (starter.FileExists(tool)) {
                    if (starter.Start(tool)) return;
                    // Leaves the search without trying the fallback, which is for an unreadable
                    // entry 2 or a tool file that does not exist.
                    throw LauncherError("the tool could not be started");
                }
            }
            std::string fallback = starter.FallbackTool();
            if (!fallback.empty() && starter.Start(fallback)) return;
        }
    } catch (...) {
        // Every failure ends in the one message below.
    }
    messages.Show(korvessan::kAppTitle, kUnavailableMessage);
}

}  // namespace sysinfo
