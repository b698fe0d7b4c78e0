/*
 * Appends a separator unless the folder ends in one; an empty folder gets one too.
 */
#include "base/paths.h"

namespace base {

std::string joinFolder(const std::string& folder, const std::string& name) {
    if (!folder.empty() && folder.back() == kFolderSeparator) return folder + name;
    return folder + kFolderSeparator + name;
}

}  // namespace base
