// The launcher's real seams for this platform. Windows: the system registry
// and CreateProcess. Elsewhere: a registry export file (see registry_file.h)
// and a direct, detached start with no shell in between.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "launcher/launcher.h"

namespace launcher {

// Where the Linux layer finds its registry file, unless the environment
// variable names another.
inline constexpr const char* kRegistryFileEnv = "KORVESSAN_REGISTRY_FILE";
inline constexpr const char* kDefaultRegistryFile = "/etc/korvessan-dice/registry.reg";
// Set to "off" (or "0") to stop the search for a desktop tool on the PATH.
inline constexpr const char* kFallbackEnv = "KORVESSAN_SYSINFO_FALLBACK";

// Desktop system information tools tried on the PATH, in this order, when
// neither registry entry names a tool.
std::vector<std::string> fallbackToolNames();

std::unique_ptr<Registry> makePlatformRegistry();
std::unique_ptr<ProgramStarter> makePlatformStarter();

}  // namespace launcher
