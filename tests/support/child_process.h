// A real program started as a process of its own (POSIX only), for tests of
// what several programs do to one file at once, and of a program that may
// not write where it runs. Its standard output and error go to files, read
// once it has ended.
#pragma once

#include <fcntl.h>
#include <linux/capability.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "support/temp_folder.h"

extern char** environ;

namespace testing_support {

struct ChildSetup {
    std::string program;
    std::vector<std::string> args;  // without the program's name
    // NAME=value, replacing the variable of that name in this process's
    // environment.
    std::vector<std::string> environment;
    // Where standard output and error go: `outputs`.out and `outputs`.err.
    std::string outputs;
    // Keeps file permissions binding, also for root: the program runs
    // without CAP_DAC_OVERRIDE and CAP_DAC_READ_SEARCH, as every other
    // user does (CI runs the tests as root, whom chmod does not stop).
    // Where they cannot be given up, the program runs with them: a test
    // checks its premise with a program of its own (/bin/sh).
    bool boundByPermissions = false;
    // When given, the program waits for the gate to open before it starts.
    const class StartGate* gate = nullptr;
};

// Holds programs back until open() lets them all start at the same moment,
// so that they race as closely as they can.
class StartGate {
  public:
    StartGate() { ::pipe2(m_pipe, O_CLOEXEC); }
    ~StartGate() {
        open();
        ::close(m_pipe[0]);
    }
    StartGate(const StartGate&) = delete;
    StartGate& operator=(const StartGate&) = delete;

    void open() {
        if (m_pipe[1] < 0) return;
        ::close(m_pipe[1]);
        m_pipe[1] = -1;
    }
    // In a started child: waits until the gate is open (its pipe has no
    // writer left).
    void waitInChild() const {
        ::close(m_pipe[1]);
        char byte = 0;
        while (::read(m_pipe[0], &byte, 1) < 0 && errno == EINTR) {
        }
        ::close(m_pipe[0]);
    }

  private:
    int m_pipe[2] = {-1, -1};
};

class ChildProcess {
  public:
    explicit ChildProcess(const ChildSetup& setup) : m_outputs(setup.outputs) {
        std::vector<std::string> args{setup.program};
        args.insert(args.end(), setup.args.begin(), setup.args.end());
        std::vector<std::string> environment = setup.environment;
        for (char** variable = environ; *variable != nullptr; ++variable) {
            const std::string entry = *variable;
            const std::string name = entry.substr(0, entry.find('=') + 1);
            bool replaced = false;
            for (const std::string& own : setup.environment) {
                replaced = replaced || own.compare(0, name.size(), name) == 0;
            }
            if (!replaced) environment.push_back(entry);
        }
        std::vector<char*> argv = pointers(args);
        std::vector<char*> envp = pointers(environment);
        const int out =
            ::open((m_outputs + ".out").c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
        const int err =
            ::open((m_outputs + ".err").c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
        m_pid = ::fork();
        if (m_pid == 0) {
            ::dup2(out, STDOUT_FILENO);
            ::dup2(err, STDERR_FILENO);
            if (setup.gate != nullptr) setup.gate->waitInChild();
            if (setup.boundByPermissions && ::geteuid() == 0) {
                // Dropped from the bounding set, they are not given back by
                // the exec below.
                ::prctl(PR_CAPBSET_DROP, CAP_DAC_OVERRIDE, 0, 0, 0);
                ::prctl(PR_CAPBSET_DROP, CAP_DAC_READ_SEARCH, 0, 0, 0);
            }
            ::execve(argv[0], argv.data(), envp.data());
            ::_exit(127);
        }
        ::close(out);
        ::close(err);
    }
    ~ChildProcess() {
        if (m_pid > 0 && !m_waited) wait();
    }
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;

    // The exit status, once the program has ended; -1 when it did not exit.
    int wait() {
        if (!m_waited) {
            int status = 0;
            m_waited = true;
            m_status = ::waitpid(m_pid, &status, 0) == m_pid && WIFEXITED(status)
                           ? WEXITSTATUS(status)
                           : -1;
        }
        return m_status;
    }
    std::string out() const { return TempFolder::readFile(m_outputs + ".out"); }
    std::string err() const { return TempFolder::readFile(m_outputs + ".err"); }

  private:
    static std::vector<char*> pointers(std::vector<std::string>& texts) {
        std::vector<char*> result;
        for (std::string& text : texts) result.push_back(text.data());
        result.push_back(nullptr);
        return result;
    }

    std::string m_outputs;
    pid_t m_pid = -1;
    bool m_waited = false;
    int m_status = -1;
};

}  // namespace testing_support
