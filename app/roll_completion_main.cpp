// Writes korvessan-roll's bash completion script to the file named on the
// command line, at build time, from the same table of options the program
// parses with.
#include <cstdio>
#include <string>

#include "roll_cli/options.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: korvessan-roll-completion OUTPUT\n");
        return 2;
    }
    const std::string script = roll_cli::bashCompletion();
    std::FILE* file = std::fopen(argv[1], "wb");
    if (!file) return 1;
    const bool written = std::fwrite(script.data(), 1, script.size(), file) == script.size();
    return std::fclose(file) == 0 && written ? 0 : 1;
}
