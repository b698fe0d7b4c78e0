// The file operations that writing a whole file needs (the settings, and
// every file the windows and korvessan-roll export), behind a seam so that
// tests can make any step fail (CI runs as root, which ignores permission
// bits). Every operation returns an empty text on success, else the reason
// in plain words ("No space left on device").
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace startup {

class FileLayer {
  public:
    using Handle = std::intptr_t;
    virtual ~FileLayer() = default;

    // The file that `path` names once symbolic links are followed, in
    // `target`; fails for a link that leads nowhere. Where the platform has
    // no links worth following, `path` itself.
    virtual std::string resolveLinks(const std::string& path, std::string& target) {
        target = path;
        return {};
    }
    // Fails when `path` exists and may not be written: this user lacks the
    // right, or (for every user, root included) the file is read-only. A
    // rename needs only the folder's rights, so this is what keeps a
    // read-only file as it is.
    virtual std::string checkReplaceable(const std::string& path) = 0;
    // Creates `folder` and its missing parents.
    virtual std::string makeFolders(const std::string& folder) = 0;
    // Creates a new, empty temporary file beside `finalPath`.
    virtual std::string createTemp(const std::string& finalPath, std::string& tempPath,
                                   Handle& handle) = 0;
    virtual std::string write(Handle handle, std::string_view bytes) = 0;
    virtual std::string sync(Handle handle) = 0;
    virtual std::string close(Handle handle) = 0;
    // Replaces `to` by `from` in one step.
    virtual std::string rename(const std::string& from, const std::string& to) = 0;
    virtual void remove(const std::string& path) = 0;
};

// The real files of this platform.
std::unique_ptr<FileLayer> makePlatformFileLayer();

// Writes `bytes` to a temporary file beside the file `path` names (the
// target of a symbolic link, which stays a link), syncs it and renames it
// over that file. On any failure the old file is untouched and the
// temporary file is gone. Returns the reason on failure, else empty.
std::string replaceFileContents(FileLayer& files, const std::string& path, std::string_view bytes);

}  // namespace startup
