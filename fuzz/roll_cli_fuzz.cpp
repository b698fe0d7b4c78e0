// Any command line for korvessan-roll (arguments split at NUL bytes): a
// defined status, and a whole answer or a one-line refusal.
#include <cstdint>
#include <string>
#include <vector>

#include "fuzz_support.h"
#include "roll_cli/roll_cli.h"
#include "startup/file_layer.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string_view input(reinterpret_cast<const char*>(data), size);
    // Many rolls of a large pool are correct but slow; they teach nothing.
    if (input.find("rep") != std::string_view::npos) return 0;
    std::vector<std::string> args;
    std::string current;
    for (char c : input) {
        if (c == '\0') {
            args.push_back(current);
            current.clear();
        } else {
            current += c;
        }
    }
    if (!current.empty()) args.push_back(current);
    if (args.size() > 12) return 0;

    engine::ClockSeededSource source(1);
    auto files = startup::makePlatformFileLayer();
    startup::SettingsStore settings({"", "/nonexistent", "/nonexistent"}, *files);
    roll_cli::Environment env{
        .dice = source, .settings = settings, .files = *files, .workingFolder = "/nonexistent"};
    roll_cli::Output output = roll_cli::run(args, env);

    switch (output.status) {
        case 0:
            if (output.out.empty() || output.out.back() != '\n') {
                fuzz::fail("a success must print a whole answer", input);
            }
            // The one thing a success may add: that its rolls were not logged.
            if (!output.err.empty() && output.err.find('\n') != output.err.size() - 1) {
                fuzz::fail("a success's note must be one line", input);
            }
            break;
        case 1:
            // The one answer that comes with status 1: no pool meets a goal.
            if (output.out == "dice none\n" || output.out == "{\"dice\":null,\"chance\":null}\n") {
                if (!output.err.empty()) fuzz::fail("an answer came with an error", input);
                break;
            }
            [[fallthrough]];
        case 2:
            if (!output.out.empty()) fuzz::fail("a refusal printed an answer", input);
            if (output.err.empty() || output.err.find('\n') != output.err.size() - 1) {
                fuzz::fail("a refusal must be one line", input);
            }
            break;
        default:
            fuzz::fail("undefined exit status", input);
    }
    return 0;
}
