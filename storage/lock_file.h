// A lock on a small file beside a database ("history.sqlite3.lock") that
// every program takes: shared while it opens the database, exclusive while it
// sets a damaged one aside, so that no program makes a new database, or
// opens the old one, while another is moving it away. flock() on POSIX systems,
// LockFileEx() on Windows (lock_file_posix.cpp, lock_file_windows.cpp); the
// lock goes with the object, and with the process should it end.
#pragma once

#include <cstdint>
#include <string>

namespace storage {

class LockFile {
  public:
    enum class Kind { Shared, Exclusive };

    // Opens the lock file at `path`, making it when missing; where it can be
    // neither made nor opened, opened() is false and error() says why.
    explicit LockFile(const std::string& path);
    ~LockFile();
    LockFile(const LockFile&) = delete;
    LockFile& operator=(const LockFile&) = delete;

    bool opened() const { return m_handle != kNone; }
    const std::string& error() const { return m_error; }

    // Takes the lock unless another holder stands in its way (false then).
    // Any other failure throws std::system_error.
    bool tryLock(Kind kind);

  private:
    static constexpr std::intptr_t kNone = -1;

    std::intptr_t m_handle = kNone;  // a file descriptor, or a Windows HANDLE
    bool m_locked = false;
    std::string m_error;
};

}  // namespace storage
