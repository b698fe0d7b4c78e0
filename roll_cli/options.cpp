#include "roll_cli/options.h"

#include <CLI/CLI.hpp>
#include <algorithm>
#include <charconv>
#include <cmath>

#include "engine/conversions.h"
#include "history/pool.h"
#include "history/roll_record.h"
#include "roll_cli/output.h"

namespace roll_cli {

namespace {

constexpr const char* kProgram = "korvessan-roll";
constexpr const char* kUsageLine = "Usage: korvessan-roll [options] DICE TARGET";
constexpr const char* kDescription =
    "Rolls DICE open-ended dice against TARGET, as Korvessan Dice Roller does.";

bool isDigit(char c) { return c >= '0' && c <= '9'; }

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

// Declares the options on `app`, each once, with what it does to `o`. A
// value that does not fit leaves its sentence in `error` (the first one
// met, in the order of the command line).
class Declarations {
  public:
    Declarations(CLI::App& app, Options& o, std::string& error) : m_app(app), m_error(error) {
        flag("--d8", "eight-sided dice (an 8 counts 0, a 7 explodes)", [&o] { o.d8 = true; });
        flag("--open-test", "show only the highest total", [&o] { o.openTest = true; });
        flag("--no-synopsis", "leave out the summary line", [&o] { o.synopsis = false; });
        value("--settings", "FILE", "read AllowSuccess and OverNum from FILE",
              [&o](const std::string& v) -> std::string {
                  if (v.empty()) return "option --settings needs a FILE";
                  o.settingsFile = v;
                  return {};
              });
        flag("--allow-success", "bonus successes on, whatever the settings say",
             [&o] { o.allowSuccess = true; });
        flag("--no-allow-success", "bonus successes off", [&o] { o.allowSuccess = false; });
        value("--over", "N", "points over the target number per bonus success",
              [&o](const std::string& v) -> std::string {
                  o.overNum = strictInt16(v);
                  if (!o.overNum) {
                      return "--over must be a whole number from -32768 to 32767, not " +
                             shownQuoted(v);
                  }
                  return {};
              });
        value("--repeat", "K", "K independent rolls", [&o](const std::string& v) -> std::string {
            long k = 0;
            auto [end, ec] = std::from_chars(v.data(), v.data() + v.size(), k);
            if (ec != std::errc() || end != v.data() + v.size() || k < 1 || k > 1'000'000) {
                return "--repeat must be a whole number from 1 to 1000000, not " + shownQuoted(v);
            }
            o.repeat = k;
            o.repeatGiven = true;
            return {};
        });
        flag("--json", "one JSON object per roll (with --history: one array)",
             [&o] { o.json = true; });
        flag("--log", "add each roll to the roll log the window program keeps",
             [&o] { o.log = true; });
        value("--label", "TEXT", "the label of the rolls --log adds",
              [&o](const std::string& v) -> std::string {
                  if (std::string refusal = history::labelRefusal(v); !refusal.empty()) {
                      return "--label: " + refusal;
                  }
                  o.label = v;
                  return {};
              });
        flag("--luck", "how lucky each roll was, 0 to 1 (0.5 is ordinary)",
             [&o] { o.luck = true; });
        optionalValue("--history", "N", "the last N rolls of the roll log (20 without N)",
                      [&o](const std::string& v) -> std::string {
                          int n = 20;
                          if (!v.empty()) {
                              auto [end, ec] = std::from_chars(v.data(), v.data() + v.size(), n);
                              if (ec != std::errc() || end != v.data() + v.size() || n < 1) {
                                  return "--history must be a whole number of rolls from 1, not " +
                                         shownQuoted(v);
                              }
                          }
                          o.history = n;
                          return {};
                      });
        flag("--csv", "with --history: every roll of the log as CSV", [&o] { o.csv = true; });
        value("--pool", "NAME", "roll the saved pool NAME in place of DICE and TARGET",
              [&o](const std::string& v) -> std::string {
                  o.pool = v;
                  return {};
              });
        flag("--pools", "list the saved pools (with --json: as a pools file)",
             [&o] { o.pools = true; });
        value("--save-pool", "NAME", "save DICE and TARGET (with --d8, --open-test) as NAME",
              [&o](const std::string& v) -> std::string {
                  if (std::string refusal = history::poolNameRefusal(history::trimmedPoolName(v));
                      !refusal.empty()) {
                      return "--save-pool: " + refusal;
                  }
                  o.savePool = v;
                  return {};
              });
        value("--delete-pool", "NAME", "delete the saved pool NAME",
              [&o](const std::string& v) -> std::string {
                  o.deletePool = v;
                  return {};
              });
        value("--import-pools", "FILE", "add the pools of a pools file",
              [&o](const std::string& v) -> std::string {
                  if (v.empty()) return "option --import-pools needs a FILE";
                  o.importPools = v;
                  return {};
              });
        value("--export-pools", "FILE", "write the saved pools to a pools file",
              [&o](const std::string& v) -> std::string {
                  if (v.empty()) return "option --export-pools needs a FILE";
                  o.exportPools = v;
                  return {};
              });
        flag("--odds",
             "the exact odds of each number of successes (with\n"
             "--open-test: of each highest total)",
             [&o] { o.odds = true; });
        value("--need", "K",
              "print the fewest dice for at least K successes (with\n"
              "--open-test: a highest total of at least K) against TARGET",
              [&o](const std::string& v) -> std::string {
                  const auto k = strictInt16(v);
                  if (!k || *k < 1) {
                      return "--need must be a whole number from 1 to 32767, not " + shownQuoted(v);
                  }
                  o.need = *k;
                  return {};
              });
        value("--chance", "P", "with --need: the chance to reach, a probability in (0, 1)",
              [&o](const std::string& v) -> std::string {
                  const auto p = strictNumber(v);
                  if (!p || !(*p > 0.0 && *p < 1.0)) {
                      return "--chance must be a probability between 0 and 1, such as 0.9, not " +
                             shownQuoted(v);
                  }
                  o.chance = *p;
                  return {};
              });
        flag("-h,--help", "this text", [&o] { o.help = true; });
        flag("--version", "the version", [&o] { o.version = true; });
    }

  private:
    // The option's callback: its check's sentence, the first one kept.
    template <class Check>
    auto keepingFirstError(Check check) {
        return [&firstError = m_error, check](const std::string& v) {
            std::string error = check(v);
            if (firstError.empty()) firstError = error;
        };
    }
    // An option whose value may be left out (its check then sees "").
    template <class Check>
    void optionalValue(const std::string& name, const std::string& valueName,
                       const std::string& description, Check check) {
        m_app.add_option_function<std::string>(name, keepingFirstError(check), description)
            ->type_name("[" + valueName + "]")
            ->expected(0, 1)
            ->multi_option_policy(CLI::MultiOptionPolicy::TakeLast)
            ->trigger_on_parse();
    }
    template <class Action>
    void flag(const std::string& names, const std::string& description, Action action) {
        m_app.add_flag_callback(names, action, description)
            ->disable_flag_override()
            ->trigger_on_parse();
    }
    template <class Check>
    void value(const std::string& name, const std::string& valueName,
               const std::string& description, Check check) {
        m_app.add_option_function<std::string>(name, keepingFirstError(check), description)
            ->type_name(valueName)
            ->multi_option_policy(CLI::MultiOptionPolicy::TakeLast)
            ->trigger_on_parse();
    }

    CLI::App& m_app;
    std::string& m_error;
};

bool takesNoValue(const CLI::Option& option) { return option.get_expected_max() == 0; }

// The option a CLI11 refusal is about: the first declared name its message
// mentions.
const CLI::Option* optionNamedIn(const CLI::App& app, const std::string& message) {
    const CLI::Option* found = nullptr;
    std::size_t foundAt = std::string::npos;
    for (const CLI::Option* option : app.get_options()) {
        for (const std::string& name : option->get_lnames()) {
            const std::size_t at = message.find(name);
            if (at < foundAt) {
                found = option;
                foundAt = at;
            }
        }
    }
    return found;
}

std::string refusalFor(const CLI::App& app, const CLI::ParseError& error) {
    const CLI::Option* option = optionNamedIn(app, error.what());
    if (!option) return std::string("bad arguments; see --help");
    const std::string name = "--" + option->get_lnames().front();
    if (takesNoValue(*option)) return "option " + shownQuoted(name) + " takes no value";
    return "option " + name + " needs a value: " + name + " " + option->get_type_name();
}

// The whole table of options, for parsing and for describing.
std::unique_ptr<CLI::App> makeApp(Options& options, std::string& error) {
    auto app = std::make_unique<CLI::App>(kDescription, kProgram);
    // --help is an option of ours like any other; what follows the options
    // (the operands, and anything unknown) is sorted out by the caller.
    app->set_help_flag();
    app->allow_extras(true);
    Declarations declare(*app, options, error);
    return app;
}

// "--name VALUE" as the help text and completion show it.
std::string shownNames(const CLI::Option& option) {
    std::string names;
    for (const std::string& name : option.get_lnames()) {
        if (!names.empty()) names += ", ";
        names += "--" + name;
    }
    if (!takesNoValue(option)) names += " " + option.get_type_name();
    return names;
}

}  // namespace

std::string shownQuoted(const std::string& arg) {
    const std::string shown = escapedControls(std::string_view(arg).substr(0, 60));
    return "'" + shown + (arg.size() > 60 ? "...'" : "'");
}

std::string parseArguments(const std::vector<std::string>& args, Options& options) {
    std::string error;
    auto app = makeApp(options, error);
    // CLI11 takes "--label=" for "--label" and the value from the next
    // argument; an empty value written so is a value, and is passed so.
    std::vector<std::string> reversed(args.rbegin(), args.rend());
    for (std::size_t i = reversed.size(); i-- > 0;) {
        const std::string arg = reversed[i];
        if (arg == "--") break;
        if (arg.size() < 4 || !arg.starts_with("--") || !arg.ends_with("=")) continue;
        const CLI::Option* option = app->get_option_no_throw(arg.substr(0, arg.size() - 1));
        if (!option || takesNoValue(*option)) continue;
        reversed[i] = arg.substr(0, arg.size() - 1);
        reversed.insert(reversed.begin() + static_cast<std::ptrdiff_t>(i), std::string());
    }
    try {
        app->parse(reversed);
    } catch (const CLI::ParseError& refusal) {
        return refusalFor(*app, refusal);
    }
    if (!error.empty()) return error;

    std::vector<std::string> operands;
    bool optionsEnded = false;
    for (const std::string& arg : app->remaining()) {
        if (!optionsEnded && arg == "--") {
            optionsEnded = true;
        } else if (!optionsEnded && arg.size() > 1 && arg[0] == '-' && !looksLikeNumber(arg)) {
            std::string name = arg.substr(0, arg.find('='));
            return "unknown option " + shownQuoted(name) + "; see --help";
        } else {
            operands.push_back(arg);
        }
    }
    if (options.help || options.version) return {};
    if (options.label && !options.log) return "--label needs --log";
    if (options.csv && !options.history) return "--csv needs --history";
    if (options.need.has_value() != options.chance.has_value()) {
        return "--need and --chance go together";
    }
    // The commands that do something else than roll, one at a time.
    const std::pair<bool, const char*> commands[] = {
        {options.history.has_value(), "--history"},
        {options.pools, "--pools"},
        {options.savePool.has_value(), "--save-pool"},
        {options.deletePool.has_value(), "--delete-pool"},
        {options.importPools.has_value(), "--import-pools"},
        {options.exportPools.has_value(), "--export-pools"},
        {options.pool.has_value(), "--pool"},
        {options.odds, "--odds"},
        {options.need.has_value(), "--need"}};
    const char* command = nullptr;
    for (const auto& [given, name] : commands) {
        if (!given) continue;
        // --odds and --pool go together: the odds of a saved pool.
        if (command && !(std::string(command) == "--pool" && std::string(name) == "--odds")) {
            return std::string(command) + " cannot be used with " + name;
        }
        if (!command) command = name;
    }
    // What only a roll does, refused where nothing is rolled rather than
    // left undone without a word.
    const char* rollsNothing = nullptr;
    for (const auto& [given, name] : commands) {
        if (given && std::string(name) != "--pool") rollsNothing = name;
    }
    if (rollsNothing) {
        const std::pair<bool, const char*> rollOnly[] = {
            {options.repeatGiven, "--repeat"}, {options.log, "--log"}, {options.luck, "--luck"}};
        for (const auto& [given, name] : rollOnly) {
            if (given) return std::string(name) + " cannot be used with " + rollsNothing;
        }
    }
    if (command && std::string(command) == "--need") {
        // The plan is for a target number; the dice are the answer.
        if (operands.size() != 1) return "--need takes TARGET alone; see --help";
        auto target = strictNumber(operands[0]);
        if (!target) {
            return "TARGET must be a number such as 4 or 4.5, not " + shownQuoted(operands[0]);
        }
        options.target = *target;
        return {};
    }
    const bool takesOperands =
        !command || std::string(command) == "--save-pool" || std::string(command) == "--odds";
    if (!takesOperands) {
        if (!operands.empty()) return std::string(command) + " takes no DICE or TARGET";
        if (options.pool && (options.d8 || options.openTest)) {
            return "--pool rolls the pool's own die mode and Open Test; leave out --d8 and "
                   "--open-test";
        }
        return {};
    }
    if (operands.empty()) return "missing DICE and TARGET; see --help";
    if (operands.size() == 1) return "missing TARGET; see --help";
    if (operands.size() > 2) return "unexpected argument " + shownQuoted(operands[2]);
    auto dice = strictInt16(operands[0]);
    if (!dice) {
        return "DICE must be a whole number from -32768 to 32767, not " + shownQuoted(operands[0]);
    }
    auto target = strictNumber(operands[1]);
    if (!target) {
        return "TARGET must be a number such as 4 or 4.5, not " + shownQuoted(operands[1]);
    }
    // A pool keeps its target number as the window's box does: whole.
    if (options.savePool && !strictInt16(operands[1])) {
        return "a saved pool's TARGET must be a whole number from -32768 to 32767, not " +
               shownQuoted(operands[1]);
    }
    options.dice = *dice;
    options.target = *target;
    return {};
}

std::string helpText() {
    Options unused;
    std::string error;
    const auto app = makeApp(unused, error);
    std::string text = std::string(kUsageLine) + "\n" + kDescription + "\n\n";
    constexpr std::size_t kColumn = 23;
    for (const CLI::Option* option : app->get_options()) {
        std::string line = "  " + shownNames(*option);
        line += std::string(line.size() < kColumn ? kColumn - line.size() : 1, ' ');
        // A description's further lines start at the same column.
        std::string description = option->get_description();
        for (std::size_t at = 0; (at = description.find('\n', at)) != std::string::npos;) {
            description.insert(at + 1, kColumn, ' ');
            at += kColumn + 1;
        }
        text += line + description + "\n";
    }
    return text;
}

std::string bashCompletion() {
    Options unused;
    std::string error;
    const auto app = makeApp(unused, error);
    std::string words;
    std::string fileOptions;
    std::string valueOptions;
    for (const CLI::Option* option : app->get_options()) {
        for (const std::string& name : option->get_lnames()) {
            words += (words.empty() ? "--" : " --") + name;
            if (takesNoValue(*option)) continue;
            std::string& list = option->get_type_name() == "FILE" ? fileOptions : valueOptions;
            list += (list.empty() ? "--" : "|--") + name;
        }
    }
    std::string script =
        "# bash completion for korvessan-roll, made from its own table of options\n"
        "_korvessan_roll() {\n"
        "    local cur=${COMP_WORDS[COMP_CWORD]} prev=${COMP_WORDS[COMP_CWORD-1]}\n"
        "    COMPREPLY=()\n"
        "    case $prev in\n";
    if (!fileOptions.empty()) {
        script += "        " + fileOptions + ")\n" +
                  "            COMPREPLY=($(compgen -f -- \"$cur\"))\n"
                  "            return 0\n"
                  "            ;;\n";
    }
    if (!valueOptions.empty()) {
        script += "        " + valueOptions + ")\n" +
                  "            return 0\n"
                  "            ;;\n";
    }
    script +=
        "    esac\n"
        "    if [[ $cur == -* ]]; then\n"
        "        COMPREPLY=($(compgen -W '" +
        words +
        "' -- \"$cur\"))\n"
        "    fi\n"
        "    return 0\n"
        "}\n"
        "complete -F _korvessan_roll korvessan-roll\n";
    return script;
}

}  // namespace roll_cli
