// The reasons the file layer gives in its own words rather than the
// system's: English, as korvessan-roll prints them, and known here by name
// so that the windows can word them in the player's language.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace startup {

// The path names a folder, where a file was to be written.
inline constexpr std::string_view kReasonFolder = "it is a folder";
// The file may not be written by anyone (Windows' read-only attribute).
inline constexpr std::string_view kReasonReadOnly = "the file is read-only";

// "it is a symbolic link to TO, which does not exist".
std::string danglingLinkReason(const std::string& to);

// The link's target named in a reason danglingLinkReason made; nothing for
// any other reason.
std::optional<std::string> danglingLinkTarget(std::string_view reason);

}  // namespace startup
