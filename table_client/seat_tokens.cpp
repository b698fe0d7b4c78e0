/*
 * Names the file that holds a room's seat token and reads it back; readToken() strips the line end
 * that writeToken() adds and gives nothing for a file that does not hold a token.
 */
#include "table_client/seat_tokens.h"

#include <cstdio>

#include "base/paths.h"
#include "table_core/roll_spec.h"

namespace table_client {

namespace {

// Each other character becomes one '_', so no path separator or colon from a host or code reaches
// the file name: host ::1, port 8470 and code AB give __1_8470_AB.
std::string fileNamePart(const std::string& text) {
    std::string part;
    for (char c : text) {
        const bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') ||
                           (c >= '0' && c <= '9') || c == '.' || c == '-';
        part += plain ? c : '_';
    }
    return part;
}

}  // namespace

std::string tokenFolder(const std::string& dataFolder) {
    return base::joinFolder(dataFolder, "table-tokens");
}

std::string tokenPath(const std::string& folder, const RoomLink& room) {
    return base::joinFolder(folder, fileNamePart(room.host) + "_" + std::to_string(room.port) +
                                        "_" + fileNamePart(room.code));
}

std::optional<std::string> readToken(const std::string& path) {
    std::FILE* file = std::fopen(path.c_str(), "rb");
    if (!file) return std::nullopt;
    char buffer[128];
    const std::size_t size = std::fread(buffer, 1, sizeof buffer, file);
    std::fclose(file);
    // fread() puts no zero after the bytes, so the length has to be passed.
    std::string token(buffer, size);
    while (!token.empty() && (token.back() == '\n' || token.back() == '\r')) token.pop_back();
    // A token has the alphabet and lengths of a nonce.
    if (!table_core::isNonce(token)) return std::nullopt;
    return token;
}

}  // namespace table_client
