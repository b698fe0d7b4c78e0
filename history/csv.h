// The roll log as CSV (RFC 4180, UTF-8, lines ended by CR LF): a header,
// then one row a roll. A label that a spreadsheet would take for a formula
// (beginning with "=", "+", "-" or "@") is written with a leading "'", so
// that opening the file never runs anything.
#pragma once

#include <string>

#include "history/roll_record.h"

namespace history {

// "time,source,label,dice,target,mode,open_test,allow_success,over_num,
// successes,highest,all_lowest,luck" and CR LF.
std::string csvHeader();

// One roll: time in ISO 8601 UTC, mode D6 or D8, flags 0 or 1, luck with
// six decimals; CR LF at the end.
std::string csvRow(const RollRecord& record);

}  // namespace history
