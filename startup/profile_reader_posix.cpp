/*
 * Forwards the arguments unchanged to portableProfileString and returns its count, so this build
 * reads profile files with the portable reader.
 */
#include "startup/profile_reader.h"

namespace startup {

std::size_t platformProfileString(const std::string& section, const std::string& key,
                                  const std::string& defaultText, char* buffer, std::size_t size,
                                  const std::string& path) {
    return portableProfileString(section, key, defaultText, buffer, size, path);
}

}  // namespace startup
