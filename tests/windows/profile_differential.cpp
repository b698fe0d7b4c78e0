// The system's profile reader (GetPrivateProfileStringA) against ours on
// generated files: fails on the first difference and prints the file as
// escaped bytes, the query and both answers.
//   profile_differential SEED COUNT
#include <windows.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>

#include "startup/profile_reader.h"
#include "support/profile_generator.h"

namespace {

// Doubling the backslash keeps the output unambiguous: a newline byte prints as \x0a, while the
// four characters \x0a in the file print as \\x0a.
std::string escaped(const std::string& bytes) {
    std::string out;
    // As a signed char, byte 0xE9 would reach snprintf as a negative int and print as ffffffe9;
    // unsigned, it prints as \xe9.
    for (unsigned char c : bytes) {
        if (c == '\\') {
            out += "\\\\";
        } else if (c >= 0x20 && c < 0x7f) {
            out += static_cast<char>(c);
        } else {
            char hex[8];
            std::snprintf(hex, sizeof hex, "\\x%02x", c);
            out += hex;
        }
    }
    return out;
}

std::string readWith(bool system, const std::string& section, const std::string& key,
                     const std::string& path) {
    // Both readers write into this one buffer, so the answer is copied into a string before the
    // next call overwrites it. They also get the same default and size, so a difference comes from
    // the reading and not from the arguments.
    static char buffer[4096];
    const std::size_t n =
        system ? startup::platformProfileString(section, key, "", buffer, sizeof buffer, path)
               : startup::portableProfileString(section, key, "", buffer, sizeof buffer, path);
    return std::string(buffer, n);
}

}  // namespace

// Exit code 0 means that every query agreed, 1 that a difference was found and 2 that the argument
// count was wrong.
int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: profile_differential SEED COUNT\n");
        return 2;
    }
    const std::uint64_t seed = std::strtoull(argv[1], nullptr, 10);
    const long count = std::strtol(argv[2], nullptr, 10);
    char folder[MAX_PATH];
    GetTempPathA(sizeof folder, folder);
    testing_support::ProfileGenerator generator(seed);
    long queries = 0;
    for (long i = 0; i < count; ++i) {
        const testing_support::GeneratedProfile profile = generator.next();
        // A new name for every file: the system reader caches what it read.
        const std::string path = std::string(folder) + "korvessan-differential-" +
                                 std::to_string(GetCurrentProcessId()) + "-" +
                                 std::to_string(i % 50) + ".ini";
        // The temporary stream closes at the end of this statement, so the file is complete before
        // either reader opens it. Truncating matters once names repeat: file 50 takes the name of
        // file 0.
        std::ofstream(path, std::ios::binary | std::ios::trunc) << profile.file;
        for (const auto& [section, key] : profile.queries) {
            ++queries;
            const std::string system = readWith(true, section, key, path);
            const std::string ours = readWith(false, section, key, path);
            if (system != ours) {
                // The strings made by escaped() live until the whole printf call ends, so their
                // c_str() pointers stay valid.
                std::printf(
                    "DIFFERENCE in file %ld of seed %llu\n  file:    \"%s\"\n"
                    "  section: \"%s\"\n  key:     \"%s\"\n  system:  \"%s\"\n"
                    "  ours:    \"%s\"\n",
                    i, static_cast<unsigned long long>(seed), escaped(profile.file).c_str(),
                    escaped(section).c_str(), escaped(key).c_str(), escaped(system).c_str(),
                    escaped(ours).c_str());
                DeleteFileA(path.c_str());
                return 1;
            }
        }
        if (i % 50 == 49 || i + 1 == count) DeleteFileA(path.c_str());
    }
    std::printf("%ld files, %ld queries: the readers agree\n", count, queries);
    return 0;
}
