// A Redis of a test's own: redis-server on a free loopback port, keeping
// nothing on disk (--save "" --appendonly no, its folder a temporary one),
// started and killed by its PID, and started again on the same port, as
// a Redis that crashed and came back is to the servers that use it.
#pragma once

#include <fcntl.h>
#include <netinet/in.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "loopback_port.h"
#include "support/temp_folder.h"

namespace table_postgres_test {

class RedisServer {
  public:
    RedisServer() {
        if (!std::filesystem::exists(KORVESSAN_REDIS_SERVER)) {
            m_failure = "no redis-server at " KORVESSAN_REDIS_SERVER;
            return;
        }
        start();
    }
    ~RedisServer() { kill(); }
    RedisServer(const RedisServer&) = delete;
    RedisServer& operator=(const RedisServer&) = delete;

    bool running() const { return m_pid > 0; }
    // Why it is not running.
    const std::string& failure() const { return m_failure; }
    std::uint16_t port() const { return m_port; }
    std::string uri() const { return "redis://127.0.0.1:" + std::to_string(m_port); }

    // Starts it (again, on the same port once it has one) and waits until it
    // answers PING.
    void start() {
        if (m_pid > 0) return;
        for (int attempt = 0; attempt < 3 && m_pid <= 0; ++attempt) {
            if (m_port == 0 || attempt > 0) m_port = freeLoopbackPort();
            m_pid = spawn();
            if (!waitUntilReady()) m_pid = -1;
        }
        if (m_pid <= 0) {
            m_failure = "redis-server did not start: " +
                        testing_support::TempFolder::readFile(m_folder.file("redis.log"));
        }
    }
    // SIGKILL by default: Redis gone at once, its subscribers' connections
    // cut. Waits for the exit.
    void kill(int signal = SIGKILL) {
        if (m_pid <= 0) return;
        ::kill(m_pid, signal);
        ::waitpid(m_pid, nullptr, 0);
        m_pid = -1;
    }

  private:
    pid_t spawn() const {
        std::vector<std::string> args{KORVESSAN_REDIS_SERVER, "--port", std::to_string(m_port),
                                      "--bind", "127.0.0.1", "--save", "", "--appendonly", "no",
                                      "--dir", m_folder.path(), "--daemonize", "no"};
        std::vector<char*> argv;
        for (std::string& arg : args) argv.push_back(arg.data());
        argv.push_back(nullptr);
        const int out = ::open(m_folder.file("redis.log").c_str(),
                               O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
        const pid_t pid = ::fork();
        if (pid == 0) {
            ::dup2(out, STDOUT_FILENO);
            ::dup2(out, STDERR_FILENO);
            // A test program that is killed takes its Redis with it.
            ::prctl(PR_SET_PDEATHSIG, SIGKILL);
            ::execv(argv[0], argv.data());
            ::_exit(127);
        }
        ::close(out);
        return pid;
    }

    bool answersPing() const {
        const int sock = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        address.sin_port = htons(m_port);
        bool pong = false;
        if (::connect(sock, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0) {
            const char ping[] = "PING\r\n";
            char answer[16] = {};
            pong = ::write(sock, ping, sizeof ping - 1) == static_cast<ssize_t>(sizeof ping - 1) &&
                   ::read(sock, answer, sizeof answer - 1) > 0 &&
                   std::strncmp(answer, "+PONG", 5) == 0;
        }
        ::close(sock);
        return pong;
    }

    // Ten seconds at most; a server that never answered is killed and
    // reaped.
    bool waitUntilReady() {
        if (m_pid <= 0) return false;
        for (int i = 0; i < 200; ++i) {
            int status = 0;
            if (::waitpid(m_pid, &status, WNOHANG) == m_pid) return false;
            if (answersPing()) return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
        ::kill(m_pid, SIGKILL);
        ::waitpid(m_pid, nullptr, 0);
        return false;
    }

    testing_support::TempFolder m_folder;
    std::uint16_t m_port = 0;
    pid_t m_pid = -1;
    std::string m_failure;
};

}  // namespace table_postgres_test
