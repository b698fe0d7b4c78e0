// A roll log of many rolls, quickly: one roll appended as the programs
// append it, then copied `count - 1` times in one transaction.
#pragma once

#include <cstdint>
#include <vector>

#include "history/roll_log.h"
#include "storage/database.h"
#include "storage/sqlite.h"

namespace bench_support {

// `count` rolls of 10 dice against 4; false when the log could not be
// written.
inline bool fillLog(history::RollLog& log, int count) {
    history::RollRecord first;
    first.request = {.diceCount = 10, .targetNumber = 4};
    first.result.totals = std::vector<std::int16_t>(10, 4);
    // As the programs log every roll now: with its faces.
    first.result.faces = std::vector<std::uint8_t>(10, 4);
    first.facesKept = true;
    if (!log.append(first)) return false;
    return log.database().use([count](storage::Connection& c) {
        storage::Transaction transaction(c);
        storage::Statement copy(
            c,
            "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < ?) "
            "INSERT INTO rolls (time, source, label, dice, target, mode, open_test, synopsis, "
            "allow_success, over_num, totals, successes, highest, all_lowest, luck, "
            "luck_variance, faces) SELECT time + i, source, 'Soak', dice, target, mode, "
            "open_test, synopsis, allow_success, over_num, totals, successes, highest, "
            "all_lowest, luck, luck_variance, faces FROM rolls, n");
        copy.bind(1, std::int64_t{count - 1}).run();
        transaction.commit();
    });
}

}  // namespace bench_support
