// The system information launcher: looks the tool up in two registry
// entries, one after the other, and starts it; every failure ends in one
// message box. The registry, the program starter and the message box are
// seams: the real ones come from platform_launcher.h (and the dialog, for
// the message box), tests pass fakes.
#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>

namespace launcher {

using KeyHandle = std::uintptr_t;

inline constexpr KeyHandle kHKeyLocalMachine = 0x80000002;
inline constexpr KeyHandle kHKeyCurrentUser = 0x80000001;
inline constexpr std::uint32_t kRegSz = 1;
inline constexpr std::uint32_t kRegDword = 4;
// Read rights only: the historic 0x2003F also asked to set values, which
// every user without administrator rights is refused.
inline constexpr std::uint32_t kKeyRead = 0x20019;
inline constexpr long kErrorSuccess = 0;
inline constexpr long kErrorFileNotFound = 2;
inline constexpr long kErrorMoreData = 234;
inline constexpr std::uint32_t kValueBufferSize = 1024;

inline constexpr const char* kEntry1Key = "SOFTWARE\\Microsoft\\Shared Tools\\MSINFO";
inline constexpr const char* kEntry1Value = "PATH";
inline constexpr const char* kEntry2Key = "SOFTWARE\\Microsoft\\Shared Tools Location";
inline constexpr const char* kEntry2Value = "MSINFO";
inline constexpr const char* kToolFileName = "MSINFO32.EXE";
inline constexpr const char* kUnavailableMessage = "System Information Is Unavailable At This Time";

// The registry calls the launcher makes, with the system's meaning: each
// returns 0 on success or a system error code.
class Registry {
  public:
    virtual ~Registry() = default;
    virtual long open(KeyHandle root, const std::string& subKey, std::uint32_t access,
                      KeyHandle* key) = 0;
    // On entry *size is the room in `data`; on return the data's size (also
    // when it did not fit, with kErrorMoreData).
    virtual long query(KeyHandle key, const std::string& valueName, std::uint32_t* type,
                       unsigned char* data, std::uint32_t* size) = 0;
    virtual long close(KeyHandle key) = 0;
};

class ProgramStarter {
  public:
    virtual ~ProgramStarter() = default;
    // True for an existing file that is neither hidden nor a system file; a
    // folder does not count.
    virtual bool fileExists(const std::string& path) = 0;
    // Starts the program at `path` without waiting; false if it could not.
    virtual bool start(const std::string& path) = 0;
    // A platform's own system information tool to try when neither entry
    // names one; empty when there is none (always, on Windows).
    virtual std::string fallbackTool() = 0;
};

class MessageSink {
  public:
    virtual ~MessageSink() = default;
    // Modal, OK only, no icon; returns when closed.
    virtual void show(const std::string& caption, const std::string& text) = 0;
};

struct LauncherError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Reads the value `subKeyRef` of the key `keyName` under `root` into keyVal.
// False (keyVal emptied) when the key cannot be opened or the value cannot be
// read, including data over 1024 bytes. Type 1: the text, less one final
// zero byte; type 4: the number in unsigned decimal; other types: keyVal is
// left as it was. Throws LauncherError for a value of size 0. The key is
// always closed before returning.
bool getKeyValue(Registry& registry, KeyHandle root, const std::string& keyName,
                 const std::string& subKeyRef, std::string& keyVal);

// Tries entry 1 (the tool's path), then entry 2 (its folder, if that holds
// MSINFO32.EXE), then the platform's fallback tool, and starts the first
// found. Any failure shows kUnavailableMessage. Never throws.
void startSysInfo(Registry& registry, ProgramStarter& starter, MessageSink& messages);

}  // namespace launcher
