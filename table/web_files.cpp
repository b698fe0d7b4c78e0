/*
 * Finds the web file for a request path, and builds and guards the text of the page's content
 * security policy.
 */
#include "table/web_files.h"

#include <algorithm>

#include "table_core/derivation.h"

namespace table {

namespace {

constexpr std::string_view kPage = "/";
constexpr std::string_view kRoomPagePrefix = "/r/";

}  // namespace

std::optional<WebFile> webFileFor(std::span<const WebFile> files, std::string_view path) {
    // A room's address is the page itself; only a code's characters may
    // follow "/r/", so "/r/../x" and "/r/A/B" are nothing.
    if (path.starts_with(kRoomPagePrefix) &&
        table_core::isRoomCode(path.substr(kRoomPagePrefix.size()))) {
        path = kPage;
    }
    // Names are compared whole, so a path outside the list finds nothing, and no path reaches the
    // file system from here.
    const auto found =
        std::find_if(files.begin(), files.end(), [&](const WebFile& f) { return f.name == path; });
    if (found == files.end()) return std::nullopt;
    return *found;
}

// The host enters the policy unchanged; a space or semicolon in it could add a source or
// directive, and isPlainHost refuses both.
std::string contentSecurityPolicy(std::string_view host) {
    const std::string hostText(host);
    return "default-src 'none'; script-src 'self'; style-src 'self'; img-src 'self'; "
           "connect-src 'self' ws://" +
           hostText + " wss://" + hostText + "; frame-ancestors 'none'";
}

// Checks characters, not form: [::1]:8080 passes, an empty host does not.
bool isPlainHost(std::string_view host) {
    return !host.empty() && std::all_of(host.begin(), host.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
               c == '.' || c == '-' || c == ':' || c == '[' || c == ']';
    });
}

}  // namespace table
