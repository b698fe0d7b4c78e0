// The seats' tokens korvessan-roll keeps, one file a room in a folder of the
// per-user data folder, named by the server and the room ("127.0.0.1_8470_
// ABCDEFGHJK"): a token is the seat, so the file is the user's alone (mode
// 0600) and is written whole or not at all.
#pragma once

#include <optional>
#include <string>

namespace roll_cli {

// The file of the room whose link (table_client::linkText) is `link`.
std::string tokenPath(const std::string& folder, const std::string& host, int port,
                      const std::string& code);
std::optional<std::string> readToken(const std::string& path);
// Empty, or why the token could not be kept.
std::string writeToken(const std::string& path, const std::string& token);

}  // namespace roll_cli
