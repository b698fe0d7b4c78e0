// bench/table_load as a process of a test's own: its standard output and
// error in one file, read while it runs, so that the test acts on what it
// says (its progress line a second) instead of on time passing; every wait
// bounded, and the program killed when the test ends before it does.
#pragma once

#include <fcntl.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "support/temp_folder.h"

namespace table_postgres_test {

class LoadProgram {
  public:
    LoadProgram(std::vector<std::string> args, std::string output) : m_output(std::move(output)) {
        args.insert(args.begin(), KORVESSAN_TABLE_LOAD_PROGRAM);
        std::vector<char*> argv;
        for (std::string& arg : args) argv.push_back(arg.data());
        argv.push_back(nullptr);
        const int out = ::open(m_output.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
        m_pid = ::fork();
        if (m_pid == 0) {
            ::dup2(out, STDOUT_FILENO);
            ::dup2(out, STDERR_FILENO);
            ::prctl(PR_SET_PDEATHSIG, SIGKILL);
            ::execv(argv[0], argv.data());
            ::_exit(127);
        }
        ::close(out);
    }
    ~LoadProgram() {
        if (m_pid > 0) {
            ::kill(m_pid, SIGKILL);
            ::waitpid(m_pid, nullptr, 0);
        }
    }
    LoadProgram(const LoadProgram&) = delete;
    LoadProgram& operator=(const LoadProgram&) = delete;

    std::string output() const { return testing_support::TempFolder::readFile(m_output); }

    // Until what it has said satisfies `condition`; false when it ended
    // first, or `timeout` passed.
    bool waitFor(const std::function<bool(const std::string&)>& condition,
                 std::chrono::seconds timeout) {
        const auto end = std::chrono::steady_clock::now() + timeout;
        while (std::chrono::steady_clock::now() < end) {
            if (condition(output())) return true;
            if (ended()) return condition(output());
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
        return false;
    }
    // Until its progress says `count` rolls came back to their senders.
    bool waitForAcknowledged(long count, std::chrono::seconds timeout) {
        return waitFor([count](const std::string& said) { return acknowledged(said) >= count; },
                       timeout);
    }

    // Its exit status once it ends; -1 (and killed) when it does not end
    // within `timeout`, or was killed.
    int wait(std::chrono::seconds timeout) {
        const auto end = std::chrono::steady_clock::now() + timeout;
        while (!ended() && std::chrono::steady_clock::now() < end) {
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
        if (!ended()) {
            ::kill(m_pid, SIGKILL);
            ::waitpid(m_pid, nullptr, 0);
            m_pid = -1;
        }
        return m_status;
    }

    // The number after `label` in the last line of `said` that holds it
    // ("acknowledged 120", "storage 3"), or -1.
    static long numberAfter(const std::string& said, const std::string& label) {
        const std::size_t at = said.rfind(label + " ");
        if (at == std::string::npos) return -1;
        return std::strtol(said.c_str() + at + label.size() + 1, nullptr, 10);
    }
    // Its progress's and its summary's ", acknowledged N" (not "never
    // acknowledged N").
    static long acknowledged(const std::string& said) {
        return numberAfter(said, ", acknowledged");
    }

  private:
    bool ended() {
        if (m_pid <= 0) return true;
        int status = 0;
        if (::waitpid(m_pid, &status, WNOHANG) != m_pid) return false;
        m_status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        m_pid = -1;
        return true;
    }

    std::string m_output;
    pid_t m_pid = -1;
    int m_status = -1;
};

}  // namespace table_postgres_test
