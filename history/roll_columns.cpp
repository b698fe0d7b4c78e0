/*
 * Turns one list of column descriptions into the SQL that makes, extends, writes and reads the
 * rolls table, and moves a RollRecord into and out of its rows. kFirstColumns and kAddedColumns
 * hold the descriptions; forEachColumn() walks them in one fixed order, and both the statement
 * texts and the value positions come from that walk. Nothing but position ties a value to its
 * column, so bindRoll() belongs with the text of insertRollSql(), and readRoll() with that of
 * selectRollsSql() for the same `withTotals`. No state is kept between calls.
 */
#include "history/roll_columns.h"

#include <cstdint>
#include <vector>

#include "storage/sqlite.h"

namespace history {

namespace {

using storage::Statement;

// The totals as 16-bit little-endian numbers, highest first.
std::vector<unsigned char> packTotals(const std::vector<std::int16_t>& totals) {
    std::vector<unsigned char> bytes;
    bytes.reserve(totals.size() * 2);
    for (std::int16_t total : totals) {
        // Going through the unsigned type keeps the bit pattern of a negative total, so the shift
        // below brings in no sign bits: -2 becomes 0xFFFE and is stored as FE FF, 13 as 0D 00.
        const auto value = static_cast<std::uint16_t>(total);
        bytes.push_back(static_cast<unsigned char>(value & 0xff));
        bytes.push_back(static_cast<unsigned char>(value >> 8));
    }
    return bytes;
}

// The inverse of packTotals(). The halved size rounds down, so an odd last byte is ignored (5
// bytes give 2 totals) and an empty blob gives no totals.
std::vector<std::int16_t> unpackTotals(const std::vector<unsigned char>& bytes) {
    std::vector<std::int16_t> totals(bytes.size() / 2);
    for (std::size_t i = 0; i < totals.size(); ++i) {
        // Both bytes are widened to int before the shift, so the high one is not lost; the cast
        // then restores the sign: FE FF joins to 0xFFFE and reads as -2.
        totals[i] = static_cast<std::int16_t>(bytes[2 * i] | (bytes[2 * i + 1] << 8));
    }
    return totals;
}

// Stores an empty text as NULL, which the readers of these columns turn back into an empty string.
// RollLog::tableRequests() relies on it: its IS NOT NULL leaves out the rolls made at no table.
void bindTextOrNull(Statement& insert, int parameter, const std::string& text) {
    if (text.empty()) {
        insert.bindNull(parameter);
    } else {
        insert.bind(parameter, std::string_view(text));
    }
}

// Keeps the low 16 bits of the 64-bit value SQLite returns, so it fits only columns whose values
// lie between -32768 and 32767.
std::int16_t int16(const Statement& row, int column) {
    return static_cast<std::int16_t>(row.integer(column));
}

// A column: its name and declaration as version 1 made it, how a record's
// value is bound to an INSERT (none for the id, which the file gives), and
// how it is read back from a row.
struct Column {
    const char* name;
    const char* declaration;
    // A null pointer marks a column that takes no part in an INSERT; insertRollSql() and
    // bindRoll() both test for it and must skip the same columns. `parameter` counts from 1.
    void (*bind)(Statement& insert, int parameter, const RollRecord& record);
    // `column` is the position in the SELECT, counted from 0, not the position in the table: the
    // two differ once the totals are left out.
    void (*read)(const Statement& row, int column, RollRecord& record);
};

// Named once because isDetail() finds these two columns by name; a different spelling in the list
// would put them back into every page of the log.
constexpr const char* kTotals = "totals";
constexpr const char* kFaces = "faces";

// In the order of version 1's table.
constexpr Column kFirstColumns[] = {
    {"id", "INTEGER PRIMARY KEY AUTOINCREMENT", nullptr,
     [](const Statement& row, int c, RollRecord& r) { r.id = row.integer(c); }},
    {"time", "INTEGER NOT NULL",
     [](Statement& insert, int p, const RollRecord& r) { insert.bind(p, r.time); },
     [](const Statement& row, int c, RollRecord& r) { r.time = row.integer(c); }},
    {"source", "TEXT NOT NULL CHECK (source IN ('window', 'terminal'))",
     [](Statement& insert, int p, const RollRecord& r) {
         // sourceName() has to give exactly the words the CHECK above allows, or the INSERT fails.
         insert.bind(p, std::string_view(sourceName(r.source)));
     },
     [](const Statement& row, int c, RollRecord& r) {
         // Any word but "terminal" reads as Window.
         r.source = row.text(c) == "terminal" ? Source::Terminal : Source::Window;
     }},
    {"label", "TEXT NOT NULL DEFAULT ''",
     [](Statement& insert, int p, const RollRecord& r) {
         insert.bind(p, std::string_view(r.label));
     },
     [](const Statement& row, int c, RollRecord& r) { r.label = row.text(c); }},
    {"dice", "INTEGER NOT NULL",
     [](Statement& insert, int p, const RollRecord& r) {
         insert.bind(p, std::int64_t{r.request.diceCount});
     },
     [](const Statement& row, int c, RollRecord& r) { r.request.diceCount = int16(row, c); }},
    {"target", "REAL NOT NULL",
     [](Statement& insert, int p, const RollRecord& r) { insert.bind(p, r.request.targetNumber); },
     [](const Statement& row, int c, RollRecord& r) { r.request.targetNumber = row.real(c); }},
    {"mode", "TEXT NOT NULL CHECK (mode IN ('D6', 'D8'))",
     [](Statement& insert, int p, const RollRecord& r) {
         insert.bind(p, std::string_view(engine::dieModeName(r.request.mode)));
     },
     [](const Statement& row, int c, RollRecord& r) {
         // A mode name the engine does not know reads as D6, so one odd row does not stop the rest
         // from being read.
         r.request.mode = engine::dieModeNamed(row.text(c)).value_or(engine::DieMode::D6);
     }},
    {"open_test", "INTEGER NOT NULL",
     [](Statement& insert, int p, const RollRecord& r) {
         insert.bind(p, std::int64_t{r.openTest});
     },
     [](const Statement& row, int c, RollRecord& r) { r.openTest = row.integer(c) != 0; }},
    {"synopsis", "INTEGER NOT NULL",
     [](Statement& insert, int p, const RollRecord& r) {
         insert.bind(p, std::int64_t{r.synopsis});
     },
     [](const Statement& row, int c, RollRecord& r) { r.synopsis = row.integer(c) != 0; }},
    {"allow_success", "INTEGER NOT NULL",
     [](Statement& insert, int p, const RollRecord& r) {
         insert.bind(p, std::int64_t{r.request.allowSuccess});
     },
     [](const Statement& row, int c, RollRecord& r) {
         r.request.allowSuccess = row.integer(c) != 0;
     }},
    {"over_num", "INTEGER NOT NULL",
     [](Statement& insert, int p, const RollRecord& r) {
         insert.bind(p, std::int64_t{r.request.overNum});
     },
     [](const Statement& row, int c, RollRecord& r) { r.request.overNum = int16(row, c); }},
    {kTotals, "BLOB NOT NULL",
     [](Statement& insert, int p, const RollRecord& r) {
         const std::vector<unsigned char> totals = packTotals(r.result.totals);
         insert.bindBlob(p, totals.data(), totals.size());
     },
     [](const Statement& row, int c, RollRecord& r) {
         r.result.totals = unpackTotals(row.blob(c));
     }},
    {"successes", "INTEGER NOT NULL",
     [](Statement& insert, int p, const RollRecord& r) {
         insert.bind(p, std::int64_t{r.result.successes});
     },
     [](const Statement& row, int c, RollRecord& r) { r.result.successes = int16(row, c); }},
    {"highest", "INTEGER NOT NULL",
     [](Statement& insert, int p, const RollRecord& r) {
         insert.bind(p, std::int64_t{r.result.highest});
     },
     [](const Statement& row, int c, RollRecord& r) { r.result.highest = int16(row, c); }},
    {"all_lowest", "INTEGER NOT NULL",
     [](Statement& insert, int p, const RollRecord& r) {
         insert.bind(p, std::int64_t{r.result.allLowest});
     },
     [](const Statement& row, int c, RollRecord& r) { r.result.allLowest = row.integer(c) != 0; }},
    {"luck", "REAL NOT NULL",
     [](Statement& insert, int p, const RollRecord& r) { insert.bind(p, r.luck); },
     [](const Statement& row, int c, RollRecord& r) { r.luck = row.real(c); }},
    {"luck_variance", "REAL NOT NULL",
     [](Statement& insert, int p, const RollRecord& r) { insert.bind(p, r.luckVariance); },
     [](const Statement& row, int c, RollRecord& r) { r.luckVariance = row.real(c); }},
};

struct AddedColumn {
    // The version whose upgrade adds the column; columns may share one, as the two table columns
    // do.
    int version;
    Column column;
};

// Each added at the end by ALTER TABLE, in the order of the versions.
constexpr AddedColumn kAddedColumns[] = {
    // The faces, one byte each (engine/faces.h); NULL for a roll logged
    // before faces were kept, so that "none kept" differs from the no faces
    // of a roll of 0 dice.
    {4,
     {kFaces, "BLOB",
      [](Statement& insert, int p, const RollRecord& r) {
          if (r.facesKept) {
              insert.bindBlob(p, r.result.faces.data(), r.result.faces.size());
          } else {
              insert.bindNull(p);
          }
      },
      [](const Statement& row, int c, RollRecord& r) {
          // Runs only when the faces were selected. A record read without details keeps facesKept
          // false even if the file holds its faces, so only a whole read can tell whether they
          // were kept.
          r.facesKept = !row.isNull(c);
          if (r.facesKept) r.result.faces = row.blob(c);
      }}},
    // A roll made at a shared table: the room's link, and what was sent
    // with the seq the table gave it, as the checker reads a player's own
    // requests; NULL for any other roll.
    {5,
     {"table_room", "TEXT",
      [](Statement& insert, int p, const RollRecord& r) { bindTextOrNull(insert, p, r.tableRoom); },
      [](const Statement& row, int c, RollRecord& r) {
          r.tableRoom = row.isNull(c) ? std::string() : row.text(c);
      }}},
    {5,
     {"table_request", "TEXT",
      [](Statement& insert, int p, const RollRecord& r) {
          bindTextOrNull(insert, p, r.tableRequest);
      },
      [](const Statement& row, int c, RollRecord& r) {
          r.tableRequest = row.isNull(c) ? std::string() : row.text(c);
      }}},
};

// Every column, in the table's order.
template <typename Visit>
void forEachColumn(Visit visit) {
    for (const Column& column : kFirstColumns) visit(column);
    for (const AddedColumn& added : kAddedColumns) visit(added.column);
}

// The totals and the faces: what a page of the log leaves out.
bool isDetail(const Column& column) {
    // As string_views the names are compared by their characters; two plain `const char*` would be
    // compared by address.
    const std::string_view name(column.name);
    return name == kTotals || name == kFaces;
}

}  // namespace

// Walks kFirstColumns alone, since a new file gets the later columns from addedRollColumns(). A
// column put into the first list instead would be missing from the files that already exist.
std::string createRollsTable() {
    std::string sql = "CREATE TABLE rolls (";
    const char* separator = "";
    for (const Column& column : kFirstColumns) {
        sql += separator;
        sql += "  ";
        sql += column.name;
        sql += ' ';
        sql += column.declaration;
        // Empty for the first column only, so that the commas stand between columns and none comes
        // before the closing bracket.
        separator = ",";
    }
    return sql + ");";
}

// Version 4 gives one statement, "ALTER TABLE rolls ADD COLUMN faces BLOB;", version 5 gives two,
// and a version that added no column an empty string. The added columns all allow NULL, which is
// what rows already in the table hold in them; SQLite refuses to add a NOT NULL column without a
// default.
std::string addedRollColumns(int version) {
    std::string sql;
    for (const AddedColumn& added : kAddedColumns) {
        if (added.version != version) continue;
        sql += "ALTER TABLE rolls ADD COLUMN " + std::string(added.column.name) + ' ' +
               added.column.declaration + ';';
    }
    return sql;
}

std::string insertRollSql() {
    std::string names;
    std::string values;
    forEachColumn([&](const Column& column) {
        // Leaves out the id. The other 16 first columns and the 3 added ones give 19 names and 19
        // question marks.
        if (!column.bind) return;
        names += (names.empty() ? "" : ", ") + std::string(column.name);
        values += values.empty() ? "?" : ", ?";
    });
    return "INSERT INTO rolls (" + names + ") VALUES (" + values + ")";
}

void bindRoll(Statement& insert, const RollRecord& record) {
    int parameter = 0;
    forEachColumn([&](const Column& column) {
        // The counter moves only for a column that is bound, in step with the question marks: time
        // is parameter 1, source 2 and faces 17.
        if (column.bind) column.bind(insert, ++parameter, record);
    });
}

std::string selectRollsSql(bool withTotals) {
    std::string names;
    forEachColumn([&](const Column& column) {
        if (!withTotals && isDetail(column)) return;
        names += (names.empty() ? "" : ", ") + std::string(column.name);
    });
    return "SELECT " + names + " FROM rolls";
}

// `row` must stand on a row that step() has just reached. Fields whose columns were left out keep
// the defaults of a new RollRecord.
RollRecord readRoll(const Statement& row, bool withTotals) {
    RollRecord record;
    int index = 0;
    forEachColumn([&](const Column& column) {
        // The same test as in selectRollsSql(), made before the index moves. In a whole row
        // successes is at 12; without the totals it is at 11, and a skipped column that still
        // counted would shift every field after it.
        if (!withTotals && isDetail(column)) return;
        column.read(row, index++, record);
    });
    return record;
}

}  // namespace history
