/*
 * Turns roll records into CSV text. Both exports start from the header and append one row per
 * record; one walks the whole log, the other fetches chosen rolls and sorts them first. Header and
 * row list the columns separately, so a column added, dropped or moved in one must change in the
 * other too.
 */
#include "history/csv.h"

#include <algorithm>

#include "engine/conversions.h"
#include "history/roll_log.h"
#include "history/time_text.h"

namespace history {

namespace {

// A field quoted when it holds a comma, a quote or a line end, with its
// quotes doubled.
std::string field(const std::string& text) {
    if (text.find_first_of(",\"\r\n") == std::string::npos) return text;
    std::string quoted = "\"";
    for (char c : text) {
        // Doubles the quote: a"b is written as "a""b".
        if (c == '"') quoted += '"';
        quoted += c;
    }
    return quoted + "\"";
}

// Only the first character counts: -2 becomes '-2, while 2-1 stays as it is.
std::string safeLabel(const std::string& label) {
    if (!label.empty() &&
        (label[0] == '=' || label[0] == '+' || label[0] == '-' || label[0] == '@')) {
        return "'" + label;
    }
    return label;
}

const char* flag(bool on) { return on ? "1" : "0"; }

}  // namespace

std::string csvHeader() {
    return "time,source,label,dice,target,mode,open_test,allow_success,over_num,successes,highest,"
           "all_lowest,luck\r\n";
}

std::string csvRow(const RollRecord& r) {
    std::string row = utcTimeText(r.time);
    row += ',';
    row += sourceName(r.source);
    // The apostrophe goes on before the quoting, so it ends up inside the quotes: =A1,B1 becomes
    // "'=A1,B1".
    row += ',' + field(safeLabel(r.label));
    row += ',' + engine::numberText(r.request.diceCount);
    // The target can be a fraction; quoting keeps its text in one column should it hold a comma.
    row += ',' + field(engine::numberText(r.request.targetNumber));
    row += ',';
    row += engine::dieModeName(r.request.mode);
    // Appended by itself because flag returns a const char*, and adding a character to that would
    // move the pointer instead of joining text.
    row += ',';
    row += flag(r.openTest);
    row += ',';
    row += flag(r.request.allowSuccess);
    row += ',' + engine::numberText(r.request.overNum);
    row += ',' + engine::numberText(r.result.successes);
    row += ',' + engine::numberText(r.result.highest);
    row += ',';
    row += flag(r.result.allLowest);
    row += ',' + luckDecimals(r.luck) + "\r\n";
    return row;
}

std::string logCsv(RollLog& log) {
    std::string csv = csvHeader();
    log.forEach([&csv](const RollRecord& r) { csv += csvRow(r); });
    return csv;
}

std::string rollsCsv(RollLog& log, const std::vector<std::int64_t>& ids) {
    // The order of the ids passed in does not matter, as the sort decides the order of the rows.
    std::vector<RollRecord> chosen = log.withIds(ids);
    // Oldest first, as the whole log is written.
    std::sort(chosen.begin(), chosen.end(),
              [](const RollRecord& a, const RollRecord& b) { return a.id < b.id; });
    std::string csv = csvHeader();
    for (const RollRecord& r : chosen) csv += csvRow(r);
    return csv;
}

}  // namespace history
