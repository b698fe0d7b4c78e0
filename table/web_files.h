// The page of the table (table/web/), carried inside the server: a fixed
// list of files, so that no request can name anything outside it. The
// same page answers "/" and "/r/CODE" (it reads the room's code from its
// address); its scripts and style sheet answer their own names.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace table {

struct WebFile {
    std::string_view name;  // "/table.js"; the page itself is "/"
    std::string_view contentType;
    std::string_view body;
};

// The files compiled in, made from table/web/ at build time.
std::span<const WebFile> embeddedWebFiles();

// The file a GET of `path` (without its query) serves, or nothing.
std::optional<WebFile> webFileFor(std::span<const WebFile> files, std::string_view path);

// The headers' Content-Security-Policy for a page served to `host` (the
// request's Host, already allowed): scripts, styles and images from the
// server only, and WebSockets to the same host.
std::string contentSecurityPolicy(std::string_view host);

// Whether a Host header is plain enough to be written into a header:
// letters, digits, '.', '-', ':', '[' and ']'.
bool isPlainHost(std::string_view host);

}  // namespace table
