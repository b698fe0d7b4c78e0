/*
 * Replaces a file's contents through a FileLayer, where the first step to fail decides the reason
 * returned.
 */
#include "startup/file_layer.h"

namespace startup {

std::string replaceFileContents(FileLayer& files, const std::string& path, std::string_view bytes) {
    std::string target;
    if (std::string error = files.resolveLinks(path, target); !error.empty()) return error;
    if (std::string error = files.checkReplaceable(target); !error.empty()) return error;

    std::string tempPath;
    FileLayer::Handle handle = 0;
    if (std::string error = files.createTemp(target, tempPath, handle); !error.empty()) {
        return error;
    }
    std::string error = files.write(handle, bytes);
    // Synced before the rename, so that the final name does not come to stand for bytes still
    // unwritten.
    if (error.empty()) error = files.sync(handle);
    // Closed even after a failed write, since the handle is ours; an earlier error outranks the
    // one from closing.
    std::string closeError = files.close(handle);
    if (error.empty()) error = closeError;
    if (error.empty()) error = files.rename(tempPath, target);
    if (!error.empty()) files.remove(tempPath);
    return error;
}

}  // namespace startup
