#include "roll_cli/roll_cli.h"

#include <charconv>
#include <cmath>
#include <filesystem>
#include <optional>

#include "engine/engine.h"
#include "korvessan/build_info.h"
#include "startup/settings_store.h"

namespace roll_cli {

namespace {

const char* const kUsage =
    "Usage: korvessan-roll [options] DICE TARGET\n"
    "Rolls DICE open-ended dice against TARGET, as Korvessan Dice Roller does.\n"
    "\n"
    "  --d8                 eight-sided dice (an 8 counts 0, a 7 explodes)\n"
    "  --open-test          show only the highest total\n"
    "  --no-synopsis        leave out the summary line\n"
    "  --settings FILE      read AllowSuccess and OverNum from FILE\n"
    "  --allow-success      bonus successes on, whatever the settings say\n"
    "  --no-allow-success   bonus successes off\n"
    "  --over N             points over the target number per bonus success\n"
    "  --repeat K           K independent rolls\n"
    "  --json               one JSON object per roll\n"
    "  --odds               the exact odds of each number of successes (with\n"
    "                       --open-test: of each highest total)\n"
    "  --help, --version\n";

struct Options {
    bool d8 = false;
    bool openTest = false;
    bool synopsis = true;
    bool json = false;
    bool odds = false;
    bool help = false;
    bool version = false;
    std::optional<std::string> settingsFile;
    std::optional<bool> allowSuccess;
    std::optional<std::int16_t> overNum;
    long repeat = 1;
    bool repeatGiven = false;
    std::int16_t dice = 0;
    double target = 0;
};

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// An argument as a refusal shows it: quoted, control characters escaped (a
// line break or a terminal escape must not reach the terminal), and cut
// when long.
std::string shownQuoted(const std::string& arg) {
    std::string out = "'";
    for (std::size_t i = 0; i < arg.size() && i < 60; ++i) {
        unsigned char c = static_cast<unsigned char>(arg[i]);
        if (c < 0x20 || c == 0x7f) {
            char escape[8];
            std::snprintf(escape, sizeof escape, "\\x%02x", c);
            out += escape;
        } else {
            out += static_cast<char>(c);
        }
    }
    if (arg.size() > 60) out += "...";
    return out + "'";
}

// A whole number in -32768..32767, written plainly.
std::optional<std::int16_t> strictInt16(const std::string& text) {
    std::size_t start = (!text.empty() && (text[0] == '+' || text[0] == '-')) ? 1 : 0;
    if (start == text.size()) return std::nullopt;
    for (std::size_t i = start; i < text.size(); ++i) {
        if (!isDigit(text[i])) return std::nullopt;
    }
    return engine::toInt16(engine::leadingNumber(text));
}

// A decimal number: sign, digits, optionally a point and more digits.
std::optional<double> strictNumber(const std::string& text) {
    std::size_t i = (!text.empty() && (text[0] == '+' || text[0] == '-')) ? 1 : 0;
    std::size_t digits = 0;
    while (i < text.size() && isDigit(text[i])) ++i, ++digits;
    if (i < text.size() && text[i] == '.') {
        ++i;
        while (i < text.size() && isDigit(text[i])) ++i, ++digits;
    }
    if (digits == 0 || i != text.size()) return std::nullopt;
    double value = engine::leadingNumber(text);
    if (!std::isfinite(value) || std::fabs(value) >= 1e300) return std::nullopt;
    return value;
}

bool looksLikeNumber(const std::string& arg) {
    return arg.size() > 1 && arg[0] == '-' && (isDigit(arg[1]) || arg[1] == '.');
}

// Returns an error sentence, or empty.
std::string parse(const std::vector<std::string>& args, Options& o) {
    std::vector<std::string> positional;
    bool optionsEnded = false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        std::string arg = args[i];
        if (optionsEnded || arg.empty() || arg[0] != '-' || arg == "-" || looksLikeNumber(arg)) {
            positional.push_back(arg);
            continue;
        }
        if (arg == "--") {
            optionsEnded = true;
            continue;
        }
        std::optional<std::string> inlineValue;
        if (std::size_t eq = arg.find('='); arg.rfind("--", 0) == 0 && eq != std::string::npos) {
            inlineValue = arg.substr(eq + 1);
            arg = arg.substr(0, eq);
        }
        auto value = [&](std::string& out) -> bool {
            if (inlineValue) {
                out = *inlineValue;
                return true;
            }
            if (i + 1 >= args.size()) return false;
            out = args[++i];
            return true;
        };
        auto flag = [&](bool& target, bool setting) {
            target = setting;
            return inlineValue ? "option " + shownQuoted(arg) + " takes no value" : std::string();
        };
        std::string error;
        std::string text;
        if (arg == "--d8") {
            error = flag(o.d8, true);
        } else if (arg == "--open-test") {
            error = flag(o.openTest, true);
        } else if (arg == "--no-synopsis") {
            error = flag(o.synopsis, false);
        } else if (arg == "--json") {
            error = flag(o.json, true);
        } else if (arg == "--odds") {
            error = flag(o.odds, true);
        } else if (arg == "--help" || arg == "-h") {
            error = flag(o.help, true);
        } else if (arg == "--version") {
            error = flag(o.version, true);
        } else if (arg == "--allow-success" || arg == "--no-allow-success") {
            bool on = arg == "--allow-success";
            o.allowSuccess = on;
            if (inlineValue) error = "option " + shownQuoted(arg) + " takes no value";
        } else if (arg == "--settings") {
            if (!value(text) || text.empty()) return "option --settings needs a FILE";
            o.settingsFile = text;
        } else if (arg == "--over") {
            if (!value(text)) return "option --over needs a number N";
            o.overNum = strictInt16(text);
            if (!o.overNum) {
                return "--over must be a whole number from -32768 to 32767, not " +
                       shownQuoted(text);
            }
        } else if (arg == "--repeat") {
            if (!value(text)) return "option --repeat needs a count K";
            long k = 0;
            auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), k);
            if (ec != std::errc() || end != text.data() + text.size() || k < 1 || k > 1'000'000) {
                return "--repeat must be a whole number from 1 to 1000000, not " +
                       shownQuoted(text);
            }
            o.repeat = k;
            o.repeatGiven = true;
        } else {
            return "unknown option " + shownQuoted(arg) + "; see --help";
        }
        if (!error.empty()) return error;
    }
    if (o.help || o.version) return {};
    if (o.odds && o.repeatGiven) return "--repeat cannot be used with --odds";
    if (positional.empty()) return "missing DICE and TARGET; see --help";
    if (positional.size() == 1) return "missing TARGET; see --help";
    if (positional.size() > 2) return "unexpected argument " + shownQuoted(positional[2]);
    auto dice = strictInt16(positional[0]);
    if (!dice) {
        return "DICE must be a whole number from -32768 to 32767, not " +
               shownQuoted(positional[0]);
    }
    auto target = strictNumber(positional[1]);
    if (!target)
        return "TARGET must be a number such as 4 or 4.5, not " + shownQuoted(positional[1]);
    o.dice = *dice;
    o.target = *target;
    return {};
}

// `value` with `decimals` digits after the period, whatever the locale.
std::string fixed(double value, int decimals) {
    char buffer[512];
    std::snprintf(buffer, sizeof buffer, "%.*f", decimals, value);
    std::string text = buffer;
    // printf follows LC_NUMERIC; our separator is always the period.
    for (char& c : text) {
        if (c == ',') c = '.';
    }
    return text;
}

// A plain decimal with `digits` significant digits.
std::string significant(double value, int digits) {
    if (value == 0.0) return "0";
    const int exponent = static_cast<int>(std::floor(std::log10(std::fabs(value))));
    return fixed(value, std::max(0, digits - 1 - exponent));
}

// The odds' numbers with the digits they know and no more: closed forms
// are exact to double precision (15 significant digits), a convolution to
// about 1e-12 absolute (12 decimals for chances, 12 digits for a mean).
struct OddsFormat {
    bool exact = true;
    std::string chance(double value) const {
        if (value == 0.0) return "0";
        return exact ? significant(value, 15) : fixed(value, 12);
    }
    std::string mean(double value) const { return significant(value, exact ? 15 : 12); }
};

std::string jsonBool(bool b) { return b ? "true" : "false"; }

std::string requestJson(const engine::RollRequest& r) {
    return "\"dice\":" + engine::numberText(r.diceCount) +
           ",\"target\":" + engine::numberText(r.targetNumber) + ",\"mode\":\"" +
           (r.mode == engine::DieMode::D8 ? "D8" : "D6") + "\"";
}

std::string replaceLineBreaks(const std::string& text, const std::string& lineEnd) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') {
            out += lineEnd;
            ++i;
        } else {
            out += text[i];
        }
    }
    return out;
}

// A JSON array of `items`, each written by `format`.
template <class Item, class Format>
std::string jsonList(const std::vector<Item>& items, Format format) {
    std::string out = "[";
    for (std::size_t i = 0; i < items.size(); ++i) {
        if (i > 0) out += ',';
        out += format(items[i]);
    }
    return out + "]";
}

std::string absolutePath(const std::string& file, const std::string& workingFolder) {
    std::filesystem::path path(file);
    if (path.is_absolute() || workingFolder.empty()) return path.string();
    return (std::filesystem::path(workingFolder) / path).string();
}

}  // namespace

Output run(const std::vector<std::string>& args, const Environment& env) {
    Output result;
    const std::string& eol = env.lineEnd;
    Options o;
    if (std::string error = parse(args, o); !error.empty()) {
        result.status = 2;
        result.err = "korvessan-roll: " + error + eol;
        return result;
    }
    if (o.help) {
        for (const char* c = kUsage; *c != '\0'; ++c) {
            if (*c == '\n') {
                result.out += eol;
            } else {
                result.out += *c;
            }
        }
        return result;
    }
    if (o.version) {
        result.out = korvessan::kVersionLine + eol;
        return result;
    }

    if (o.settingsFile) {
        env.settings.load(absolutePath(*o.settingsFile, env.workingFolder));
    } else {
        env.settings.load();
    }
    const startup::Settings& settings = env.settings.current();

    engine::RollRequest request;
    request.diceCount = o.dice;
    request.targetNumber = o.target;
    request.mode = o.d8 ? engine::DieMode::D8 : engine::DieMode::D6;
    request.allowSuccess = o.allowSuccess.value_or(settings.allowSuccess);
    request.overNum = o.overNum.value_or(settings.overNum);

    auto fail = [&](engine::RollError error) {
        result.status = 1;
        result.out.clear();
        result.err = "korvessan-roll: " + engine::rollErrorMessage(error) + eol;
        return result;
    };

    if (o.odds) {
        engine::OddsOutcome outcome = engine::computeOdds(request);
        if (!outcome.ok()) return fail(outcome.error);
        const engine::Odds& odds = outcome.odds;
        // Open Test reads the highest total; its odds are closed forms.
        const std::optional<engine::HighestTotalOdds> highest =
            o.openTest ? engine::computeHighestTotalOdds(request) : std::nullopt;
        const engine::Distribution& shown = highest ? highest->highest : odds.successes;
        const std::optional<double> mean = highest ? std::optional(highest->mean) : odds.mean;
        const OddsFormat format{.exact = highest || odds.absoluteError == 0};
        const OddsFormat failFormat{.exact = odds.absoluteError == 0};
        auto chance = [&format](double v) { return format.chance(v); };
        std::string& out = result.out;
        if (o.json) {
            out = "{" + requestJson(request) +
                  ",\"allow_success\":" + jsonBool(request.allowSuccess) +
                  ",\"over\":" + engine::numberText(request.overNum) + ",\"of\":\"" +
                  (highest ? "highest_total" : "successes") + "\"" +
                  ",\"exactly\":" + jsonList(shown.exactly, chance) +
                  ",\"at_least\":" + jsonList(shown.atLeast, chance) +
                  ",\"fail\":" + failFormat.chance(odds.fail) +
                  ",\"mean\":" + (mean ? format.mean(*mean) : "null") +
                  ",\"all_lowest\":" + significant(odds.allLowest, 15) + "}" + eol;
        } else {
            for (std::size_t k = 0; k < shown.exactly.size(); ++k) {
                out += std::to_string(k) + "\t" + chance(shown.exactly[k]) + "\t" +
                       chance(shown.atLeast[k]) + eol;
            }
            out += "fail\t" + failFormat.chance(odds.fail) + eol;
            out += "mean\t" + (mean ? format.mean(*mean) : std::string("none")) + eol;
            out += "all_lowest\t" + significant(odds.allLowest, 15) + eol;
        }
        return result;
    }

    const std::string diceText = engine::numberText(o.dice);
    const std::string targetText = engine::numberText(o.target);
    for (long roll = 0; roll < o.repeat; ++roll) {
        engine::RollOutcome outcome = engine::evaluateRoll(request, env.dice);
        if (!outcome.ok()) return fail(outcome.error);
        const engine::RollResult& r = outcome.result;
        if (o.json) {
            std::string& out = result.out;
            out += "{" + requestJson(request) + ",\"totals\":" +
                   jsonList(r.totals, [](std::int16_t t) { return std::to_string(t); }) +
                   ",\"successes\":" + std::to_string(r.successes) +
                   ",\"highest\":" + std::to_string(r.highest) +
                   ",\"all_lowest\":" + jsonBool(r.allLowest) + "}" + eol;
        } else {
            // Blocks of a repeated roll are set apart by an empty line.
            if (roll > 0) result.out += eol;
            result.out += replaceLineBreaks(
                engine::buildResultText(r, diceText, targetText, o.synopsis, o.openTest), eol);
            result.out += eol;
        }
    }
    return result;
}

}  // namespace roll_cli
