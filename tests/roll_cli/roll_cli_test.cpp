/*
 * Drives the korvessan-roll command line inside the test process: arguments go in as a vector, and
 * the exit status, standard output and standard error come back together. Die faces are scripted
 * before the run that draws them, so totals, successes and luck can be worked out by hand. The
 * runs of one test share a temporary folder, and through it the settings, the roll log and the
 * saved pools, which is how a later run can check what an earlier one stored. Status 1 marks a
 * command that was understood but could not deliver, status 2 a request refused for what it names.
 * The last part compares the option table with the documentation.
 */
#include "roll_cli/roll_cli.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <nlohmann/json.hpp>
#include <set>

#include "engine/engine.h"
#include "roll_cli/options.h"
#include "startup/file_layer.h"
#include "startup/settings_store.h"
#include "support/opened_log.h"
#include "support/row_name.h"
#include "support/scripted_source.h"
#include "support/temp_folder.h"

namespace {

using testing_support::PrintTo;

using testing_support::ScriptedSource;

// GoogleTest builds a new fixture for each test and each table row, so every one starts with an
// empty folder and an empty script. Within one test the folder and the script carry over from run
// to run: faces a run leaves unread are the next run's first.
class RollCliTest : public testing::Test {
  protected:
    // The log sits in a subfolder that no step here creates, so a first run that logs a roll or
    // saves a pool also shows that the folder is made when needed.
    roll_cli::Output run(std::vector<std::string> args) {
        return runIn(folder, "data/history.sqlite3", std::move(args));
    }
    // A run started in `where`, which holds its settings and, at `log`, its
    // roll log.
    roll_cli::Output runIn(const testing_support::TempFolder& where, const std::string& log,
                           std::vector<std::string> args) {
        // A new store each run, as each start of the tool has.
        startup::SettingsStore settings({"", where.path(), where.path()}, *files);
        // The environment holds what a run would otherwise take from the machine: dice, settings,
        // working folder, line end and log path. With the line end fixed to a bare line feed, the
        // expected texts are the same on every platform.
        roll_cli::Environment env{.dice = source,
                                  .settings = settings,
                                  .files = *files,
                                  .workingFolder = where.path(),
                                  .lineEnd = "\n",
                                  .logPath = where.file(log)};
        return roll_cli::run(args, env);
    }

    testing_support::TempFolder folder;
    // Settings are read through the real platform file layer, so the INI tests go through actual
    // files. One layer serves all runs of a test, while the settings store is built again for
    // each.
    std::unique_ptr<startup::FileLayer> files = startup::makePlatformFileLayer();
    // Holds the faces in the order they are drawn, on a scale of 1 to 8 for both modes. A D8
    // counts an 8 as 0 and rolls a 7 again; a D6 rolls a 6 again and reads a 7 as 1.
    ScriptedSource source;
};

// The expected text is the whole of standard output, compared exactly, including the space after
// the last total and the final line break.
struct TextCase {
    const char* name;
    std::vector<std::string> args;
    const char* expected;
};

// Joins the shared fixture with a table parameter. The fixture already derives from testing::Test,
// so only the parameter interface is added.
class ResultTextCliTest : public RollCliTest, public testing::WithParamInterface<TextCase> {};

// Faces 6 6 2 | 7 | 5 make the D6 totals 14 (two sixes rolled again), 1 (a
// 7 is a D6's 1) and 5; as D8 faces, 6 | 6 | 2. Two reach 4.5 either way.
TEST_P(ResultTextCliTest, PrintsTheWindowsResultText) {
    // The D6 rows draw the first five faces and the D8 row only three. The rest stay unread, which
    // does no harm because each row has its own source.
    source.push({6, 6, 2, 7, 5, 8, 1});
    auto output = run(GetParam().args);
    ASSERT_EQ(output.status, 0) << output.err;
    EXPECT_EQ(output.err, "");
    EXPECT_EQ(output.out, GetParam().expected);
}

// The rows show how the two switches combine: an open test prints only the highest total, but with
// the synopsis turned off too, the totals line comes back. Options may stand before or after the
// operands, and a target keeps its fraction, with 4.5 and 4.50 both accepted.
INSTANTIATE_TEST_SUITE_P(
    Table, ResultTextCliTest,
    testing::Values(TextCase{"Default", {"3", "4.5"}, "14 05 01 \n#D:3 TN:4.5 H#:14 S:2\n"},
                    TextCase{"NoSynopsis", {"--no-synopsis", "3", "4.5"}, "14 05 01 \n"},
                    TextCase{"OpenTest", {"3", "4.5", "--open-test"}, " H#:14\n"},
                    TextCase{"OpenTestNoSynopsis",
                             {"--open-test", "--no-synopsis", "3", "4.50"},
                             "14 05 01 \n"},
                    TextCase{"D8", {"--d8", "+3", "4.5"}, "06 06 02 \n#D:3 TN:4.5 H#:6 S:2\n"}),
    testing_support::RowName());

TEST_F(RollCliTest, ExampleTextIsExact) {
    // The first die takes three faces, as each six adds 6 and rolls again: 6 + 6 + 2 = 14. Totals
    // are printed highest first and padded to two digits, and 14 and 5 reach the target of 4,
    // hence S:2.
    source.push({6, 6, 2, 5, 1});
    EXPECT_EQ(run({"3", "4"}).out, "14 05 01 \n#D:3 TN:4 H#:14 S:2\n");
}

TEST_F(RollCliTest, RepeatPrintsOneBlockPerRoll) {
    // Two faces for each roll. The blank line stands between the blocks only, not after the last
    // one.
    source.push({5, 2, 1, 1});
    EXPECT_EQ(run({"--repeat", "2", "2", "4"}).out,
              "05 02 \n#D:2 TN:4 H#:5 S:1\n\n01 01 \n#D:2 TN:4 H#:1 S:0\n");
}

TEST_F(RollCliTest, JsonParsesBack) {
    // The first roll is 7 + 2 = 9 and an 8 that counts 0, so one success against 4. The second is
    // 1 and 2, with 2 as its highest.
    source.push({7, 2, 8, 1, 2});
    auto output = run({"--json", "--d8", "--repeat=2", "2", "4"});
    ASSERT_EQ(output.status, 0) << output.err;
    // With --repeat each roll is a JSON object on a line of its own, not an element of an array,
    // so the two halves are parsed separately on either side of the first line break.
    auto newline = output.out.find('\n');
    ASSERT_NE(newline, std::string::npos);
    auto first = nlohmann::json::parse(output.out.substr(0, newline));
    EXPECT_EQ(first.at("dice").get<double>(), 2);
    EXPECT_EQ(first.at("target").get<double>(), 4);
    EXPECT_EQ(first.at("mode").get<std::string>(), "D8");
    ASSERT_EQ(first.at("totals").size(), 2u);
    EXPECT_EQ(first.at("totals").at(0).get<double>(), 9);
    EXPECT_EQ(first.at("totals").at(1).get<double>(), 0);
    EXPECT_EQ(first.at("successes").get<double>(), 1);
    EXPECT_EQ(first.at("highest").get<double>(), 9);
    EXPECT_FALSE(first.at("all_lowest").get<bool>());
    auto second = nlohmann::json::parse(output.out.substr(newline + 1));
    EXPECT_EQ(second.at("highest").get<double>(), 2);
    EXPECT_EQ(output.out.back(), '\n');
}

// The last field is a piece of the refusal that names the culprit, usually the operand or option
// at fault. Rows where two options clash give more of the sentence, to pin down which of the two
// is blamed.
struct BadArgsCase {
    const char* name;
    std::vector<std::string> args;
    const char* mentions;
};

class BadArgumentsTest : public RollCliTest, public testing::WithParamInterface<BadArgsCase> {};

TEST_P(BadArgumentsTest, AreRefusedWithOneLineAndStatus2) {
    auto output = run(GetParam().args);
    EXPECT_EQ(output.status, 2);
    EXPECT_EQ(output.out, "");
    EXPECT_NE(output.err.find(GetParam().mentions), std::string::npos) << output.err;
    // The first line break must also be the last character, so an argument that holds a line break
    // has to be shown escaped for the refusal to stay on one line.
    EXPECT_EQ(output.err.find('\n'), output.err.size() - 1) << "one line";
    // No face may be drawn: the arguments are checked in full before the dice are touched.
    EXPECT_EQ(source.drawn(), 0u);
}

// The limits the rows mark: 32768 dice is one too many, a name of 61 characters is one over the 60
// allowed, and a chance of exactly 1 is refused. Some names are written as bytes: e2 80 a8 is the
// UTF-8 form of the line separator U+2028. The z after it also ends the hex escape, which would
// swallow a following letter from a to f.
INSTANTIATE_TEST_SUITE_P(
    Table, BadArgumentsTest,
    testing::Values(
        BadArgsCase{"DiceNotANumber", {"x", "4"}, "DICE"},
        BadArgsCase{"DiceFraction", {"1.5", "4"}, "DICE"},
        BadArgsCase{"DiceTooLarge", {"32768", "4"}, "DICE"},
        BadArgsCase{"DiceTrailingLetters", {"12abc", "4"}, "DICE"},
        BadArgsCase{"TargetNotANumber", {"3", "abc"}, "TARGET"},
        BadArgsCase{"TargetExponent", {"3", "1e3"}, "TARGET"},
        BadArgsCase{"TargetComma", {"3", "4,5"}, "TARGET"},
        BadArgsCase{"MissingTarget", {"3"}, "TARGET"}, BadArgsCase{"MissingBoth", {}, "DICE"},
        BadArgsCase{"ExtraArgument", {"3", "4", "5"}, "'5'"},
        BadArgsCase{"UnknownOption", {"--loud", "3", "4"}, "--loud"},
        BadArgsCase{"OverNotWhole", {"--over", "2.5", "3", "4"}, "--over"},
        BadArgsCase{"OverMissing", {"3", "4", "--over"}, "--over"},
        BadArgsCase{"RepeatZero", {"--repeat", "0", "3", "4"}, "--repeat"},
        BadArgsCase{"FlagWithValue", {"--d8=yes", "3", "4"}, "--d8"},
        BadArgsCase{"LineBreakInArgument", {"3\n\x1b[2J", "4"}, "'3\\x0a\\x1b[2J'"},
        BadArgsCase{"RepeatWithOdds", {"--odds", "--repeat", "2", "3", "4"}, "--repeat"},
        BadArgsCase{"LabelWithoutLog", {"--label", "x", "3", "4"}, "--log"},
        BadArgsCase{"LabelWithLineBreak", {"--log", "--label", "a\nb", "3", "4"}, "line break"},
        BadArgsCase{"CsvWithoutHistory", {"--csv", "3", "4"}, "--history"},
        BadArgsCase{"HistoryWithOperands", {"--history", "3", "4"}, "DICE"},
        BadArgsCase{"HistoryZero", {"--history=0"}, "--history"},
        BadArgsCase{"LuckWithOdds", {"--luck", "--odds", "3", "4"}, "--luck"},
        BadArgsCase{
            "LogWithOdds", {"--odds", "--log", "3", "4"}, "--log cannot be used with --odds"},
        BadArgsCase{"LogWithNeed",
                    {"--need", "2", "--chance", "0.9", "--log", "4"},
                    "--log cannot be used with --need"},
        BadArgsCase{"LuckWithNeed",
                    {"--need", "2", "--chance", "0.9", "--luck", "4"},
                    "--luck cannot be used with --need"},
        BadArgsCase{"RepeatWithNeed",
                    {"--need", "2", "--chance", "0.9", "--repeat", "3", "4"},
                    "--repeat cannot be used with --need"},
        BadArgsCase{"LuckWithPools", {"--pools", "--luck"}, "--luck cannot be used with --pools"},
        BadArgsCase{"LogWithOddsOfASavedPool",
                    {"--pool", "Soak", "--odds", "--log"},
                    "--log cannot be used with --odds"},
        BadArgsCase{"PoolWithOperands", {"--pool", "Soak", "3", "4"}, "DICE"},
        BadArgsCase{"PoolWithItsOwnMode", {"--pool", "Soak", "--d8"}, "--d8"},
        BadArgsCase{"PoolsWithHistory", {"--pools", "--history"}, "cannot be used"},
        BadArgsCase{"SavePoolWithoutOperands", {"--save-pool", "Soak"}, "DICE"},
        BadArgsCase{"SavePoolFractionTarget", {"--save-pool", "Soak", "3", "4.5"}, "whole number"},
        BadArgsCase{"SavePoolNameTooLong", {"--save-pool", std::string(61, 'x'), "3", "4"}, "60"},
        BadArgsCase{"SavePoolEmptyName", {"--save-pool", " ", "3", "4"}, "name"},
        BadArgsCase{"SavePoolNameNotUtf8",
                    {"--save-pool", "Sneak\xff\xfe", "3", "4"},
                    "--save-pool: A pool's name must be UTF-8 text"},
        BadArgsCase{"SavePoolNameWithEscape",
                    {"--save-pool", "a\x1b[2J", "3", "4"},
                    "--save-pool: A pool's name cannot hold a control character (U+001B)."},
        BadArgsCase{"SavePoolNameWithLineSeparator",
                    {"--save-pool", "a\xe2\x80\xa8z", "3", "4"},
                    "--save-pool: A pool's name cannot hold a line break."},
        BadArgsCase{"NeedWithoutChance", {"--need", "2", "4"}, "--chance"},
        BadArgsCase{"ChanceOfOne", {"--need", "2", "--chance", "1", "4"}, "--chance"},
        BadArgsCase{"NeedZero", {"--need", "0", "--chance", "0.5", "4"}, "--need"},
        BadArgsCase{"NeedWithDice", {"--need", "2", "--chance", "0.5", "3", "4"}, "TARGET alone"},
        // The name in a refusal is the option's own, not one it begins with.
        BadArgsCase{"FlagWithValueNamedLikeAnOption",
                    {"--pool", "Soak", "--pools=x"},
                    "option '--pools' takes no value"},
        // An option that would do nothing with the command given.
        BadArgsCase{"D8WithHistory", {"--history", "--d8"}, "--d8 cannot be used with --history"},
        BadArgsCase{"OpenTestWithPools",
                    {"--pools", "--open-test"},
                    "--open-test cannot be used with --pools"},
        BadArgsCase{"NoSynopsisWithOdds",
                    {"--odds", "--no-synopsis", "3", "4"},
                    "--no-synopsis cannot be used with --odds"},
        BadArgsCase{"NoSynopsisWithNeed",
                    {"--need", "2", "--chance", "0.9", "--no-synopsis", "4"},
                    "--no-synopsis cannot be used with --need"},
        BadArgsCase{"SettingsWithPools",
                    {"--pools", "--settings", "velk.ini"},
                    "--settings cannot be used with --pools"},
        BadArgsCase{"OverWithSavePool",
                    {"--save-pool", "Soak", "--over", "3", "3", "4"},
                    "--over cannot be used with --save-pool"},
        BadArgsCase{"AllowSuccessWithImportPools",
                    {"--import-pools", "pools.json", "--allow-success"},
                    "--allow-success cannot be used with --import-pools"},
        BadArgsCase{"JsonWithDeletePool",
                    {"--delete-pool", "Soak", "--json"},
                    "--json cannot be used with --delete-pool"},
        BadArgsCase{"JsonWithExportPools",
                    {"--export-pools", "pools.json", "--json"},
                    "--json cannot be used with --export-pools"},
        BadArgsCase{
            "JsonWithCsv", {"--history", "--csv", "--json"}, "--json cannot be used with --csv"},
        BadArgsCase{
            "FacesWithCsv", {"--history", "--csv", "--faces"}, "--faces cannot be used with --csv"},
        BadArgsCase{
            "FacesWithOdds", {"--faces", "--odds", "3", "4"}, "--faces cannot be used with --odds"},
        // A file's name is shown in the refusal: a line break in it must
        // not make the refusal two lines.
        // (Where the table is not built, --verify is refused before the file
        // is looked at: the one line is what every build must keep.)
        BadArgsCase{"VerifyOfAMissingFileWithALineBreak", {"--verify", "no\nsuch"}, ""},
        BadArgsCase{"ImportOfAMissingFileWithALineBreak",
                    {"--import-pools", "no\nsuch.json"},
                    "no\\x0asuch.json"}),
    testing_support::RowName());

// Each command takes every option that shapes it: none is refused as one
// that would do nothing.
struct TakenCase {
    const char* name;
    std::vector<std::string> args;
};

// The counterpart of the refusal table: an option newly refused for a command it does shape fails
// here, while one wrongly let through fails there.
class TakenOptionsTest : public RollCliTest, public testing::WithParamInterface<TakenCase> {};

TEST_P(TakenOptionsTest, AreNotRefused) {
    // Everything a row may name has to exist first: the settings file, a pools file with a valid
    // but empty list, and a saved pool called Soak. Without them a row would fail for a reason
    // other than its options.
    folder.write("velk.ini", "[Settings]\r\nAllowSuccess=1\r\nOverNum=3\r\n");
    folder.write("pools.json", R"({"format": "korvessan-pools", "version": 1, "pools": []})");
    ASSERT_EQ(run({"--save-pool", "Soak", "3", "4"}).status, 0);
    // Ones never roll again in either mode, so each die takes exactly one face. The longest row
    // needs six, two rolls of three dice, and the rows that do not roll leave them unread.
    source.pushRepeated(1, 20);
    const auto output = run(GetParam().args);
    EXPECT_EQ(output.status, 0) << output.err;
}

// Each row gives its command the options that belong to it all at once, so one run checks that
// none is refused. The DeletePool row writes the name in lower case, as pool names match whatever
// their case.
INSTANTIATE_TEST_SUITE_P(
    Table, TakenOptionsTest,
    testing::Values(
        TakenCase{"Roll",
                  {"--d8", "--open-test", "--no-synopsis", "--settings", "velk.ini",
                   "--allow-success", "--over", "2", "--repeat", "2", "--json", "--log", "--label",
                   "Dodge", "--luck", "3", "4"}},
        TakenCase{"RollOfASavedPool", {"--pool", "Soak", "--log", "--luck", "--no-allow-success"}},
        TakenCase{"Odds",
                  {"--odds", "--d8", "--open-test", "--settings", "velk.ini", "--allow-success",
                   "--over", "2", "--json", "3", "4"}},
        TakenCase{"OddsOfASavedPool", {"--odds", "--pool", "Soak", "--json", "--over", "2"}},
        TakenCase{"Plan",
                  {"--need", "2", "--chance", "0.5", "--d8", "--open-test", "--settings",
                   "velk.ini", "--no-allow-success", "--over", "2", "--json", "4"}},
        TakenCase{"History", {"--history", "5", "--json"}},
        TakenCase{"HistoryAsCsv", {"--history", "--csv"}},
        TakenCase{"ListPools", {"--pools", "--json"}},
        TakenCase{"SavePool", {"--save-pool", "Sneak", "--d8", "--open-test", "7", "5"}},
        TakenCase{"DeletePool", {"--delete-pool", "soak"}},
        TakenCase{"ImportPools", {"--import-pools", "pools.json"}},
        TakenCase{"ExportPools", {"--export-pools", "out.json"}}),
    testing_support::RowName());

TEST_F(RollCliTest, FailedRollPrintsTheWindowsReasonAndNothingElse) {
    // A leading minus before a digit is read as a number, not as an option. The count then gets as
    // far as the roll, which is what fails, so the status is 1 and not the 2 of a refused
    // argument.
    auto negative = run({"-3", "4"});
    EXPECT_EQ(negative.status, 1);
    EXPECT_EQ(negative.out, "");
    EXPECT_EQ(
        negative.err,
        "korvessan-roll: " + engine::rollErrorMessage(engine::RollError::NegativeDiceCount) + "\n");

    // The second of three rolls overflows a die: nothing of the first is printed.
    source.push({5});
    // The 5 before these is the whole first roll. Then 5461 sixes make 32766, which still fits
    // under the limit of 32767, and the 5462nd makes 32772, which does not.
    source.pushRepeated(6, 5462);
    auto overflow = run({"--repeat", "3", "1", "4"});
    EXPECT_EQ(overflow.status, 1);
    // The first roll succeeded, yet standard output stays empty: output is all or nothing across
    // the repeats.
    EXPECT_EQ(overflow.out, "");
    EXPECT_NE(overflow.err.find("32767"), std::string::npos);
}

TEST_F(RollCliTest, SettingsComeFromTheFileAndCanBeOverridden) {
    folder.write("velk.ini", "[Settings]\r\nAllowSuccess= 1 \r\nOverNum=2\r\n");
    folder.write("other.ini", "[Settings]\r\nAllowSuccess= 0 \r\nOverNum=0\r\n");
    // One die of 6 + 4 = 10 against 4 is 6 points over, so the number of successes shows which
    // settings were in force: 1 + floor(6 / OverNum) with bonus successes, 1 without.
    auto rollTen = [&](std::vector<std::string> args) {
        source.push({6, 4});  // one die totalling 10
        // The shared arguments go last, so the options under test come before the operands.
        args.insert(args.end(), {"--json", "1", "4"});
        auto output = run(args);
        EXPECT_EQ(output.status, 0) << output.err;
        return nlohmann::json::parse(output.out).at("successes").get<double>();
    };
    EXPECT_EQ(rollTen({}), 4);  // 1 + floor(6 / 2), from velk.ini beside the program
    EXPECT_EQ(rollTen({"--over", "3"}), 3);
    EXPECT_EQ(rollTen({"--no-allow-success"}), 1);
    EXPECT_EQ(rollTen({"--settings", "other.ini"}), 1);  // relative to the working folder
    // Options win over the file one by one: other.ini turns bonus successes off and has OverNum 0,
    // but the command line turns them on with 6, which gives 1 + 6 / 6 = 2.
    EXPECT_EQ(rollTen({"--settings", folder.file("other.ini"), "--allow-success", "--over", "6"}),
              2);
    // Here only the switch is overridden, so OverNum 0 from the file stays in force. Bonus
    // successes worth 0 points make the roll fail, with status 1 and a message naming where the
    // setting is found.
    source.push({5});
    auto zero = run({"--settings", "other.ini", "--allow-success", "1", "4"});
    EXPECT_EQ(zero.status, 1);
    EXPECT_NE(zero.err.find("About and Options"), std::string::npos);
}

TEST_F(RollCliTest, OddsTextAndJson) {
    // A D6 reaches 4 half the time, so two dice give 0, 1 or 2 successes with 1/4, 1/2 and 1/4.
    // The columns are the count, the chance of exactly that many and the chance of at least that
    // many; all_lowest is 1/36, both dice showing 1.
    auto text = run({"--odds", "2", "4"});
    ASSERT_EQ(text.status, 0) << text.err;
    EXPECT_EQ(text.out,
              "0\t0.250000000000000\t1.00000000000000\n"
              "1\t0.500000000000000\t0.750000000000000\n"
              "2\t0.250000000000000\t0.250000000000000\n"
              "fail\t0\n"
              "mean\t1.00000000000000\n"
              "all_lowest\t0.0277777777777778\n");

    // Only one face in eight reaches 7, the 7 itself, since an 8 counts 0. One die therefore has a
    // chance of 0.125 of a success, and its mean is the same.
    auto json = run({"--odds", "--json", "--d8", "1", "7"});
    ASSERT_EQ(json.status, 0) << json.err;
    auto odds = nlohmann::json::parse(json.out);
    EXPECT_EQ(odds.at("mode").get<std::string>(), "D8");
    ASSERT_EQ(odds.at("exactly").size(), 2u);
    EXPECT_NEAR(odds.at("exactly").at(1).get<double>(), 0.125, 1e-15);
    EXPECT_NEAR(odds.at("at_least").at(0).get<double>(), 1.0, 1e-15);
    EXPECT_EQ(odds.at("fail").get<double>(), 0);
    EXPECT_NEAR(odds.at("mean").get<double>(), 0.125, 1e-15);

    EXPECT_EQ(odds.at("of").get<std::string>(), "successes");
    EXPECT_NEAR(odds.at("all_lowest").get<double>(), 0.125, 1e-15);

    // Bonus successes worth 0 points make every roll fail. There is then no successful outcome to
    // average, so the mean is null rather than 0.
    auto allFail = run({"--odds", "--json", "--allow-success", "--over", "0", "2", "4"});
    EXPECT_TRUE(nlohmann::json::parse(allFail.out).at("mean").is_null());
    EXPECT_EQ(nlohmann::json::parse(allFail.out).at("fail").get<double>(), 1);
}

// Each number with the digits the computation knows: 15 significant digits
// from the closed forms, 12 decimals from a convolution.
TEST_F(RollCliTest, OddsPrintOnlyTheDigitsTheyKnow) {
    // The chance that all 32767 dice miss is one half to the power 32767, far below the smallest
    // double, so it is printed as a plain 0.
    auto largest = run({"--odds", "32767", "4"});
    ASSERT_EQ(largest.status, 0) << largest.err;
    EXPECT_EQ(largest.out.substr(0, 20), "0\t0\t1.00000000000000");
    EXPECT_NE(largest.out.find("\nfail\t0\n"), std::string::npos);

    // Bonus successes move the same question to the convolution, and the result is then cut to 12
    // decimals instead of 15 significant digits.
    auto bonus = run({"--odds", "--allow-success", "--over", "3", "1", "4"});
    ASSERT_EQ(bonus.status, 0) << bonus.err;
    EXPECT_EQ(bonus.out.substr(0, bonus.out.find('\n')), "0\t0.500000000000\t1.000000000000");

    // For an open test the odds are of the highest total, so the index is a total and not a count.
    // A D6 cannot total 0, and a highest of 1 needs both dice to show 1, which is 1/36.
    auto highest = run({"--odds", "--open-test", "--json", "2", "4"});
    ASSERT_EQ(highest.status, 0) << highest.err;
    auto odds = nlohmann::json::parse(highest.out);
    EXPECT_EQ(odds.at("of").get<std::string>(), "highest_total");
    EXPECT_EQ(odds.at("exactly").at(0).get<double>(), 0);
    EXPECT_NEAR(odds.at("exactly").at(1).get<double>(), 1.0 / 36, 1e-16);
}

TEST_F(RollCliTest, LuckFollowsEachRoll) {
    // Luck here equals the chance of fewer successes plus half the chance of the same number. With
    // five dice at one half, 0 to 2 successes make 16/32 and exactly 3 make 10/32, so 0.5 +
    // 0.15625 = 0.65625.
    source.push({6, 1, 5, 4, 3, 2});  // 7, 5, 4, 3, 2: three successes against 4
    auto text = run({"--luck", "5", "4"});
    ASSERT_EQ(text.status, 0) << text.err;
    EXPECT_EQ(text.out, "07 05 04 03 02 \n#D:5 TN:4 H#:7 S:3\nluck 0.656250\n");
    source.push({6, 1, 5, 4, 3, 2});
    auto json = run({"--luck", "--json", "5", "4"});
    EXPECT_NEAR(nlohmann::json::parse(json.out).at("luck").get<double>(), 0.65625, 1e-12);
}

TEST_F(RollCliTest, LoggedRollsComeBackFromTheHistory) {
    // Two rolls under one label, which the log keeps as two entries: 5 and 2 give one success, 1
    // and 1 give none.
    source.push({5, 2, 1, 1});
    auto logged = run({"--log", "--label", "Dodge", "--repeat", "2", "2", "4"});
    ASSERT_EQ(logged.status, 0) << logged.err;
    EXPECT_EQ(logged.err, "");
    // As D8 faces these are 0 and 7 + 3 = 10. This roll has no label, so its history line shows
    // two tabs in a row where the label would be.
    source.push({8, 7, 3});
    ASSERT_EQ(run({"--log", "--d8", "--open-test", "2", "5"}).status, 0);

    auto text = run({"--history"});
    ASSERT_EQ(text.status, 0) << text.err;
    std::vector<std::string> lines;
    // Splits at each line break. A last line without one would be dropped, and the count of three
    // below would then catch it.
    for (std::size_t start = 0, end; (end = text.out.find('\n', start)) != std::string::npos;
         start = end + 1) {
        lines.push_back(text.out.substr(start, end - start));
    }
    ASSERT_EQ(lines.size(), 3u);
    // Newest last: time, label, pool, what was counted, luck.
    EXPECT_NE(lines[0].find("\tDodge\t2 D6 vs 4\t1\t"), std::string::npos) << lines[0];
    EXPECT_NE(lines[2].find("\t\t2 D8 vs 5 open\tH 10\t"), std::string::npos) << lines[2];
    // The search for the last line starts one character before the final line break, or it would
    // find that one and leave nothing. Asking for one entry must give the newest.
    EXPECT_EQ(run({"--history", "1"}).out,
              text.out.substr(text.out.rfind('\n', text.out.size() - 2) + 1));

    auto json = nlohmann::json::parse(run({"--history", "--json"}).out);
    ASSERT_EQ(json.size(), 3u);
    EXPECT_EQ(json.at(0).at("label").get<std::string>(), "Dodge");
    EXPECT_EQ(json.at(0).at("source").get<std::string>(), "terminal");
    EXPECT_EQ(json.at(2).at("highest").get<double>(), 10);

    auto csv = run({"--history", "--csv"}).out;
    EXPECT_EQ(csv.substr(0, csv.find("\r\n")),
              "time,source,label,dice,target,mode,open_test,allow_success,over_num,successes,"
              "highest,all_lowest,luck");
    // One header line and three rolls.
    EXPECT_EQ(std::count(csv.begin(), csv.end(), '\n'), 4);
}

// --faces: a line after the result text, "faces" in the JSON, and the
// faces the log kept in the history (none for a roll from before).
TEST_F(RollCliTest, FacesFollowTheResultTextAndComeBackFromTheLog) {
    // One unrepeated D6 roll: 6 + 6 + 2 = 14, 5 and 3. The faces line keeps the order of the
    // totals, joins the faces of one die with plus signs and comes before the luck line.
    source.push({6, 6, 2, 5, 3});  // 14 5 3
    auto text = run({"--faces", "--luck", "3", "4"});
    ASSERT_EQ(text.status, 0) << text.err;
    EXPECT_EQ(text.out, "14 05 03 \n#D:3 TN:4 H#:14 S:2\n6+6+2 5 3\nluck 0.687500\n");

    // In the order drawn the dice are 7 + 2 = 9, a lone 8 worth 0, and 7 + 0 = 7 from a 7 and an
    // 8. The faces are sorted along with their totals, so the lone 8 comes last in both arrays.
    source.push({7, 2, 8, 7, 8});  // D8: 9, 0, 7
    auto json = nlohmann::json::parse(run({"--faces", "--json", "--d8", "3", "4"}).out);
    EXPECT_EQ(json.at("totals"), nlohmann::json({9, 7, 0}));
    EXPECT_EQ(json.at("faces"), nlohmann::json({{7, 2}, {7, 8}, {8}}));
    source.push({3});
    EXPECT_FALSE(nlohmann::json::parse(run({"--json", "1", "4"}).out).contains("faces"));
    // No dice need no faces: the totals line and the faces line are still printed, both empty.
    EXPECT_EQ(run({"--faces", "0", "4"}).out, "\n#D:0 TN:4 H#:0 S:0\n\n");

    // A roll of the log from before it kept faces, then one logged now.
    {
        // The braces end this log object before the next run opens the same file.
        testing_support::OpenedLog log(folder.file("data/history.sqlite3"));
        history::RollRecord old;
        // The record is given totals but no faces, which is how a roll logged without them looks
        // when read back.
        old.request = {.diceCount = 1, .targetNumber = 4};
        old.result.totals = {5};
        ASSERT_TRUE(log.append(old)) << log.pausedReason();
    }
    source.push({6, 1, 4});
    ASSERT_EQ(run({"--log", "2", "4"}).status, 0);
    const std::string history = run({"--history", "--faces"}).out;
    const std::size_t lineEnd = history.find('\n');
    // A roll without kept faces still has the column, left empty, so its line ends in a tab. In
    // JSON the same gap is null, not an empty array.
    EXPECT_TRUE(history.substr(0, lineEnd).ends_with("\t")) << history;
    EXPECT_TRUE(history.ends_with("\t6+1 4\n")) << history;
    EXPECT_EQ(run({"--history"}).out.find("6+1"), std::string::npos) << "only when asked";
    auto logged = nlohmann::json::parse(run({"--history", "--json", "--faces"}).out);
    EXPECT_TRUE(logged.at(0).at("faces").is_null());
    EXPECT_EQ(logged.at(1).at("faces"), nlohmann::json({{6, 1}, {4}}));
}

// "--label=" gives an empty label, and leaves DICE and TARGET to the roll.
TEST_F(RollCliTest, AnEmptyLabelIsALabel) {
    source.push({5, 2});
    auto output = run({"--log", "--label=", "2", "4"});
    ASSERT_EQ(output.status, 0) << output.err;
    EXPECT_EQ(output.out, "05 02 \n#D:2 TN:4 H#:5 S:1\n");
    const auto logged = nlohmann::json::parse(run({"--history", "--json"}).out);
    ASSERT_EQ(logged.size(), 1u);
    EXPECT_EQ(logged.at(0).at("label").get<std::string>(), "");
    EXPECT_EQ(run({"--over=", "2", "4"}).status, 2) << "an empty value is still checked";
}

TEST_F(RollCliTest, ALogThatCannotBeWrittenCostsNoRoll) {
    // A plain file now has the name of the log's folder, so no log can be opened under it.
    folder.write("data", "a file where the log's folder should be");
    source.push({5});
    auto output = run({"--log", "1", "4"});
    EXPECT_EQ(output.status, 0);
    EXPECT_EQ(output.out, "05 \n#D:1 TN:4 H#:5 S:1\n");
    EXPECT_NE(output.err.find("roll log is paused"), std::string::npos) << output.err;
    EXPECT_EQ(output.err.find('\n'), output.err.size() - 1) << "one line";
    // The roll got by with a warning because it can do without the log. The history has nothing
    // else to show, so the same obstacle is an error there.
    auto history = run({"--history"});
    EXPECT_EQ(history.status, 1);
    EXPECT_EQ(history.out, "");
}

// One row for each way of reaching the log. The status is the command's own and not that of the
// damage: asking for Soak by name gives 2, because the new log holds no pools.
struct DamagedLogCase {
    const char* name;
    std::vector<std::string> args;
    int status;
    const char* shows;
    const char* historyShows;  // what the new log holds afterwards
};

class DamagedLogCliTest : public RollCliTest, public testing::WithParamInterface<DamagedLogCase> {};

// Whatever opens the log finds the damage, sets the file aside and says so,
// once, on standard error; the command itself goes on in a new log.
TEST_P(DamagedLogCliTest, IsSetAsideAndSaidOnceOnStandardError) {
    std::filesystem::create_directories(folder.file("data"));
    // The same byte 20000 times has no SQLite header, so the file cannot be opened as a database.
    const std::string damaged(20000, '\x5a');
    folder.write("data/history.sqlite3", damaged);
    source.push({5, 2, 1});
    const auto output = run(GetParam().args);
    EXPECT_EQ(output.status, GetParam().status) << output.err;
    EXPECT_NE(output.out.find(GetParam().shows), std::string::npos) << output.out;
    // "korvessan-roll: The roll log FILE was damaged: it was set aside as
    // ASIDE and a new log was started."
    const std::string start = "korvessan-roll: The roll log " +
                              folder.file("data/history.sqlite3") +
                              " was damaged: it was set aside as ";
    // A search from position 0 that may go no further tests for a prefix. It stops the test on
    // failure, because the cutting below counts on the message starting this way.
    ASSERT_EQ(output.err.rfind(start, 0), 0u) << output.err;
    const std::string notice = output.err.substr(0, output.err.find('\n') + 1);
    EXPECT_TRUE(notice.ends_with(" and a new log was started.\n")) << notice;
    // Looks only behind the first line, so further messages are allowed but not a second report of
    // the damage.
    EXPECT_EQ(output.err.find("damaged", notice.size()), std::string::npos) << output.err;
    // The new name is whatever stands between the fixed beginning and the fixed end of the notice,
    // so the test need not know how it is made up.
    const std::string aside =
        output.err.substr(start.size(), notice.find(" and a new log") - start.size());
    // Setting aside must keep the old bytes as they were. Comparing inside EXPECT_TRUE keeps both
    // long strings out of the failure message.
    EXPECT_TRUE(folder.readFile(aside) == damaged) << aside << " does not hold the damaged bytes";

    // The second run finds the new log in place and has nothing left to report, which also shows
    // that the new file is a working one.
    const auto again = run({"--history"});
    EXPECT_EQ(again.status, 0);
    EXPECT_EQ(again.err, "") << "said once";
    EXPECT_NE(again.out.find(GetParam().historyShows), std::string::npos) << again.out;
}

INSTANTIATE_TEST_SUITE_P(
    Table, DamagedLogCliTest,
    testing::Values(
        DamagedLogCase{
            "LoggedRoll", {"--log", "--label", "after", "3", "4"}, 0, "#D:3 TN:4", "\tafter\t"},
        DamagedLogCase{"History", {"--history"}, 0, "", ""},
        DamagedLogCase{"Pools", {"--pools"}, 0, "", ""},
        DamagedLogCase{"SavedPoolByName", {"--pool", "Soak"}, 2, "", ""},
        DamagedLogCase{"SavePool", {"--save-pool", "Soak", "9", "5"}, 0, "", ""}),
    testing_support::RowName());

TEST_F(RollCliTest, SavedPoolsRoundTripThroughAFile) {
    ASSERT_EQ(run({"--save-pool", "Firearms", "7", "4"}).status, 0);
    ASSERT_EQ(run({"--save-pool", "Soak", "--d8", "--open-test", "9", "5"}).status, 0);
    // The name differs only in case, so it replaces the first pool instead of adding a second. The
    // new spelling is kept as well as the new dice count.
    ASSERT_EQ(run({"--save-pool", "firearms", "8", "4"}).status, 0);  // replaces
    EXPECT_EQ(run({"--pools"}).out, "firearms\t8\t4\tD6\t0\nSoak\t9\t5\tD8\t1\n");

    // Rolled by name, whatever its case, and logged under it.
    source.push({5, 5, 5, 5, 5, 5, 5, 5, 5});
    auto rolled = run({"--pool", "SOAK", "--log"});
    ASSERT_EQ(rolled.status, 0) << rolled.err;
    EXPECT_EQ(rolled.out, " H#:5\n");
    EXPECT_NE(run({"--history"}).out.find("\tSoak\t9 D8 vs 5 open\tH 5\t"), std::string::npos);

    auto unknown = run({"--pool", "Dodge"});
    // An unknown pool counts as a wrong argument, so the status is 2, and the message lists the
    // names that would have worked.
    EXPECT_EQ(unknown.status, 2);
    EXPECT_EQ(
        unknown.err,
        "korvessan-roll: no saved pool is named 'Dodge'; the saved pools are: firearms, Soak\n");

    ASSERT_EQ(run({"--export-pools", "pools.json"}).status, 0);
    const std::string exported = folder.read("pools.json");
    // The exported file and the JSON listing must be the same text, byte for byte, so the listing
    // can stand in for the file when the two databases are compared below.
    EXPECT_EQ(exported, run({"--pools", "--json"}).out);

    // Into an empty database: the same pools come back.
    testing_support::TempFolder other;
    std::filesystem::copy_file(folder.file("pools.json"), other.file("pools.json"));
    // Runs in the second folder with a database of its own, while the fixture's folder keeps its
    // pools.
    const auto elsewhere = [&](std::vector<std::string> args) {
        return runIn(other, "history.sqlite3", std::move(args));
    };
    ASSERT_EQ(elsewhere({"--import-pools", "pools.json"}).status, 0);
    EXPECT_EQ(elsewhere({"--pools", "--json"}).out, exported);

    ASSERT_EQ(run({"--delete-pool", "FIREARMS"}).status, 0);
    EXPECT_EQ(run({"--pools"}).out, "Soak\t9\t5\tD8\t1\n");
    // The pool is already gone, and deleting one that does not exist is refused rather than passed
    // over.
    EXPECT_EQ(run({"--delete-pool", "Firearms"}).status, 2);
}

TEST_F(RollCliTest, ABadPoolsFileChangesNothing) {
    ASSERT_EQ(run({"--save-pool", "Kept", "3", "4"}).status, 0);
    // The first pool is valid and only the second is wrong, with a mode of D7. Taking in the pools
    // one by one as they are read would leave A behind.
    folder.write("bad.json",
                 R"({"format": "korvessan-pools", "version": 1, "pools": [)"
                 R"({"name": "A", "dice": 3, "target": 4, "mode": "D6", "openTest": false},)"
                 R"({"name": "B", "dice": 3, "target": 4, "mode": "D7", "openTest": false}]})");
    auto output = run({"--import-pools", "bad.json"});
    EXPECT_EQ(output.status, 2);
    // Pools are counted from 1 in the message, so the faulty one is Pool 2.
    EXPECT_NE(output.err.find("Pool 2: \"mode\""), std::string::npos) << output.err;
    EXPECT_EQ(run({"--pools"}).out, "Kept\t3\t4\tD6\t0\n");
    EXPECT_EQ(run({"--import-pools", "missing.json"}).status, 2);
}

TEST_F(RollCliTest, NeedPrintsTheFewestDice) {
    // With a chance of one half for each die, seven dice miss two successes in 8 of 128 cases,
    // which leaves 0.9375. Six dice reach only 57/64, about 0.89, below the 0.9 asked for.
    auto text = run({"--need", "2", "--chance", "0.9", "4"});
    ASSERT_EQ(text.status, 0) << text.err;
    EXPECT_EQ(text.out, "dice 7\nchance 0.937500000000000\n");
    auto json = nlohmann::json::parse(run({"--need", "2", "--chance", "0.9", "--json", "4"}).out);
    EXPECT_EQ(json.at("dice").get<double>(), 7);
    // 0.9375 is 15/16, which a double holds exactly, so plain equality is enough here.
    EXPECT_EQ(json.at("chance").get<double>(), 0.9375);

    // With bonus successes the chance comes from a convolution: 12 decimals.
    // Six dice reach 3 successes with 0.58070416095107453..., worked out
    // exactly over the totals of a die; five with 0.4819..., too few.
    auto bonus = run({"--need", "3", "--chance", "0.5", "--allow-success", "--over", "3", "5"});
    ASSERT_EQ(bonus.status, 0) << bonus.err;
    EXPECT_EQ(bonus.out, "dice 6\nchance 0.580704160951\n");

    // A D6 needs five sixes in a row to reach 30, 1 in 7776. Even the largest pool of 32767 dice
    // then averages about 4 successes, nowhere near 500. That is an answer and not an error:
    // status 1, but nothing on standard error.
    auto none = run({"--need", "500", "--chance", "0.9999", "30"});
    EXPECT_EQ(none.status, 1);
    EXPECT_EQ(none.out, "dice none\n");
    EXPECT_EQ(none.err, "");

    // Bonus successes worth 0 points fail every roll, Open Test too.
    auto failing = run(
        {"--need", "2", "--chance", "0.5", "--open-test", "--allow-success", "--over", "0", "4"});
    EXPECT_EQ(failing.status, 1);
    EXPECT_EQ(failing.out, "dice none\n");
}

// The man page and the README's section on korvessan-roll name exactly the
// long options the table declares: none left out, none it lacks.
std::set<std::string> longOptionsIn(const std::string& text) {
    std::set<std::string> names;
    const auto isNameCharacter = [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-';
    };
    // Each search goes on from the end of the last name, so the dashes inside a name such as
    // --no-synopsis do not start another.
    for (std::size_t at = text.find("--"); at != std::string::npos; at = text.find("--", at)) {
        std::size_t end = at + 2;
        while (end < text.size() && isNameCharacter(text[end])) ++end;
        // Two dashes with no name after them are passed over. A run of three or more counts as a
        // name, since a dash is a name character, so the texts checked cannot hold one, not even
        // as a table rule.
        if (end > at + 2) names.insert(text.substr(at, end - at));
        at = end;
    }
    return names;
}

std::string sourceFile(const std::string& path) {
    std::ifstream in(std::string(KORVESSAN_SOURCE_DIR) + "/" + path, std::ios::binary);
    // An ASSERT cannot be used in a function that returns a value. If the file does not open, the
    // failure is recorded and an empty text goes back, which then fails the caller's comparison
    // too.
    EXPECT_TRUE(in) << path;
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST(RollCliDocumentation, NamesEveryOptionOfTheTableAndNoOther) {
    std::set<std::string> declared;
    // Names without two leading dashes are left out, as the texts are searched for long options
    // only.
    for (const std::string& name : roll_cli::optionNames()) {
        if (name.starts_with("--")) declared.insert(name);
    }
    // Stops at once if the table yields no long options, so that two empty sets cannot pass as
    // agreement.
    ASSERT_TRUE(declared.contains("--d8"));

    // roff writes each minus of a name as "\-".
    std::string manPage = sourceFile("app/korvessan-roll.6");
    // Only the backslash is removed, so the position then rests on the minus and the search goes
    // on from there.
    for (std::size_t at = 0; (at = manPage.find("\\-", at)) != std::string::npos;) {
        manPage.erase(at, 1);
    }
    EXPECT_EQ(longOptionsIn(manPage), declared) << "app/korvessan-roll.6";

    const std::string readme = sourceFile("README.md");
    const std::size_t start = readme.find("\n## Rolling from a terminal: korvessan-roll\n");
    ASSERT_NE(start, std::string::npos);
    // The section ends at the next heading of the same level; deeper headings do not match and
    // stay part of it. Searching from one past the start keeps it from finding its own heading,
    // and if it is the last section, substr stops at the end of the text.
    const std::string section = readme.substr(start, readme.find("\n## ", start + 1) - start);
    EXPECT_EQ(longOptionsIn(section), declared) << "README.md";
}

TEST_F(RollCliTest, VersionAndHelp) {
    // The number is written out here, so this line has to change together with the program's
    // version.
    EXPECT_EQ(run({"--version"}).out, "Version 2.0.3\n");
    auto help = run({"--help"});
    EXPECT_EQ(help.status, 0);
    EXPECT_NE(help.out.find("Usage: korvessan-roll"), std::string::npos);
}

}  // namespace
