// The launcher's seams on POSIX systems: a registry export file instead of
// a registry, and a detached start without a shell.
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>

#include "base/environment.h"
#include "launcher/platform_launcher.h"
#include "launcher/registry_file.h"

namespace launcher {

namespace {

// stat follows links. The access test alone would not do, because a folder can have the execute
// bit too.
bool isExecutableFile(const std::string& path) {
    struct stat info {};
    return ::stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode) &&
           ::access(path.c_str(), X_OK) == 0;
}

class PosixStarter final : public ProgramStarter {
  public:
    bool fileExists(const std::string& path) override {
        // A name starting with "." is what this platform calls hidden.
        std::string::size_type slash = path.rfind('/');
        std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
        // A path that ends in a slash has no name and is refused.
        if (name.empty() || name.front() == '.') return false;
        struct stat info {};
        return ::stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode);
    }

    bool start(const std::string& path) override {
        if (path.empty()) return false;
        // Run the path itself, never through a shell. A double fork leaves
        // the tool to init, so nothing here waits for it or reaps it; a
        // close-on-exec pipe reports whether exec succeeded.
        int pipeFds[2];
        if (::pipe2(pipeFds, O_CLOEXEC) != 0) return false;
        pid_t child = ::fork();
        if (child < 0) {
            ::close(pipeFds[0]);
            ::close(pipeFds[1]);
            return false;
        }
        if (child == 0) {
            ::close(pipeFds[0]);
            ::setsid();
            pid_t grandchild = ::fork();
            // The child leaves at once, which orphans the grandchild. If the second fork failed,
            // nothing is written to the pipe, so only the exit status 1 tells the parent. _exit
            // keeps the copied process from running the program's exit handlers.
            if (grandchild != 0) ::_exit(grandchild < 0 ? 1 : 0);
            char* const argv[] = {const_cast<char*>(path.c_str()), nullptr};
            ::execv(path.c_str(), argv);
            int error = errno;
            ssize_t ignored = ::write(pipeFds[1], &error, sizeof error);
            (void)ignored;
            ::_exit(127);
        }
        ::close(pipeFds[1]);
        int status = 0;
        // Reaps the child, which would otherwise stay as a zombie; a signal only restarts the
        // wait.
        while (::waitpid(child, &status, 0) < 0 && errno == EINTR) {
        }
        int execError = 0;
        ssize_t n = 0;
        // Waits until the grandchild has run exec or given up. Success closes the last write end,
        // so n is 0; failure sends errno, so n is sizeof(int). The parent's own write end must be
        // closed by now, or the end of file would never come.
        do {
            n = ::read(pipeFds[0], &execError, sizeof execError);
        } while (n < 0 && errno == EINTR);
        ::close(pipeFds[0]);
        bool forked = WIFEXITED(status) && WEXITSTATUS(status) == 0;
        return forked && n == 0;
    }

    std::string fallbackTool() override {
        std::string setting = base::environmentVariable(kFallbackEnv);
        if (setting == "off" || setting == "0") return {};
        std::string pathList = base::environmentVariable("PATH");
        // Names outrank folders: hardinfo2 in the last folder is taken before hardinfo in the
        // first.
        for (const std::string& name : fallbackToolNames()) {
            std::string::size_type start = 0;
            // For "/usr/bin:/bin" (13 characters) start goes 0, 9, 14, and the loop ends.
            while (start <= pathList.size()) {
                std::string::size_type end = pathList.find(':', start);
                if (end == std::string::npos) end = pathList.size();
                std::string folder = pathList.substr(start, end - start);
                // An empty entry in PATH means the current folder to a shell; here it is passed
                // over.
                if (!folder.empty()) {
                    std::string candidate = folder;
                    candidate.append("/").append(name);
                    if (isExecutableFile(candidate)) return candidate;
                }
                start = end + 1;
            }
        }
        return {};
    }
};

}  // namespace

std::unique_ptr<Registry> makePlatformRegistry() {
    std::string path = base::environmentVariable(kRegistryFileEnv);
    return std::make_unique<RegistryFile>(path.empty() ? kDefaultRegistryFile : path);
}

std::unique_ptr<ProgramStarter> makePlatformStarter() { return std::make_unique<PosixStarter>(); }

}  // namespace launcher
