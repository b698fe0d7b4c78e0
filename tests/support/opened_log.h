// The roll log as a program opens it, in one object for tests: the log's
// database file at `path` and the log over it.
#pragma once

#include <string>

#include "history/log_database.h"
#include "history/roll_log.h"
#include "storage/database.h"

namespace testing_support {

// The file, made before the log that uses it.
struct LogDatabase {
    storage::Database file;
};

class OpenedLog : private LogDatabase, public history::RollLog {
  public:
    explicit OpenedLog(const std::string& path, history::RollLogLimits limits = {},
                       storage::DatabaseLimits fileLimits = {})
        : LogDatabase{storage::Database(path, history::logFormat(), fileLimits)},
          history::RollLog(file, limits) {}
};

}  // namespace testing_support
