// The roll log as CSV (RFC 4180, UTF-8, lines ended by CR LF): a header,
// then one row a roll. A label that a spreadsheet would take for a formula
// (beginning with "=", "+", "-" or "@") is written with a leading "'", so
// that opening the file never runs anything.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "history/roll_record.h"

namespace history {

class RollLog;

// "time,source,label,dice,target,mode,open_test,allow_success,over_num,
// successes,highest,all_lowest,luck" and CR LF.
std::string csvHeader();

// One roll: time in ISO 8601 UTC, mode D6 or D8, flags 0 or 1, luck with
// six decimals; CR LF at the end.
std::string csvRow(const RollRecord& record);

// The export of the log as a CSV file, what the log window and
// korvessan-roll --history --csv write: the header and every roll, oldest
// first (only the header while the log is paused).
std::string logCsv(RollLog& log);
// The header and the rolls of `ids` that are in the log, oldest first.
std::string rollsCsv(RollLog& log, const std::vector<std::int64_t>& ids);

}  // namespace history
