/*
 * Builds each prefixed line whole, then writes and flushes it to standard error under a mutex.
 */
#include "table/event_log.h"

#include <cstdio>
#include <string>

namespace table {

void StderrLog::event(std::string_view line) {
    const std::lock_guard lock(m_mutex);
    std::string text = "korvessan-table: ";
    text += line;
    text += '\n';
    std::fwrite(text.data(), 1, text.size(), stderr);
    std::fflush(stderr);
}

}  // namespace table
