/*
 * Reads the roll log and prints it as CSV, JSON or text. Both paths ask whether the log is
 * available after reading, so a log that becomes unavailable during the read is refused with its
 * reason, not printed as if complete.
 */
#include "roll_cli/history_command.h"

#include <vector>

#include "history/csv.h"
#include "history/roll_log.h"
#include "roll_cli/output.h"

namespace roll_cli {

Output runHistory(const Options& options, history::RollLog& log, const std::string& lineEnd) {
    if (options.csv) {
        // historyCount plays no part here: the CSV holds the whole log.
        std::string out = history::logCsv(log);
        if (!log.available()) return refused(1, log.pausedReason(), lineEnd);
        return printed(std::move(out));
    }
    const std::vector<history::RollRecord> rolls =
        log.latest(options.historyCount, options.faces ? history::RollLog::Detail::Whole
                                                       : history::RollLog::Detail::Summary);
    if (!log.available()) return refused(1, log.pausedReason(), lineEnd);
    return printed(options.json ? historyJson(rolls, lineEnd, options.faces)
                                : historyText(rolls, lineEnd, options.faces));
}

}  // namespace roll_cli
