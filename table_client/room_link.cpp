/*
 * Turns the text of a link into a RoomLink and a RoomLink back into text. The parsers share
 * readServer(), which takes scheme, host and port off the front of a view and leaves the path for
 * them to judge. A refusal travels as a ParsedLink with no link and a sentence in its error, which
 * callers return unchanged. In the other direction linkText() builds on originOf() and that on
 * hostHeader(), where an IPv6 host gets back the brackets that reading removed.
 */
#include "table_client/room_link.h"

#include <charconv>

#include "base/ascii.h"
#include "table_core/limits.h"
#include "table_core/roll_spec.h"

namespace table_client {

namespace {

bool isAlnum(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
}

// An IPv4 address passes here too, being digits and dots. A colon does not, so a parsed host with
// a colon in it came from brackets, which hostHeader() relies on.
bool isHostName(std::string_view host) {
    if (host.empty() || host.size() > 253) return false;
    for (char c : host) {
        if (!isAlnum(c) && c != '-' && c != '.') return false;
    }
    return host.front() != '.' && host.front() != '-';
}

bool isIpv6(std::string_view host) {
    if (host.size() < 2) return false;
    for (char c : host) {
        const bool hex = (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
        if (!hex && c != ':' && c != '.') return false;
    }
    return host.find(':') != std::string_view::npos;
}

// A slash is not among the characters, so a longer path such as /r/AB/CD is refused, not cut
// short.
bool isRoomCode(std::string_view code) {
    if (code.empty() || code.size() > table_core::kMaxRoomCodeLength) return false;
    for (char c : code) {
        if (!isAlnum(c) && c != '-' && c != '_') return false;
    }
    return true;
}

ParsedLink refused(std::string sentence) { return {std::nullopt, std::move(sentence)}; }

// Reads "http://HOST[:PORT]" off the front of `text`, leaving the rest.
ParsedLink readServer(std::string_view& text) {
    const std::size_t colon = text.find("://");
    if (colon == std::string_view::npos) {
        return refused("a table's link starts with http:// (http://HOST:PORT/r/CODE)");
    }
    const std::string scheme = base::asciiLower(text.substr(0, colon));
    if (scheme == "https" || scheme == "wss") {
        return refused(
            "https:// links are not supported yet: give the server's own http:// "
            "address (http://HOST:PORT/r/CODE)");
    }
    if (scheme != "http")
        return refused("a table's link starts with http://, not " + scheme + "://");
    text.remove_prefix(colon + 3);
    const std::size_t end = text.find_first_of("/?#");
    std::string_view authority = text.substr(0, end);
    // With nothing after the host, end is npos, and remove_prefix() must not be given more than
    // the view holds, so the view's size is taken instead.
    text.remove_prefix(end == std::string_view::npos ? text.size() : end);
    // Looked for before host and port are split: user:pw@host would otherwise be refused as a bad
    // port.
    if (authority.find('@') != std::string_view::npos) {
        return refused("a table's link has no user name or password in it");
    }
    RoomLink link;
    std::string_view portText;
    if (!authority.empty() && authority.front() == '[') {
        const std::size_t close = authority.find(']');
        if (close == std::string_view::npos || !isIpv6(authority.substr(1, close - 1))) {
            return refused("the link's host is not a valid IPv6 address");
        }
        link.host = std::string(authority.substr(1, close - 1));
        authority.remove_prefix(close + 1);
        if (!authority.empty() && authority.front() != ':') {
            return refused("the link's host is not a valid IPv6 address");
        }
        if (!authority.empty()) portText = authority.substr(1);
        if (authority.size() == 1) return refused("the link's port is empty");
    } else {
        const std::size_t portAt = authority.find(':');
        const std::string_view host = authority.substr(0, portAt);
        if (!isHostName(host)) {
            return refused(host.empty() ? "the link names no host"
                                        : "the link's host is not a host name or address");
        }
        // Host names ignore case, so Example.org and example.org must give the same linkText() and
        // the same token file.
        link.host = base::asciiLower(host);
        if (portAt != std::string_view::npos) {
            portText = authority.substr(portAt + 1);
            if (portText.empty()) return refused("the link's port is empty");
        }
    }
    if (!portText.empty()) {
        unsigned port = 0;
        const auto [end2, error] =
            std::from_chars(portText.data(), portText.data() + portText.size(), port);
        // from_chars() stops at the first character that is no digit, so 8470x is caught by end2
        // and not by error. 70000 fits an unsigned and needs the upper bound, without which the
        // cast below would wrap it to 4464.
        if (error != std::errc{} || end2 != portText.data() + portText.size() || port == 0 ||
            port > 65535 || portText.front() == '+') {
            return refused("the link's port must be a number from 1 to 65535");
        }
        link.port = static_cast<std::uint16_t>(port);
    }
    return {std::move(link), {}};
}

}  // namespace

ParsedLink parseRoomLink(std::string_view text) {
    ParsedLink parsed = readServer(text);
    if (!parsed.ok()) return parsed;
    if (text.find_first_of("?#") != std::string_view::npos) {
        return refused("a table's link has no query or fragment (http://HOST:PORT/r/CODE)");
    }
    if (text.substr(0, 3) != "/r/") {
        return refused("a room's link ends in /r/ and the room's code (http://HOST:PORT/r/CODE)");
    }
    text.remove_prefix(3);
    // One slash only: AB/ becomes AB, while AB// keeps a slash and fails isRoomCode().
    if (!text.empty() && text.back() == '/') text.remove_suffix(1);
    if (!isRoomCode(text)) {
        return refused(text.empty() ? "the link names no room"
                                    : "the link's room code is not one a table gives");
    }
    parsed.link->code = std::string(text);
    return parsed;
}

// The link is cut at the first '#', because parseRoomLink() refuses a fragment. token is written
// only when both halves are accepted, so after a refusal the caller's string still holds what it
// held.
ParsedLink parseGameMasterLink(std::string_view text, std::string& token) {
    constexpr std::string_view kMark = "#gm=";
    const std::size_t mark = text.find('#');
    if (mark == std::string_view::npos || text.substr(mark, kMark.size()) != kMark) {
        return refused("a game master's link ends in #gm= and the token");
    }
    // A token has the alphabet and lengths of a nonce.
    const std::string_view given = text.substr(mark + kMark.size());
    if (!table_core::isNonce(given)) {
        return refused("the game master's link does not end in a table's token");
    }
    ParsedLink parsed = parseRoomLink(text.substr(0, mark));
    if (parsed.ok()) token = std::string(given);
    return parsed;
}

std::string gameMasterLinkText(const RoomLink& link, const std::string& token) {
    return linkText(link) + "#gm=" + token;
}

ParsedLink parseServerLink(std::string_view text) {
    // An address typed by hand is most often the host and port alone.
    std::string withScheme;
    // readServer() insists on a scheme, so example.org:8470 gets one first. withScheme lives
    // outside this block because text goes on viewing it; the result holds its own copy of the
    // host.
    if (text.find("://") == std::string_view::npos) {
        withScheme = "http://" + std::string(text);
        text = withScheme;
    }
    ParsedLink parsed = readServer(text);
    if (!parsed.ok()) return parsed;
    if (!text.empty() && text != "/") {
        return refused("a table server's address is http://HOST:PORT/ alone");
    }
    return parsed;
}

std::string hostHeader(const RoomLink& link) {
    const bool v6 = link.host.find(':') != std::string::npos;
    return (v6 ? "[" + link.host + "]" : link.host) + ":" + std::to_string(link.port);
}

std::string originOf(const RoomLink& link) { return "http://" + hostHeader(link); }

// A link from parseServerLink() has an empty code and so comes out as the server's address with a
// bare slash.
std::string linkText(const RoomLink& link) {
    return originOf(link) + (link.code.empty() ? "/" : "/r/" + link.code);
}

}  // namespace table_client
