/*
 * Reduces each host, configured or sent by a client, to a lower-case name without port or
 * brackets, and looks it up in one set that the constructor fills. hostAllowed and originAllowed
 * both end in nameAllowed, so the port never decides.
 */
#include "table/host_policy.h"

#include "base/ascii.h"

namespace table {

namespace {

// "name" of "name:port" or "[v6]:port", lower case.
std::string nameOf(std::string_view hostAndPort) {
    std::string_view name = hostAndPort;
    if (name.starts_with('[')) {
        const std::size_t end = name.find(']');
        if (end == std::string_view::npos) return {};
        name = name.substr(1, end - 1);
    } else if (const std::size_t colon = name.find(':'); colon != std::string_view::npos) {
        name = name.substr(0, colon);
    }
    std::string lower(name);
    for (char& c : lower) c = base::asciiLower(c);
    return lower;
}

}  // namespace

HostPolicy::HostPolicy(const std::string& listenHost,
                       const std::vector<std::string>& allowedHosts) {
    // A bare IPv6 address gets brackets first: nameOf would cut "::1" at its first colon and give
    // an empty name.
    m_names.insert(
        nameOf(listenHost.find(':') != std::string::npos ? "[" + listenHost + "]" : listenHost));
    if (listenHost == "127.0.0.1" || listenHost == "::1" || listenHost == "localhost") {
        m_names.insert({"localhost", "127.0.0.1", "::1"});
    }
    for (const std::string& host : allowedHosts) m_names.insert(nameOf(host));
    // nameOf gives an empty name for a host such as "[::1" with no closing bracket; an empty entry
    // in the set would admit all of those.
    m_names.erase("");
}

bool HostPolicy::nameAllowed(std::string_view hostAndPort) const {
    return m_names.contains(nameOf(hostAndPort));
}

bool HostPolicy::hostAllowed(std::string_view host) const { return nameAllowed(host); }

bool HostPolicy::originAllowed(std::string_view origin) const {
    for (const std::string_view scheme : {"http://", "https://"}) {
        if (origin.starts_with(scheme)) {
            const std::string_view rest = origin.substr(scheme.size());
            if (rest.find('/') != std::string_view::npos) return false;
            return nameAllowed(rest);
        }
    }
    return false;
}

}  // namespace table
