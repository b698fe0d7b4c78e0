// The rolls table's columns, declared once (roll_columns.cpp): the table is
// made (by version 1 of the log, log_database.cpp), written and read from
// that one list. The file's schema never changes with it: the list keeps the
// names, declarations and order version 1 made the table with, then each
// column a later version added, with that version, so that every file ever
// written stays readable.
#pragma once

#include <string>

#include "history/roll_record.h"

namespace storage {
class Statement;
}

namespace history {

// "CREATE TABLE rolls (...);" as version 1 made it.
std::string createRollsTable();
// "ALTER TABLE rolls ADD COLUMN ...;" for each column `version` added.
std::string addedRollColumns(int version);

// "INSERT INTO rolls (time, ...) VALUES (?, ...)": every column but the id,
// which the file gives; bindRoll() binds a record's values to it.
std::string insertRollSql();
void bindRoll(storage::Statement& insert, const RollRecord& record);

// "SELECT id, time, ... FROM rolls", to be followed by a WHERE and ORDER BY:
// every column, or all but the totals and faces (which a page of the log
// leaves out); readRoll() reads a row of it, those empty when left out.
std::string selectRollsSql(bool withTotals);
RollRecord readRoll(const storage::Statement& row, bool withTotals);

}  // namespace history
