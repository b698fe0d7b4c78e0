/*
 * Reads the command line into Options and describes the same options for help and shell
 * completion. Each option is declared once, in Declarations, with its callback and its Role
 * towards the commands; Table joins that with the CLI11 app. parseArguments() calls readOptions(),
 * which parses, finds the command and refuses combinations, and then checks the operands itself.
 * Refusals travel as sentences, an empty string meaning success. helpText(), optionNames() and
 * bashCompletion() build the full table and walk it without parsing.
 */
#include "roll_cli/options.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>

#include "engine/conversions.h"
#include "history/pool.h"
#include "history/roll_record.h"
#include "roll_cli/cli11.h"
#include "roll_cli/output.h"

namespace roll_cli {

namespace {

constexpr const char* kProgram = "korvessan-roll";
constexpr const char* kUsageLine = "Usage: korvessan-roll [options] DICE TARGET";
constexpr const char* kDescription =
    "Rolls DICE open-ended dice against TARGET, as Korvessan Dice Roller does.";

// The option that gives each command, in the order of Command; a roll is
// what is left when none is given.
constexpr std::array<const char*, 11> kCommandOptions = {
    "a roll",         "--history", "--pools", "--save-pool", "--delete-pool", "--import-pools",
    "--export-pools", "--odds",    "--need",  "--table",     "--verify"};

// Fails to compile when a command is added without a name. It relies on Verify staying the last
// enumerator and checks the size only, not the order.
static_assert(kCommandOptions.size() == static_cast<std::size_t>(Command::Verify) + 1);

// For Command::Roll this gives "a roll", which reads well in a refusal: "--token cannot be used
// with a roll".
const char* optionOf(Command command) { return kCommandOptions[static_cast<std::size_t>(command)]; }

// The commands an option does something with, one bit a command.
using Commands = unsigned;
// The enumerator's value is the bit's position: Roll, the first, is 1, and History, the second, is
// 2.
constexpr Commands bitOf(Command command) { return 1U << static_cast<unsigned>(command); }
// Joins the bits of its arguments: Roll and Odds, at positions 0 and 7, give 1 | 128 = 129. At
// least one argument is needed, as a fold over | has no value for an empty list.
template <class... Each>
constexpr Commands commands(Each... each) {
    return (bitOf(each) | ...);
}
// All bits are set, so the check at the end of readOptions() accepts the option with whatever
// command there is.
constexpr Commands kEveryCommand = ~0U;
// The die and Open Test: what is rolled, counted, planned or saved.
constexpr Commands kDieCommands =
    commands(Command::Roll, Command::Odds, Command::Plan, Command::SavePool, Command::TableRoll);
// The success rule and the settings file it comes from.
constexpr Commands kRuleCommands =
    commands(Command::Roll, Command::Odds, Command::Plan, Command::TableRoll);
// The commands that print something --json can shape.
constexpr Commands kPrintingCommands =
    commands(Command::Roll, Command::Odds, Command::Plan, Command::History, Command::ListPools);

// What an option is to the commands: the one it gives, or those it does
// something with (and is refused with any other).
struct Role {
    // Empty for an option that only modifies a command. readOptions() collects the filled ones to
    // find the command.
    std::optional<Command> gives;
    Commands usedBy = kEveryCommand;
};
// The option counts as used by its own command alone, so the same final check that covers
// modifiers accepts it.
Role gives(Command command) { return {.gives = command, .usedBy = bitOf(command)}; }
Role usedBy(Commands those) { return {.gives = std::nullopt, .usedBy = those}; }

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// A whole number in -32768..32767, written plainly.
std::optional<std::int16_t> strictInt16(const std::string& text) {
    // Steps over one sign. For "" and for a lone "+" the start then equals the size, and both are
    // refused.
    std::size_t start = (!text.empty() && (text[0] == '+' || text[0] == '-')) ? 1 : 0;
    if (start == text.size()) return std::nullopt;
    for (std::size_t i = start; i < text.size(); ++i) {
        if (!isDigit(text[i])) return std::nullopt;
    }
    // By now the text is a sign and digits only, so "4.5", "12x" and " 4" are gone and what
    // remains is the range check.
    return engine::toInt16(engine::leadingNumber(text));
}

// A decimal number: sign, digits, optionally a point and more digits.
std::optional<double> strictNumber(const std::string& text) {
    std::size_t i = (!text.empty() && (text[0] == '+' || text[0] == '-')) ? 1 : 0;
    // Counts digits on both sides of the point, so ".5" and "5." pass while "." and "-" do not.
    std::size_t digits = 0;
    while (i < text.size() && isDigit(text[i])) ++i, ++digits;
    if (i < text.size() && text[i] == '.') {
        ++i;
        while (i < text.size() && isDigit(text[i])) ++i, ++digits;
    }
    // Anything left over refuses the text, so "1e5" stops at the e and is no number here.
    if (digits == 0 || i != text.size()) return std::nullopt;
    double value = engine::leadingNumber(text);
    // Bounds the size as well, since a long row of digits passes the spelling check and could
    // overflow to infinity.
    if (!std::isfinite(value) || std::fabs(value) >= 1e300) return std::nullopt;
    return value;
}

// Tells a negative operand from an option: "-3" and "-.5" are numbers, while "-x" and a lone "-"
// are not.
bool looksLikeNumber(const std::string& arg) {
    return arg.size() > 1 && arg[0] == '-' && (isDigit(arg[1]) || arg[1] == '.');
}

// Whether `args` name one of `names` ("-h,--help") as CLI11 matches them: a
// long name whole or followed by "=VALUE", a short one first in its group.
// CLI11 tells options from values by their spelling alone, so leaving out
// an option no argument names changes nothing a parse finds.
bool namedIn(const std::string& names, const std::vector<std::string>& args) {
    // Walks the comma-separated names. For "-h,--help" the first comma is at 2, giving "-h"; then
    // none is found, min() turns npos into the size, and "--help" is the rest.
    for (std::size_t start = 0; start < names.size();) {
        const std::size_t comma = std::min(names.find(',', start), names.size());
        const std::string name = names.substr(start, comma - start);
        start = comma + 1;
        const bool isLong = name.starts_with("--");
        for (const std::string& arg : args) {
            // The short form also matches a group such as "-hx", but must not match "--help",
            // which the second condition excludes for short names.
            if (isLong ? arg == name || arg.starts_with(name + "=")
                       : arg.starts_with(name) && !arg.starts_with("--")) {
                return true;
            }
        }
    }
    return false;
}

// An option as declared, with what it is to the commands.
struct Declared {
    // Belongs to the CLI::App, so it is valid only as long as that is.
    const CLI::Option* option;
    Role role;
};

// Declares the options on `app`, each once, with what it does to `o` and
// to which commands; with `args`, only those the arguments name, so that a
// roll does not pay for building the whole table. A value that does not fit
// leaves its sentence in `error` (the first one met, in the order of the
// command line).
class Declarations {
  public:
    // The callbacks keep references to `o` and `error`, so both must outlive the parse. The order
    // of the declarations is the order in which help and completion list the options. A null
    // `args` declares them all.
    Declarations(CLI::App& app, Options& o, std::string& error,
                 const std::vector<std::string>* args)
        : m_app(app), m_error(error), m_args(args) {
        flag(usedBy(kDieCommands), "--d8", "eight-sided dice (an 8 counts 0, a 7 explodes)",
             [&o] { o.d8 = true; });
        flag(usedBy(kDieCommands), "--open-test", "show only the highest total",
             [&o] { o.openTest = true; });
        flag(usedBy(commands(Command::Roll)), "--no-synopsis", "leave out the summary line",
             [&o] { o.synopsis = false; });
        value(usedBy(kRuleCommands), "--settings", "FILE",
              "read AllowSuccess and OverNum from FILE", [&o](const std::string& v) -> std::string {
                  if (v.empty()) return "option --settings needs a FILE";
                  o.settingsFile = v;
                  return {};
              });
        flag(usedBy(kRuleCommands), "--allow-success",
             "bonus successes on, whatever the settings say", [&o] { o.allowSuccess = true; });
        // Writes the same field as --allow-success, and callbacks run as each argument is met, so
        // the later of the two holds.
        flag(usedBy(kRuleCommands), "--no-allow-success", "bonus successes off",
             [&o] { o.allowSuccess = false; });
        value(usedBy(kRuleCommands), "--over", "N",
              "points over the target number per bonus success",
              [&o](const std::string& v) -> std::string {
                  o.overNum = strictInt16(v);
                  if (!o.overNum) {
                      return "--over must be a whole number from -32768 to 32767, not " +
                             shownQuoted(v);
                  }
                  return {};
              });
        value(usedBy(commands(Command::Roll)), "--repeat", "K", "K independent rolls",
              [&o](const std::string& v) -> std::string {
                  long k = 0;
                  // from_chars takes no plus sign or leading space and reports overflow through
                  // ec. Comparing end with the end of the text refuses a partly read value such as
                  // "12x".
                  auto [end, ec] = std::from_chars(v.data(), v.data() + v.size(), k);
                  if (ec != std::errc() || end != v.data() + v.size() || k < 1 || k > 1'000'000) {
                      return "--repeat must be a whole number from 1 to 1000000, not " +
                             shownQuoted(v);
                  }
                  o.repeat = k;
                  return {};
              });
        flag(usedBy(kPrintingCommands), "--json",
             "one JSON object per roll (with --history: one array)", [&o] { o.json = true; });
        flag(usedBy(commands(Command::Roll)), "--log",
             "add each roll to the roll log the window program keeps", [&o] { o.log = true; });
        value(usedBy(commands(Command::Roll, Command::TableRoll)), "--label", "TEXT",
              "the label of the rolls --log adds, or of the roll at\n--table",
              [&o](const std::string& v) -> std::string {
                  if (std::string refusal = history::labelRefusal(v); !refusal.empty()) {
                      return "--label: " + refusal;
                  }
                  o.label = v;
                  return {};
              });
        flag(usedBy(commands(Command::Roll, Command::TableRoll)), "--luck",
             "how lucky each roll was, 0 to 1 (0.5 is ordinary)", [&o] { o.luck = true; });
        flag(usedBy(commands(Command::Roll, Command::History, Command::TableRoll)), "--faces",
             "each total's faces, highest total first (6+6+2 is a\n"
             "6 and a 6 that exploded, then a 2)",
             [&o] { o.faces = true; });
        optionalValue(gives(Command::History), optionOf(Command::History), "N",
                      "the last N rolls of the roll log (20 without N)",
                      [&o](const std::string& v) -> std::string {
                          // An empty value means that N was left out, and 20 stays. A given value
                          // must be read to its end and be at least 1.
                          int n = 20;
                          if (!v.empty()) {
                              auto [end, ec] = std::from_chars(v.data(), v.data() + v.size(), n);
                              if (ec != std::errc() || end != v.data() + v.size() || n < 1) {
                                  return "--history must be a whole number of rolls from 1, not " +
                                         shownQuoted(v);
                              }
                          }
                          o.historyCount = n;
                          return {};
                      });
        flag(usedBy(commands(Command::History)), "--csv",
             "with --history: every roll of the log as CSV", [&o] { o.csv = true; });
        value(usedBy(commands(Command::Roll, Command::Odds)), "--pool", "NAME",
              "roll the saved pool NAME in place of DICE and TARGET",
              [&o](const std::string& v) -> std::string {
                  // Kept apart from poolName: this pool is the source of a roll or of odds,
                  // whereas poolName is the object of the save and delete commands.
                  o.savedPoolToRoll = v;
                  return {};
              });
        // The empty action is enough: readOptions() finds the command from the option's count, not
        // from anything the callback sets.
        flag(gives(Command::ListPools), optionOf(Command::ListPools),
             "list the saved pools (with --json: as a pools file)", [] {});
        value(gives(Command::SavePool), optionOf(Command::SavePool), "NAME",
              "save DICE and TARGET (with --d8, --open-test) as NAME",
              [&o](const std::string& v) -> std::string {
                  // The rules are applied to the trimmed name, but the text is kept as it was
                  // typed.
                  if (std::string refusal = history::poolNameRefusal(history::trimmedPoolName(v));
                      !refusal.empty()) {
                      return "--save-pool: " + refusal;
                  }
                  o.poolName = v;
                  return {};
              });
        value(gives(Command::DeletePool), optionOf(Command::DeletePool), "NAME",
              "delete the saved pool NAME", [&o](const std::string& v) -> std::string {
                  o.poolName = v;
                  return {};
              });
        value(gives(Command::ImportPools), optionOf(Command::ImportPools), "FILE",
              "add the pools of a pools file", [&o](const std::string& v) -> std::string {
                  if (v.empty()) return "option --import-pools needs a FILE";
                  o.poolsFile = v;
                  return {};
              });
        value(gives(Command::ExportPools), optionOf(Command::ExportPools), "FILE",
              "write the saved pools to a pools file", [&o](const std::string& v) -> std::string {
                  if (v.empty()) return "option --export-pools needs a FILE";
                  o.poolsFile = v;
                  return {};
              });
        flag(gives(Command::Odds), optionOf(Command::Odds),
             "the exact odds of each number of successes (with\n"
             "--open-test: of each highest total)",
             [] {});
        value(gives(Command::Plan), optionOf(Command::Plan), "K",
              "print the fewest dice for at least K successes (with\n"
              "--open-test: a highest total of at least K) against TARGET",
              [&o](const std::string& v) -> std::string {
                  const auto k = strictInt16(v);
                  // Zero and negative counts are refused here, so a filled `need` is in 1..32767.
                  if (!k || *k < 1) {
                      return "--need must be a whole number from 1 to 32767, not " + shownQuoted(v);
                  }
                  o.need = *k;
                  return {};
              });
        value(usedBy(commands(Command::Plan)), "--chance", "P",
              "with --need: the chance to reach, a probability in (0, 1)",
              [&o](const std::string& v) -> std::string {
                  const auto p = strictNumber(v);
                  // Both ends are excluded: "0" and "1" are refused, "0.9" is taken.
                  if (!p || !(*p > 0.0 && *p < 1.0)) {
                      return "--chance must be a probability between 0 and 1, such as 0.9, not " +
                             shownQuoted(v);
                  }
                  o.chance = *p;
                  return {};
              });
        value(gives(Command::TableRoll), optionOf(Command::TableRoll), "URL",
              "roll DICE against TARGET at the shared table whose room\n"
              "link is URL (http://HOST:PORT/r/CODE), logging it",
              [&o](const std::string& v) -> std::string {
                  if (v.empty()) return "option --table needs a URL";
                  o.tableLink = v;
                  return {};
              });
        value(usedBy(commands(Command::TableRoll)), "--name", "NAME",
              "with --table: your name at the table", [&o](const std::string& v) -> std::string {
                  if (v.empty()) return "--name must not be empty";
                  o.playerName = v;
                  return {};
              });
        value(usedBy(commands(Command::TableRoll)), "--visibility", "V",
              "with --table: who sees the roll: public (the default),\n"
              "gm (you and the game master), blind (the game master\n"
              "only) or self (you only)",
              [&o](const std::string& v) -> std::string {
                  // The four words are compared exactly, so "Public" is refused.
                  if (v != "public" && v != "gm" && v != "blind" && v != "self") {
                      return "--visibility must be public, gm, blind or self, not " +
                             shownQuoted(v);
                  }
                  o.visibility = v;
                  return {};
              });
        value(gives(Command::Verify), optionOf(Command::Verify), "FILE|URL",
              "check a room's log, saved in FILE or fetched from the\n"
              "room's link, against the rolls you made there",
              [&o](const std::string& v) -> std::string {
                  if (v.empty()) return "option --verify needs a FILE or URL";
                  o.verifySource = v;
                  return {};
              });
        value(usedBy(commands(Command::Verify)), "--token", "TOKEN",
              "with --verify URL: the room's token to read its log with\n"
              "(else the one kept from your rolls there)",
              [&o](const std::string& v) -> std::string {
                  if (v.empty()) return "option --token needs a TOKEN";
                  o.token = v;
                  return {};
              });
        // Help and version go with every command; readOptions() and parseArguments() stop before
        // the combination and operand checks when either is set.
        flag(usedBy(kEveryCommand), "-h,--help", "this text", [&o] { o.help = true; });
        flag(usedBy(kEveryCommand), "--version", "the version", [&o] { o.version = true; });
    }

    const std::vector<Declared>& declared() const { return m_declared; }

  private:
    // Without an argument list everything is declared, which the help and completion texts need.
    bool wanted(const std::string& names) const { return !m_args || namedIn(names, *m_args); }
    // The option's callback: its check's sentence, the first one kept.
    template <class Check>
    auto keepingFirstError(Check check) {
        // Wraps a check for CLI11. Every check still runs, but only the first sentence stays:
        // "--over x --repeat y" reports --over. The string is held by reference, so it is the
        // caller's that gets filled.
        return [&firstError = m_error, check](const std::string& v) {
            std::string error = check(v);
            if (firstError.empty()) firstError = error;
        };
    }
    // An option whose value may be left out (its check then sees "").
    template <class Check>
    void optionalValue(Role role, const std::string& name, const std::string& valueName,
                       const std::string& description, Check check) {
        // expected(0, 1) is what makes the value optional. TakeLast lets a repeated option stand
        // with its last value, where CLI11 would otherwise refuse it, and trigger_on_parse runs
        // the callbacks in command-line order.
        if (!wanted(name)) return;
        const CLI::Option* option =
            m_app.add_option_function<std::string>(name, keepingFirstError(check), description)
                ->type_name("[" + valueName + "]")
                ->expected(0, 1)
                ->multi_option_policy(CLI::MultiOptionPolicy::TakeLast)
                ->trigger_on_parse();
        m_declared.push_back({option, role});
    }
    template <class Action>
    void flag(Role role, const std::string& names, const std::string& description, Action action) {
        // disable_flag_override makes CLI11 refuse a value on a flag, as in "--json=false";
        // refusalFor() then says that the option takes no value.
        if (!wanted(names)) return;
        const CLI::Option* option = m_app.add_flag_callback(names, action, description)
                                        ->disable_flag_override()
                                        ->trigger_on_parse();
        m_declared.push_back({option, role});
    }
    template <class Check>
    void value(Role role, const std::string& name, const std::string& valueName,
               const std::string& description, Check check) {
        if (!wanted(name)) return;
        const CLI::Option* option =
            m_app.add_option_function<std::string>(name, keepingFirstError(check), description)
                ->type_name(valueName)
                ->multi_option_policy(CLI::MultiOptionPolicy::TakeLast)
                ->trigger_on_parse();
        m_declared.push_back({option, role});
    }

    CLI::App& m_app;
    std::string& m_error;
    // Null means no filter. Otherwise it is read only while the constructor declares the options.
    const std::vector<std::string>* m_args;
    std::vector<Declared> m_declared;
};

// Flags are declared with an expected maximum of 0. An option whose value may be left out has 1
// and counts as taking a value.
bool takesNoValue(const CLI::Option& option) { return option.get_expected_max() == 0; }

// Needs at least one long name, which each option declared above has. CLI11 stores the names
// without their dashes, so they are put back.
std::string longName(const CLI::Option& option) { return "--" + option.get_lnames().front(); }

bool isNameCharacter(char c) {
    return isDigit(c) || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

// Where `name` stands in `message` as a whole word ("pool" is not in
// "pools"), or npos.
std::size_t wholeWordAt(const std::string& message, const std::string& name) {
    // Tries each occurrence in turn, because an early one may be part of a longer word while a
    // later one stands alone.
    for (std::size_t at = message.find(name); at != std::string::npos;
         at = message.find(name, at + 1)) {
        const std::size_t end = at + name.size();
        // A dash before the name is allowed, as the message may write "--pool". A dash after it is
        // not, since the name would then go on.
        if ((at == 0 || !isNameCharacter(message[at - 1])) &&
            (end == message.size() || (!isNameCharacter(message[end]) && message[end] != '-'))) {
            return at;
        }
    }
    return std::string::npos;
}

// The option a CLI11 refusal is about: the first declared name its message
// mentions.
const CLI::Option* optionNamedIn(const CLI::App& app, const std::string& message) {
    const CLI::Option* found = nullptr;
    std::size_t foundAt = std::string::npos;
    for (const CLI::Option* option : app.get_options()) {
        for (const std::string& name : option->get_lnames()) {
            const std::size_t at = wholeWordAt(message, name);
            // The smallest position wins, which settles names inside names: in
            // "--no-allow-success" the full name is found at 2 and "allow-success" only at 5. A
            // name not found gives npos, which is never smaller.
            if (at < foundAt) {
                found = option;
                foundAt = at;
            }
        }
    }
    return found;
}

// Replaces CLI11's message with our own wording. An option that takes no value must have been
// given one, and the others must lack theirs: "option --over needs a value: --over N".
std::string refusalFor(const CLI::App& app, const CLI::ParseError& error) {
    const CLI::Option* option = optionNamedIn(app, error.what());
    if (!option) return std::string("bad arguments; see --help");
    const std::string name = longName(*option);
    if (takesNoValue(*option)) return "option " + shownQuoted(name) + " takes no value";
    return "option " + name + " needs a value: " + name + " " + option->get_type_name();
}

// The table of options, for parsing and for describing: every option, or
// with `args` those they name.
struct Table {
    Table(Options& options, std::string& error, const std::vector<std::string>* args)
        : app(kDescription, kProgram), declarations(prepared(app), options, error, args) {}

    // Must stay declared before `declarations`: members are built in this order, and the
    // declarations add their options to the finished app.
    CLI::App app;
    Declarations declarations;

  private:
    // --help is an option of ours like any other; what follows the options
    // (the operands, and anything unknown) is sorted out by the caller.
    static CLI::App& prepared(CLI::App& app) {
        // Called without a name this removes CLI11's built-in help option, which has to happen
        // before the declarations add "-h,--help" of their own.
        app.set_help_flag();
        app.allow_extras(true);
        return app;
    }
};

// "--name VALUE" as the help text and completion show it.
std::string shownNames(const CLI::Option& option) {
    // Only long names are shown, so the help option appears as "--help" without its short form.
    std::string names;
    for (const std::string& name : option.get_lnames()) {
        if (!names.empty()) names += ", ";
        names += "--" + name;
    }
    if (!takesNoValue(option)) names += " " + option.get_type_name();
    return names;
}

// Reads the options of `args` into `options`, with the command they give,
// and leaves the other arguments, in order, in `operands`; returns the
// refusal sentence, or empty. With no argument that could be an option
// (a plain roll), the table is not built at all.
std::string readOptions(const std::vector<std::string>& args, Options& options,
                        std::vector<std::string>& operands) {
    // A negative operand such as "-3" starts with a dash too, so it takes the longer way and is
    // sorted out after the parse.
    if (std::none_of(args.begin(), args.end(),
                     [](const std::string& arg) { return arg.starts_with("-"); })) {
        operands = args;
        return {};
    }
    std::string error;
    Table table(options, error, &args);
    CLI::App& app = table.app;
    // CLI11 takes "--label=" for "--label" and the value from the next
    // argument; an empty value written so is a value, and is passed so.
    std::vector<std::string> reversed(args.rbegin(), args.rend());
    // CLI11 parses a vector from its back, so the arguments are reversed and this loop also goes
    // from the back, in command-line order. An insertion at i moves only elements already visited,
    // so the indices still to come stay right.
    for (std::size_t i = reversed.size(); i-- > 0;) {
        const std::string arg = reversed[i];
        // Whatever follows "--" is an operand and must not be rewritten.
        if (arg == "--") break;
        // The shortest argument that can match is "--x=", four characters.
        if (arg.size() < 4 || !arg.starts_with("--") || !arg.ends_with("=")) continue;
        const CLI::Option* option = app.get_option_no_throw(arg.substr(0, arg.size() - 1));
        // Unknown names and flags are left as written and are refused further on.
        if (!option || takesNoValue(*option)) continue;
        reversed[i] = arg.substr(0, arg.size() - 1);
        // The empty value goes in front of its option in the reversed list, so it follows it on
        // the command line: ["4", "--label="] becomes ["4", "", "--label"].
        reversed.insert(reversed.begin() + static_cast<std::ptrdiff_t>(i), std::string());
    }
    try {
        app.parse(reversed);
    } catch (const CLI::ParseError& refusal) {
        return refusalFor(app, refusal);
    }
    // The checks' sentences are looked at only after CLI11 has accepted the whole line, so its
    // refusals come first.
    if (!error.empty()) return error;

    bool optionsEnded = false;
    // Sorts what CLI11 did not take. The first "--" is dropped and makes everything after it an
    // operand, even "-x"; before it, only numbers and a lone "-" may start with a dash.
    for (const std::string& arg : app.remaining()) {
        if (!optionsEnded && arg == "--") {
            optionsEnded = true;
        } else if (!optionsEnded && arg.size() > 1 && arg[0] == '-' && !looksLikeNumber(arg)) {
            // Cuts off "=VALUE", so "--foo=1" is reported as '--foo'.
            std::string name = arg.substr(0, arg.find('='));
            return "unknown option " + shownQuoted(name) + "; see --help";
        } else {
            operands.push_back(arg);
        }
    }
    // Help and version skip the checks of combinations below, but not the value and unknown-option
    // refusals above.
    if (options.help || options.version) return {};
    Commands given = 0;
    for (const Declared& d : table.declarations.declared()) {
        if (d.role.gives && d.option->count() > 0) given |= bitOf(*d.role.gives);
    }
    // --label has two homes: rolls that are logged, and a roll at the table, which needs no --log.
    if (options.label && !options.log && (given & bitOf(Command::TableRoll)) == 0) {
        return "--label needs --log";
    }
    if ((given & bitOf(Command::TableRoll)) != 0 && !options.playerName) {
        return "--table needs --name";
    }
    if (options.csv && (given & bitOf(Command::History)) == 0) return "--csv needs --history";
    // Both or neither must be there, so the Plan command can count on having a chance as well.
    if (options.need.has_value() != options.chance.has_value()) {
        return "--need and --chance go together";
    }
    // The command, one at a time.
    for (std::size_t i = 0; i < kCommandOptions.size(); ++i) {
        // The index serves as the command's value, which is why the array must keep the
        // enumeration's order.
        const auto command = static_cast<Command>(i);
        if ((given & bitOf(command)) == 0) continue;
        // Roll stands for "none found yet". With --odds and --history, History is met first at
        // position 1 and Odds at 7 is refused: "--history cannot be used with --odds", whichever
        // was typed first.
        if (options.command != Command::Roll) {
            return std::string(optionOf(options.command)) + " cannot be used with " +
                   optionOf(command);
        }
        options.command = command;
    }
    // An option that would do nothing with the command is refused rather
    // than left undone without a word.
    for (const Declared& d : table.declarations.declared()) {
        // Tests the option's set of commands against the one chosen, so this loop must come after
        // the command is settled. "--d8 --history" ends here, as History is not among the die
        // commands.
        if (d.option->count() > 0 && (d.role.usedBy & bitOf(options.command)) == 0) {
            return longName(*d.option) + " cannot be used with " + optionOf(options.command);
        }
    }
    // Every roll of the log as CSV has one shape.
    if (options.csv && options.json) return "--json cannot be used with --csv";
    // The CSV stays one row a roll.
    if (options.csv && options.faces) return "--faces cannot be used with --csv";
    return {};
}

std::string badTarget(const std::string& operand) {
    return "TARGET must be a number such as 4 or 4.5, not " + shownQuoted(operand);
}

}  // namespace

std::string shownQuoted(const std::string& arg) {
    // The cut to 60 characters comes before the escaping, so the text shown can be longer than 60.
    // The dots depend on the length of the original argument.
    const std::string shown = escapedControls(std::string_view(arg).substr(0, 60));
    return "'" + shown + (arg.size() > 60 ? "...'" : "'");
}

// Returns the refusal sentence, or empty when `options` is complete. After a refusal `options` may
// be partly filled, since the option callbacks write to it during the parse.
std::string parseArguments(const std::vector<std::string>& args, Options& options) {
    std::vector<std::string> operands;
    if (std::string refusal = readOptions(args, options, operands); !refusal.empty()) {
        return refusal;
    }
    if (options.help || options.version) return {};
    const Command command = options.command;
    if (command == Command::Plan) {
        // The plan is for a target number; the dice are the answer.
        if (operands.size() != 1) return "--need takes TARGET alone; see --help";
        auto target = strictNumber(operands[0]);
        if (!target) return badTarget(operands[0]);
        options.target = *target;
        return {};
    }
    // A saved pool brings its own dice, target, die and Open Test.
    if (options.savedPoolToRoll) {
        // The pool replaces the operands, so any operand contradicts it. readOptions() has already
        // limited --pool to rolls and odds.
        if (!operands.empty()) return "--pool takes no DICE or TARGET";
        if (options.d8 || options.openTest) {
            return "--pool rolls the pool's own die mode and Open Test; leave out --d8 and "
                   "--open-test";
        }
        // Dice and target are not set on this path; they have to come from the saved pool.
        return {};
    }
    // Plan and saved pools have returned by now; these four commands need exactly DICE and TARGET.
    const bool takesOperands = command == Command::Roll || command == Command::Odds ||
                               command == Command::SavePool || command == Command::TableRoll;
    if (!takesOperands) {
        if (!operands.empty()) return std::string(optionOf(command)) + " takes no DICE or TARGET";
        return {};
    }
    if (operands.empty()) return "missing DICE and TARGET; see --help";
    if (operands.size() == 1) return "missing TARGET; see --help";
    if (operands.size() > 2) return "unexpected argument " + shownQuoted(operands[2]);
    // Negative and zero dice counts pass here, as only the form and the 16-bit range are checked.
    auto dice = strictInt16(operands[0]);
    if (!dice) {
        return "DICE must be a whole number from -32768 to 32767, not " + shownQuoted(operands[0]);
    }
    auto target = strictNumber(operands[1]);
    if (!target) return badTarget(operands[1]);
    // A pool keeps its target number as the window's box does: whole.
    if (command == Command::SavePool && !strictInt16(operands[1])) {
        // Reached by a TARGET such as 4.5, which is a good number for a plain roll but not for a
        // saved pool.
        return "a saved pool's TARGET must be a whole number from -32768 to 32767, not " +
               shownQuoted(operands[1]);
    }
    // The table's requests hold whole numbers; its own limits (the dice
    // it takes) are the table's to say.
    if (command == Command::TableRoll && !strictInt16(operands[1])) {
        return "at a table, TARGET must be a whole number from -32768 to 32767, not " +
               shownQuoted(operands[1]);
    }
    // The operands are stored only after every check has passed.
    options.dice = *dice;
    options.target = *target;
    return {};
}

std::string helpText() {
    // The table's callbacks refer to these two locals, so they are declared before it and outlive
    // it. Nothing is parsed, so they stay unchanged.
    Options unused;
    std::string error;
    const Table table(unused, error, nullptr);
    std::string text = std::string(kUsageLine) + "\n" + kDescription + "\n\n";
    constexpr std::size_t kColumn = 23;
    for (const CLI::Option* option : table.app.get_options()) {
        std::string line = "  " + shownNames(*option);
        // Pads to column 23: "  --d8" has 6 characters and gets 17 blanks. Names that reach the
        // column still get one blank before the description.
        line += std::string(line.size() < kColumn ? kColumn - line.size() : 1, ' ');
        // A description's further lines start at the same column.
        std::string description = option->get_description();
        for (std::size_t at = 0; (at = description.find('\n', at)) != std::string::npos;) {
            description.insert(at + 1, kColumn, ' ');
            // Jumps past the line break and the blanks just inserted, to search on in the text
            // after them.
            at += kColumn + 1;
        }
        text += line + description + "\n";
    }
    return text;
}

std::vector<std::string> optionNames() {
    Options unused;
    std::string error;
    const Table table(unused, error, nullptr);
    std::vector<std::string> names;
    for (const CLI::Option* option : table.app.get_options()) {
        // Short names are listed as well here, unlike in the help and completion texts.
        for (const std::string& name : option->get_snames()) names.push_back("-" + name);
        for (const std::string& name : option->get_lnames()) names.push_back("--" + name);
    }
    return names;
}

// Writes a bash function that looks at the previous word first: after an option that takes a file
// it offers file names, after another option with a value it offers nothing, and otherwise it
// offers the option names.
std::string bashCompletion() {
    Options unused;
    std::string error;
    const Table table(unused, error, nullptr);
    std::string words;
    std::string fileOptions;
    std::string valueOptions;
    for (const CLI::Option* option : table.app.get_options()) {
        for (const std::string& name : option->get_lnames()) {
            words += (words.empty() ? "--" : " --") + name;
            // A flag goes only into the word list, since the word after it is free for anything.
            if (takesNoValue(*option)) continue;
            // The type name must be exactly "FILE" for file completion; "FILE|URL" goes to the
            // other list.
            std::string& list = option->get_type_name() == "FILE" ? fileOptions : valueOptions;
            // The names are joined with "|", which separates the alternatives of a case pattern in
            // bash.
            list += (list.empty() ? "--" : "|--") + name;
        }
    }
    std::string script =
        "# bash completion for korvessan-roll, made from its own table of options\n"
        "_korvessan_roll() {\n"
        "    local cur=${COMP_WORDS[COMP_CWORD]} prev=${COMP_WORDS[COMP_CWORD-1]}\n"
        "    COMPREPLY=()\n"
        "    case $prev in\n";
    // An empty list gets no branch, because a case pattern without a word is a syntax error in
    // bash.
    if (!fileOptions.empty()) {
        script += "        " + fileOptions + ")\n" +
                  "            COMPREPLY=($(compgen -f -- \"$cur\"))\n"
                  "            return 0\n"
                  "            ;;\n";
    }
    if (!valueOptions.empty()) {
        // Returns with COMPREPLY empty, so option names are not offered where a value is due.
        script += "        " + valueOptions + ")\n" +
                  "            return 0\n"
                  "            ;;\n";
    }
    // Option names are offered only once the current word starts with a dash, which leaves DICE
    // and TARGET without suggestions.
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
