// A real korvessan-table started by a test on a free loopback port (it is
// given port 0 and says which it got), stopped by its PID: with SIGTERM, or
// with SIGKILL as a crash would. Its data folder outlives a restart.
#pragma once

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <string>
#include <thread>
#include <vector>

#include "support/temp_folder.h"

namespace table_test {

class TableProcess {
  public:
    // `extra` options come after the test's own, so they win.
    explicit TableProcess(std::string program, std::string dataFolder,
                          std::vector<std::string> extra = {})
        : m_program(std::move(program)), m_data(std::move(dataFolder)), m_extra(std::move(extra)) {
        start();
    }
    ~TableProcess() {
        if (m_pid > 0) {
            ::kill(m_pid, SIGKILL);
            reap();
        }
    }
    TableProcess(const TableProcess&) = delete;
    TableProcess& operator=(const TableProcess&) = delete;

    std::uint16_t port() const { return m_port; }
    bool running() const { return m_port != 0; }
    // For a signal that does not end it (SIGSTOP), which stop() would wait
    // on for ever.
    pid_t pid() const { return m_pid; }
    std::string errors() const { return testing_support::TempFolder::readFile(m_errFile); }

    // Sends the signal and waits for the exit; the status, or -signal.
    int stop(int signal = SIGTERM) {
        ::kill(m_pid, signal);
        return reap();
    }
    void restart() {
        if (m_pid > 0) stop();
        start();
    }

  private:
    void start() {
        m_errFile = m_data + "/server-" + std::to_string(++m_starts) + ".err";
        std::vector<std::string> args{m_program,     "--listen",
                                      "127.0.0.1:0", "--data",
                                      m_data,        "--threads",
                                      "2",           "--luck-workers",
                                      "1",           "--connections-per-address",
                                      "500",         "--rooms-per-hour",
                                      "1000"};
        args.insert(args.end(), m_extra.begin(), m_extra.end());
        std::vector<char*> argv;
        for (std::string& arg : args) argv.push_back(arg.data());
        argv.push_back(nullptr);
        const int err = ::open(m_errFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
        m_pid = ::fork();
        if (m_pid == 0) {
            ::dup2(err, STDERR_FILENO);
            ::execv(argv[0], argv.data());
            ::_exit(127);
        }
        ::close(err);
        m_port = 0;
        // The server says where it listens once it does.
        const std::string marker = "listening on 127.0.0.1:";
        for (int i = 0; i < 400 && m_port == 0; ++i) {
            const std::string text = errors();
            const std::size_t at = text.find(marker);
            if (at != std::string::npos && text.find(',', at) != std::string::npos) {
                m_port = static_cast<std::uint16_t>(std::stoi(text.substr(at + marker.size())));
                break;
            }
            int status = 0;
            if (::waitpid(m_pid, &status, WNOHANG) == m_pid) {
                m_pid = -1;
                break;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(25));
        }
    }
    int reap() {
        int status = 0;
        const pid_t pid = m_pid;
        m_pid = -1;
        m_port = 0;
        if (::waitpid(pid, &status, 0) != pid) return -1000;
        return WIFEXITED(status) ? WEXITSTATUS(status) : -WTERMSIG(status);
    }

    std::string m_program;
    std::string m_data;
    std::vector<std::string> m_extra;
    std::string m_errFile;
    int m_starts = 0;
    pid_t m_pid = -1;
    std::uint16_t m_port = 0;
};

}  // namespace table_test
