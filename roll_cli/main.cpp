// korvessan-roll's entry: the real generator, folders and line end.
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#ifdef _WIN32
#include <fcntl.h>
#include <io.h>
#endif

#include "roll_cli/roll_cli.h"
#include "startup/process_info.h"

// Run() returns its output as two strings, written only once it has finished.
int main(int argc, char** argv) {
    engine::ClockSeededSource source;
    roll_cli::Environment environment;
    environment.source = &source;
    // The count of 1 hands over the program's name alone; the options go to Run().
    statup::StartupContext context = statup::MakeStartupContext(1, argv);
    environment.programFolder = context.programFolder;
    environment.settingsFolder = context.settingsFolder;
    std::error_code error;
    // With the error code, a failure gives an empty path and no exception.
    environment.workingFolder = std::filesystem::current_path(error).string();
#ifdef _WIN32
    // Write the line ends we mean: text mode would double the CR.
    _setmode(_fileno(stdout), _O_BINARY);
    _setmode(_fileno(stderr), _O_BINARY);
    environment.lineEnd = "\r\n";
#endif
    std::vector<std::string> args(argv + 1, argv + argc);
    roll_cli::Output output = roll_cli::Run(args, environment);
    std::fwrite(output.out.data(), 1, output.out.size(), stdout);
    std::fwrite(output.err.data(), 1, output.err.size(), stderr);
    // Buffered output can fail as late as the flush, on a full disk for instance, so that also
    // ends with 1.
    return std::fflush(stdout) == 0 ? output.status : 1;
}
