// The log's CSV read back by an RFC 4180 reader: every field where it
// belongs, labels with commas, quotes and formulas included; and the export
// of a log, whole or a choice of its rolls.
#include "history/csv.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/opened_log.h"
#include "support/temp_folder.h"

namespace {

// Splits CSV text (CR LF line ends, quoted fields with doubled quotes) into
// rows of fields; fails the test on malformed input.
std::vector<std::vector<std::string>> readCsv(const std::string& text) {
    std::vector<std::vector<std::string>> rows;
    std::vector<std::string> row;
    std::string field;
    // True from an opening quote to its closing one; commas and line ends met in between are plain
    // text of the field.
    bool quoted = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (quoted) {
            // The doubled quote has to be tested before the closing one. At the end of "Dodge,
            // ""quick""" three quotes stand together: the first two add one quote to the field,
            // the third closes it.
            if (c == '"' && i + 1 < text.size() && text[i + 1] == '"') {
                field += '"';
                ++i;
            } else if (c == '"') {
                quoted = false;
            } else {
                field += c;
            }
        } else if (c == '"') {
            // EXPECT rather than ASSERT in this function, because a failing ASSERT returns without
            // a value and rows must be returned; reading goes on after a failure.
            EXPECT_TRUE(field.empty()) << "a quote inside an unquoted field";
            quoted = true;
        } else if (c == ',') {
            row.push_back(field);
            field.clear();
        } else if (c == '\r') {
            EXPECT_EQ(i + 1 < text.size() ? text[i + 1] : '\0', '\n') << "a bare CR";
            row.push_back(field);
            field.clear();
            rows.push_back(row);
            row.clear();
            // Steps over the LF, which the last branch would otherwise report as a bare one.
            ++i;
        } else {
            EXPECT_NE(c, '\n') << "a bare LF";
            field += c;
        }
    }
    EXPECT_FALSE(quoted);
    // A row reaches rows only at its CR LF, so whatever is left here belongs to an unfinished
    // line.
    EXPECT_TRUE(row.empty() && field.empty()) << "the last line has no CR LF";
    return rows;
}

history::RollRecord record(const std::string& label) {
    history::RollRecord r;
    r.time = 1797541445;  // 2026-12-17 21:04:05 UTC
    r.source = history::Source::Terminal;
    r.label = label;
    r.request = {.diceCount = 7,
                 .targetNumber = 4.5,
                 .mode = engine::DieMode::D8,
                 .allowSuccess = true,
                 .overNum = -3};
    r.openTest = true;
    r.result.successes = 3;
    r.result.highest = 13;
    r.result.allLowest = false;
    // One decimal more than the row shows: 0.7345123 is expected back as 0.734512.
    r.luck = 0.7345123;
    return r;
}

TEST(Csv, ReadsBackFieldByField) {
    const std::string text = history::csvHeader() + history::csvRow(record("Dodge, \"quick\""));
    const auto rows = readCsv(text);
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0], (std::vector<std::string>{"time", "source", "label", "dice", "target",
                                                 "mode", "open_test", "allow_success", "over_num",
                                                 "successes", "highest", "all_lowest", "luck"}));
    // Flags come out as 1 and 0, and the -3 of over_num stays bare: the leading apostrophe that
    // the next test expects is for labels.
    EXPECT_EQ(rows[1],
              (std::vector<std::string>{"2026-12-17T21:04:05Z", "terminal", "Dodge, \"quick\"", "7",
                                        "4.5", "D8", "1", "1", "-3", "3", "13", "0", "0.734512"}));
}

TEST(Csv, LabelsASpreadsheetWouldRunAreDefused) {
    for (const std::string label : {"=1+1", "+SUM(A1)", "-2", "@cmd"}) {
        const auto rows = readCsv(history::csvRow(record(label)));
        ASSERT_EQ(rows.size(), 1u);
        EXPECT_EQ(rows[0][2], "'" + label);
    }
    // The sign matters only as the first character of the label.
    EXPECT_EQ(readCsv(history::csvRow(record("Soak =1")))[0][2], "Soak =1");
}

// The export the log window and korvessan-roll write: the header, then the
// rolls oldest first, whatever order they were chosen in.
TEST(Csv, ExportsTheLogOrTheChosenRollsOldestFirst) {
    testing_support::TempFolder folder;
    testing_support::OpenedLog log(folder.file("history.sqlite3"));
    std::vector<std::int64_t> ids;
    for (const char* label : {"first", "second", "third"}) {
        history::RollRecord r = record(label);
        ASSERT_TRUE(log.append(r)) << log.pausedReason();
        // The id is read from r after append, which fills it in.
        ids.push_back(r.id);
    }
    auto labels = [](const std::string& csv) {
        std::vector<std::string> column;
        for (const auto& row : readCsv(csv)) column.push_back(row.at(2));
        return column;
    };
    EXPECT_EQ(labels(history::logCsv(log)),
              (std::vector<std::string>{"label", "first", "second", "third"}));
    // The third roll is asked for before the first, and the last id belongs to no roll: the order
    // does not follow the request, and the unknown id is passed over.
    EXPECT_EQ(labels(history::rollsCsv(log, {ids[2], ids[0], ids[2] + 100})),
              (std::vector<std::string>{"label", "first", "third"}));

    // With a plain file of this name in place, no folder can be made there, so the second log
    // cannot open its database; its export is the header alone.
    folder.write("blocked", "a file where the log's folder should be");
    testing_support::OpenedLog paused(folder.file("blocked/history.sqlite3"));
    EXPECT_EQ(history::logCsv(paused), history::csvHeader());
}

}  // namespace
