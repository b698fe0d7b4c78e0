// The platform's folder separator and the one way of joining a folder and a
// name, so that a root folder ("/", "C:\") never gets a second separator.
#pragma once

#include <string>

namespace base {

#ifdef _WIN32
inline constexpr char kFolderSeparator = '\\';
#else
inline constexpr char kFolderSeparator = '/';
#endif

// `folder` and `name` with one separator between them.
std::string joinFolder(const std::string& folder, const std::string& name);

}  // namespace base
