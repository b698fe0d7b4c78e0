// The lock file on POSIX systems: flock(), which another open of the same
// file conflicts with, in this process too (two windows of one program each
// have their own log).
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>

#include "storage/lock_file.h"

namespace storage {

LockFile::LockFile(const std::string& path) {
    int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    // A lock file made earlier in a folder that is read-only now can still
    // be locked.
    if (fd < 0) fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        m_error = std::generic_category().message(errno);
        return;
    }
    m_handle = fd;
}

LockFile::~LockFile() {
    // Closing the file ends the lock.
    if (opened()) ::close(static_cast<int>(m_handle));
}

bool LockFile::tryLock(Kind kind) {
    const int operation = (kind == Kind::Shared ? LOCK_SH : LOCK_EX) | LOCK_NB;
    for (;;) {
        if (::flock(static_cast<int>(m_handle), operation) == 0) {
            m_locked = true;
            return true;
        }
        if (errno == EWOULDBLOCK) return false;
        if (errno != EINTR) throw std::system_error(errno, std::generic_category());
    }
}

}  // namespace storage
