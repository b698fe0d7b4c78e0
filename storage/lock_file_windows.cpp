// The lock file on Windows: LockFileEx() on its first byte, which another
// handle to the same file conflicts with, in this process too.
#include <windows.h>

#include <system_error>

#include "storage/lock_file.h"

namespace storage {

namespace {

HANDLE handleOf(std::intptr_t handle) { return reinterpret_cast<HANDLE>(handle); }

}  // namespace

LockFile::LockFile(const std::string& path) {
    const DWORD sharing = FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE;
    HANDLE file = CreateFileA(path.c_str(), GENERIC_READ | GENERIC_WRITE, sharing, nullptr,
                              OPEN_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    // A lock file made earlier in a folder that is read-only now can still
    // be locked.
    if (file == INVALID_HANDLE_VALUE) {
        file = CreateFileA(path.c_str(), GENERIC_READ, sharing, nullptr, OPEN_EXISTING,
                           FILE_ATTRIBUTE_NORMAL, nullptr);
    }
    if (file == INVALID_HANDLE_VALUE) {
        m_error = std::system_category().message(static_cast<int>(GetLastError()));
        return;
    }
    m_handle = reinterpret_cast<std::intptr_t>(file);
}

LockFile::~LockFile() {
    if (!opened()) return;
    // Windows ends the locks of a closed handle in its own time: at once
    // here, so that the next program need not wait for it.
    if (m_locked) {
        OVERLAPPED start{};
        UnlockFileEx(handleOf(m_handle), 0, 1, 0, &start);
    }
    CloseHandle(handleOf(m_handle));
}

bool LockFile::tryLock(Kind kind) {
    OVERLAPPED start{};
    const DWORD flags =
        LOCKFILE_FAIL_IMMEDIATELY | (kind == Kind::Exclusive ? LOCKFILE_EXCLUSIVE_LOCK : 0);
    if (LockFileEx(handleOf(m_handle), flags, 0, 1, 0, &start)) {
        m_locked = true;
        return true;
    }
    const DWORD error = GetLastError();
    if (error == ERROR_LOCK_VIOLATION || error == ERROR_IO_PENDING) return false;
    throw std::system_error(static_cast<int>(error), std::system_category());
}

}  // namespace storage
