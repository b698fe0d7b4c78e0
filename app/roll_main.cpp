// korvessan-roll's entry: the real generator, settings file and line end.
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#ifdef _WIN32
#include <fcntl.h>
#include <io.h>
#endif

#include "engine/dice.h"
#include "history/roll_log.h"
#include "roll_cli/roll_cli.h"
#include "startup/file_layer.h"
#include "startup/process_info.h"
#include "startup/settings_store.h"
#ifdef KORVESSAN_TABLE_CLIENT
#include "table_client/beast_network.h"
#include "table_client/seat_tokens.h"
#endif

int main(int argc, char** argv) {
    engine::ClockSeededSource dice;
    // The tool's arguments are options, not a settings path (on Windows the
    // context would take the raw command line): it gets the folders only.
    startup::StartupContext context = startup::makeStartupContext(1, argv);
    context.commandLine.clear();
    auto files = startup::makePlatformFileLayer();
    startup::SettingsStore settings(std::move(context), *files);
    std::error_code error;
    roll_cli::Environment environment{
        .dice = dice,
        .settings = settings,
        .files = *files,
        .workingFolder = std::filesystem::current_path(error).string(),
        .logPath = history::logFilePath(startup::perUserDataFolder())};
#ifdef KORVESSAN_TABLE_CLIENT
    table_client::BeastNetwork network;
    environment.network = &network;
    environment.tokenFolder = table_client::tokenFolder(startup::perUserDataFolder());
#endif
#ifdef _WIN32
    // Write the line ends we mean: text mode would double the CR.
    _setmode(_fileno(stdout), _O_BINARY);
    _setmode(_fileno(stderr), _O_BINARY);
    environment.lineEnd = "\r\n";
#endif
    std::vector<std::string> args(argv + 1, argv + argc);
    roll_cli::Output output = roll_cli::run(args, environment);
    std::fwrite(output.out.data(), 1, output.out.size(), stdout);
    std::fwrite(output.err.data(), 1, output.err.size(), stderr);
    return std::fflush(stdout) == 0 ? output.status : 1;
}
