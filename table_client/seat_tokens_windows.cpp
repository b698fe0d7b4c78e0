// Keeping a seat's token on Windows: the per-user data folder is the
// user's alone by its inherited access rights, so the file is written
// whole, as every file of the program is, and needs no rights of its own.

#include "base/paths.h"
#include "table_client/seat_tokens.h"
#include "startup/file_layer.h"

namespace table_client {

std::string writeToken(const std::string& path, const std::string& token) {
    const std::string folder = path.substr(0, path.find_last_of(base::kFolderSeparator));
    auto files = startup::makePlatformFileLayer();
    if (std::string why = files->makeFolders(folder); !why.empty()) {
        return "could not make the folder " + folder + ": " + why;
    }
    if (std::string why = startup::replaceFileContents(*files, path, token + "\n"); !why.empty()) {
        return "could not write " + path + ": " + why;
    }
    return {};
}

}  // namespace table_client
