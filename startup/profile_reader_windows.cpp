/*
 * Hands the lookup to GetPrivateProfileStringA as C strings, so a section, key, default or path
 * ends at its first NUL; size is narrowed to DWORD.
 */
#include <windows.h>

#include "startup/profile_reader.h"

namespace startup {

std::size_t platformProfileString(const std::string& section, const std::string& key,
                                  const std::string& defaultText, char* buffer, std::size_t size,
                                  const std::string& path) {
    return GetPrivateProfileStringA(section.c_str(), key.c_str(), defaultText.c_str(), buffer,
                                    static_cast<DWORD>(size), path.c_str());
}

}  // namespace startup
