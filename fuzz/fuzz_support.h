// Helpers for the fuzz targets.
#pragma once

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

namespace fuzz {

// Fails the run loudly: libFuzzer saves the input that got here.
[[noreturn]] inline void fail(const char* what, std::string_view input) {
    std::fprintf(stderr, "property violated: %s\ninput: %.*s\n", what,
                 static_cast<int>(input.size()), input.data());
    std::abort();
}

// A file of this process's own that each run rewrites, in memory where the
// machine offers it (every run writes it, so the disk would set the pace).
inline std::string writeScratchFile(std::string_view bytes) {
    static const std::string path =
        std::string(::access("/dev/shm", W_OK) == 0 ? "/dev/shm" : "/tmp") + "/korvessan-fuzz-" +
        std::to_string(::getpid());
    std::FILE* f = std::fopen(path.c_str(), "wb");
    if (f) {
        std::fwrite(bytes.data(), 1, bytes.size(), f);
        std::fclose(f);
    }
    return path;
}

}  // namespace fuzz
