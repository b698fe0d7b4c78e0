// A room's link as people share it, `http://HOST:PORT/r/CODE`, read into
// what a client connects to: the server's host and port and the room's
// code. Plain HTTP only: TLS is a reverse proxy's, and this client does not
// speak it yet, so an https:// link is refused with a sentence saying so.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace table_client {

struct RoomLink {
    std::string host{};  // a name, an IPv4 address, or an IPv6 one without brackets
    std::uint16_t port = 80;
    std::string code{};  // empty for a server's own address (http://HOST:PORT/)
    friend bool operator==(const RoomLink&, const RoomLink&) = default;
};

struct ParsedLink {
    std::optional<RoomLink> link{};
    std::string error{};  // why `text` is not a room's link, one sentence
    bool ok() const { return link.has_value(); }
};

// `http://HOST[:PORT]/r/CODE` (a '/' after CODE allowed): the scheme in any
// case, HOST a name, an IPv4 address or [IPv6], PORT 1 to 65535 (80 when
// left out), CODE what a room code may be. Anything else is refused: another
// scheme, user information, a query or fragment, another path.
ParsedLink parseRoomLink(std::string_view text);
// The same for the server alone: `http://HOST[:PORT][/]`, or `HOST[:PORT]`
// as a user types it (taken as http://).
ParsedLink parseServerLink(std::string_view text);

// The game master's link, `http://HOST[:PORT]/r/CODE#gm=TOKEN` as the
// page gives it, the token after '#' so that no server or log ever sees
// it: the room's link, and in `token` the room's game-master token.
// Anything after '#' other than gm=TOKEN (a token's alphabet and length) is
// refused.
ParsedLink parseGameMasterLink(std::string_view text, std::string& token);
// The game master's link of `link`'s room: linkText() + "#gm=" + token.
std::string gameMasterLinkText(const RoomLink& link, const std::string& token);

// What the server is told it is reached as: "host:port", "[::1]:8470".
std::string hostHeader(const RoomLink& link);
// The Origin of a page served by it: "http://" + hostHeader().
std::string originOf(const RoomLink& link);
// The link written one way: "http://host:port/r/CODE" (the port always
// written), so that one room has one key wherever its link came from.
std::string linkText(const RoomLink& link);

}  // namespace table_client
