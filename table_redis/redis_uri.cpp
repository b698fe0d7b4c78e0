#include "table_redis/redis_uri.h"

#include <algorithm>
#include <string_view>

namespace table_redis {

namespace {

constexpr std::string_view kForm = "redis://[[user]:password@]host[:port][/db]";

[[noreturn]] void refuse(const std::string& sentence) {
    throw BadRedisUri(sentence);
}

bool startsWithNoCase(std::string_view text, std::string_view prefix) {
    return text.size() >= prefix.size() &&
           std::equal(prefix.begin(), prefix.end(), text.begin(), [](char a, char b) {
               return a == b || (a >= 'a' && a <= 'z' && b == a - 'a' + 'A');
           });
}

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

int hexValue(char c) {
    if (isDigit(c)) return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// %XX escapes, as a URI's user and password carry what they cannot hold
// as it is. What is refused is named, never shown: it is part of a
// password.
std::string percentDecoded(std::string_view text, std::string_view what) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '%') {
            out += text[i];
            continue;
        }
        const bool whole = i + 2 < text.size();
        const int high = whole ? hexValue(text[i + 1]) : -1;
        const int low = whole ? hexValue(text[i + 2]) : -1;
        if (high < 0 || low < 0) {
            refuse("the Redis URI's " + std::string(what) +
                   " has a % that is not followed by two hexadecimal digits (write % as %25)");
        }
        out += static_cast<char>(high * 16 + low);
        i += 2;
    }
    return out;
}

bool isNameCharacter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || isDigit(c) || c == '.' ||
           c == '-' || c == '_';
}

bool isIpv6Character(char c) {
    return hexValue(c) >= 0 || c == ':' || c == '.';
}

// Digits only, at most `most` of them; -1 otherwise.
long digitsValue(std::string_view text, std::size_t most) {
    if (text.empty() || text.size() > most ||
        !std::all_of(text.begin(), text.end(), isDigit)) {
        return -1;
    }
    long value = 0;
    for (char c : text) value = value * 10 + (c - '0');
    return value;
}

int portOf(std::string_view text) {
    const long port = digitsValue(text, 5);
    if (port < 1 || port > 65535) {
        refuse("the port in the Redis URI must be a number from 1 to 65535, as in " +
               std::string(kForm));
    }
    return static_cast<int>(port);
}

void readHostAndPort(std::string_view authority, RedisAddress& address) {
    std::string_view portText;
    bool hasPort = false;
    if (!authority.empty() && authority.front() == '[') {
        const std::size_t close = authority.find(']');
        if (close == std::string_view::npos) refuse("the Redis URI's IPv6 address has no closing ]");
        const std::string_view host = authority.substr(1, close - 1);
        if (host.empty() || !std::all_of(host.begin(), host.end(), isIpv6Character)) {
            refuse("the Redis URI's host in [ ] must be an IPv6 address, as in redis://[::1]:6379");
        }
        address.host = std::string(host);
        const std::string_view after = authority.substr(close + 1);
        if (!after.empty()) {
            if (after.front() != ':') refuse("the Redis URI has something between ] and the port");
            hasPort = true;
            portText = after.substr(1);
        }
    } else {
        const std::size_t colon = authority.find(':');
        const std::string_view host = authority.substr(0, colon);
        if (host.empty()) refuse("the Redis URI names no host, as in " + std::string(kForm));
        if (!std::all_of(host.begin(), host.end(), isNameCharacter)) {
            refuse("the Redis URI's host must be a name or an address of letters, digits, '.', "
                   "'-' and '_' (an IPv6 address goes in [ ]); a password goes before an @");
        }
        address.host = std::string(host);
        if (colon != std::string_view::npos) {
            hasPort = true;
            portText = authority.substr(colon + 1);
        }
    }
    if (hasPort) address.port = portOf(portText);
}

}  // namespace

std::string RedisAddress::where() const {
    const bool ipv6 = host.find(':') != std::string::npos;
    return "Redis on " + (ipv6 ? "[" + host + "]" : host) + ":" + std::to_string(port);
}

RedisAddress parseRedisUri(const std::string& uri) {
    const std::string_view text(uri);
    if (startsWithNoCase(text, "rediss://")) {
        refuse("TLS to Redis (rediss://) is not supported: use redis:// to a Redis on this "
               "machine or a private network, or a TLS tunnel to it");
    }
    if (!startsWithNoCase(text, "redis://")) {
        refuse("a Redis URI begins with redis://, as in " + std::string(kForm));
    }
    std::string_view rest = text.substr(std::string_view("redis://").size());
    RedisAddress address;

    // The host follows the last @, so that a password may hold one.
    if (const std::size_t at = rest.rfind('@'); at != std::string_view::npos) {
        const std::string_view login = rest.substr(0, at);
        const std::size_t colon = login.find(':');
        if (colon == std::string_view::npos) {
            refuse("the part of the Redis URI before @ must be [user]:password, as in "
                   "redis://:password@host or redis://user:password@host");
        }
        address.user = percentDecoded(login.substr(0, colon), "user");
        address.password = percentDecoded(login.substr(colon + 1), "password");
        rest = rest.substr(at + 1);
    }
    if (rest.find_first_of("?#") != std::string_view::npos) {
        refuse("the Redis URI has options after ? or #, which are not understood; it is " +
               std::string(kForm));
    }

    const std::size_t slash = rest.find('/');
    readHostAndPort(rest.substr(0, slash), address);
    if (slash != std::string_view::npos) {
        const std::string_view database = rest.substr(slash + 1);
        if (!database.empty()) {
            const long number = digitsValue(database, 9);
            if (number < 0) {
                refuse("the database after / in the Redis URI must be a number, as in "
                       "redis://host:6379/0");
            }
            address.database = static_cast<int>(number);
        }
    }
    return address;
}

}  // namespace table_redis
