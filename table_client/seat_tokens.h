// The seats' tokens a user keeps, so that a seat taken again (after the
// program restarts, or by the other program: korvessan-roll and the window
// program keep them in the same folder) is the same player: one file a room
// in a folder of the per-user data folder, named by the server and the room
// ("127.0.0.1_8470_ABCDEFGHJK"). A token is the seat (the game master's
// seat for the token a room was created with), so the file is the user's
// alone (mode 0600) and is written whole or not at all.
#pragma once

#include <optional>
#include <string>

#include "table_client/room_link.h"

namespace table_client {

// The folder the tokens are kept in, inside the per-user data folder.
std::string tokenFolder(const std::string& dataFolder);
// The file of `room`'s seat in `folder`.
std::string tokenPath(const std::string& folder, const RoomLink& room);
// The token kept in `path`, or none (no file, or not a token).
std::optional<std::string> readToken(const std::string& path);
// Empty, or why the token could not be kept.
std::string writeToken(const std::string& path, const std::string& token);

}  // namespace table_client
