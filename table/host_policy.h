// Which Host names and Origins the server answers: the listen address's
// (with localhost's names when it listens on loopback) and those named by
// --allowed-host. Nothing else may upgrade to a WebSocket or POST, so that
// no page of another site can drive a table on the user's machine; the
// server sends no CORS headers either.
#pragma once

#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace table {

class HostPolicy {
  public:
    HostPolicy(const std::string& listenHost, const std::vector<std::string>& allowedHosts);

    // A Host header: "name", "name:port", "[v6]:port".
    bool hostAllowed(std::string_view host) const;
    // An Origin header: "http://name[:port]" or "https://...". A request
    // with no Origin (not from a browser) is judged by its Host alone.
    bool originAllowed(std::string_view origin) const;

  private:
    bool nameAllowed(std::string_view hostAndPort) const;
    std::set<std::string, std::less<>> m_names;
};

}  // namespace table
