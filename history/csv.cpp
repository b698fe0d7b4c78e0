#include "history/csv.h"

#include "engine/conversions.h"
#include "history/time_text.h"

namespace history {

namespace {

// A field quoted when it holds a comma, a quote or a line end, with its
// quotes doubled.
std::string field(const std::string& text) {
    if (text.find_first_of(",\"\r\n") == std::string::npos) return text;
    std::string quoted = "\"";
    for (char c : text) {
        if (c == '"') quoted += '"';
        quoted += c;
    }
    return quoted + "\"";
}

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
    row += ',' + field(safeLabel(r.label));
    row += ',' + engine::numberText(r.request.diceCount);
    row += ',' + field(engine::numberText(r.request.targetNumber));
    row += ',';
    row += engine::dieModeName(r.request.mode);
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

}  // namespace history
