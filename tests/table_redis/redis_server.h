// A redis-server of a test's own: on a free loopback port, keeping
// nothing on disk (no snapshot, no append-only file, its folder a
// temporary one), started in the foreground and stopped by its PID
// (SIGTERM, or SIGKILL to kill it), and started again on the same port.
// It goes with the test program should that be killed. Beside it, the
// little of Redis's protocol a test needs to talk to it on its own.
#pragma once

#include <fcntl.h>
#include <netinet/in.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/socket.h>
#include <sys/time.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "support/temp_folder.h"

namespace table_redis_test {

// --- Redis's protocol (RESP2), as far as the tests need it.

inline std::string encodeCommand(const std::vector<std::string>& arguments) {
    std::string out = "*" + std::to_string(arguments.size()) + "\r\n";
    for (const std::string& argument : arguments) {
        out += "$" + std::to_string(argument.size()) + "\r\n" + argument + "\r\n";
    }
    return out;
}

// The length of the whole reply (or command) at the start of `text`, or
// nothing while it is incomplete or not the protocol.
inline std::optional<std::size_t> wholeReply(std::string_view text) {
    const std::size_t line = text.find("\r\n");
    if (text.empty() || line == std::string_view::npos) return std::nullopt;
    const char kind = text[0];
    if (kind == '+' || kind == '-' || kind == ':') return line + 2;
    const std::string_view count = text.substr(1, line - 1);
    const long n = std::strtol(std::string(count).c_str(), nullptr, 10);
    if (kind == '$') {
        if (n < 0) return line + 2;
        const std::size_t end = line + 2 + static_cast<std::size_t>(n) + 2;
        if (text.size() < end) return std::nullopt;
        return end;
    }
    if (kind != '*') return std::nullopt;
    std::size_t at = line + 2;
    for (long i = 0; i < n; ++i) {
        const std::optional<std::size_t> element = wholeReply(text.substr(at));
        if (!element) return std::nullopt;
        at += *element;
    }
    return at;
}

// A command's arguments (an array of bulk strings), as a fake Redis reads
// them.
inline std::vector<std::string> decodeCommand(std::string_view text) {
    std::vector<std::string> arguments;
    std::size_t line = text.find("\r\n");
    if (text.empty() || text[0] != '*' || line == std::string_view::npos) return arguments;
    const long n = std::strtol(std::string(text.substr(1, line - 1)).c_str(), nullptr, 10);
    std::size_t at = line + 2;
    for (long i = 0; i < n; ++i) {
        line = text.find("\r\n", at);
        if (line == std::string_view::npos || text[at] != '$') return {};
        const std::size_t size = std::strtoul(std::string(text.substr(at + 1, line - at - 1)).c_str(),
                                              nullptr, 10);
        arguments.emplace_back(text.substr(line + 2, size));
        at = line + 2 + size + 2;
    }
    return arguments;
}

// A connection to a loopback port, with a timeout on each read; -1 when
// nothing listens there.
inline int connectLoopback(std::uint16_t port) {
    const int sock = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    address.sin_port = htons(port);
    if (::connect(sock, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) {
        ::close(sock);
        return -1;
    }
    timeval timeout{.tv_sec = 5, .tv_usec = 0};
    ::setsockopt(sock, SOL_SOCKET, SO_RCVTIMEO, &timeout, sizeof timeout);
    return sock;
}

inline bool sendAll(int sock, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t sent = ::send(sock, bytes.data(), bytes.size(), MSG_NOSIGNAL);
        if (sent <= 0) return false;
        bytes.remove_prefix(static_cast<std::size_t>(sent));
    }
    return true;
}

// A socket listening on a free loopback port, which `port` is set to;
// -1 when there is none.
inline int listenLoopback(std::uint16_t& port) {
    const int sock = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t size = sizeof address;
    if (sock < 0 || ::bind(sock, reinterpret_cast<sockaddr*>(&address), size) != 0 ||
        ::listen(sock, 16) != 0 ||
        ::getsockname(sock, reinterpret_cast<sockaddr*>(&address), &size) != 0) {
        if (sock >= 0) ::close(sock);
        return -1;
    }
    port = ntohs(address.sin_port);
    return sock;
}

// Loopback port nobody listens on now.
inline std::uint16_t freeLoopbackPort() {
    std::uint16_t port = 0;
    if (const int sock = listenLoopback(port); sock >= 0) ::close(sock);
    return port;
}

class RedisServer {
  public:
    // redis-server where Debian (or a local build) puts it, or empty.
    static std::string program() {
        for (const char* candidate : {"/usr/bin/redis-server", "/usr/local/bin/redis-server",
                                      "/usr/sbin/redis-server"}) {
            if (::access(candidate, X_OK) == 0) return candidate;
        }
        return {};
    }
    // Why the tests that need a Redis are skipped, or empty when they can
    // run: for GTEST_SKIP().
    static std::string missing() {
        if (!program().empty()) return {};
        return "redis-server is not installed (Debian's package redis-server): the tests that "
               "need a Redis are skipped";
    }

    // With `password`, Redis asks for it (requirepass).
    explicit RedisServer(std::string password = {})
        : m_program(program()), m_password(std::move(password)) {
        if (m_program.empty()) {
            m_failure = missing();
            return;
        }
        start();
    }
    ~RedisServer() { stop(); }
    RedisServer(const RedisServer&) = delete;
    RedisServer& operator=(const RedisServer&) = delete;

    bool running() const { return m_pid > 0; }
    // Why it is not running.
    const std::string& failure() const { return m_failure; }
    std::uint16_t port() const { return m_port; }
    // redis://127.0.0.1:PORT, with `login` ("[user]:password@") in it.
    std::string uri(const std::string& login = {}) const {
        return "redis://" + login + "127.0.0.1:" + std::to_string(m_port);
    }

    // Starts it (again, on the same port) and waits until it answers.
    void start() {
        if (m_pid > 0 || m_program.empty()) return;
        m_failure.clear();
        // Another program may take the first free port in the meantime;
        // a restart keeps its port.
        const int attempts = m_port == 0 ? 3 : 1;
        for (int attempt = 0; attempt < attempts && m_pid <= 0; ++attempt) {
            if (attempts > 1) m_port = freeLoopbackPort();
            m_pid = spawn();
            if (!waitUntilReady()) m_pid = -1;
        }
        if (m_pid <= 0) {
            m_failure = "redis-server did not start on port " + std::to_string(m_port) + ": " +
                        testing_support::TempFolder::readFile(m_folder.file("redis.log"));
        }
    }
    // Stops it with `signal` and waits for its end.
    void stop(int signal = SIGTERM) {
        if (m_pid <= 0) return;
        ::kill(m_pid, signal);
        ::waitpid(m_pid, nullptr, 0);
        m_pid = -1;
    }
    void kill() { stop(SIGKILL); }

    // One command on a connection of its own (logged in when Redis asks
    // for a password); its reply as Redis wrote it, or empty.
    std::string command(const std::vector<std::string>& arguments) const {
        const int sock = connectLoopback(m_port);
        if (sock < 0) return {};
        std::string request;
        int replies = 1;
        if (!m_password.empty()) {
            request = encodeCommand({"AUTH", m_password});
            ++replies;
        }
        request += encodeCommand(arguments);
        std::string reply;
        if (sendAll(sock, request)) reply = readReplies(sock, replies);
        ::close(sock);
        if (replies == 2) {
            const std::optional<std::size_t> login = wholeReply(reply);
            reply = login ? reply.substr(*login) : std::string{};
        }
        return reply;
    }

  private:
    pid_t spawn() const {
        std::vector<std::string> args{m_program, "--port", std::to_string(m_port), "--bind",
                                      "127.0.0.1", "--save", "", "--appendonly", "no", "--dir",
                                      m_folder.path(), "--daemonize", "no"};
        if (!m_password.empty()) {
            args.emplace_back("--requirepass");
            args.push_back(m_password);
        }
        std::vector<char*> argv;
        argv.reserve(args.size() + 1);
        for (std::string& arg : args) argv.push_back(arg.data());
        argv.push_back(nullptr);
        const std::string log = m_folder.file("redis.log");
        const int out = ::open(log.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
        const pid_t parent = ::getpid();
        const pid_t pid = ::fork();
        if (pid == 0) {
            ::dup2(out, STDOUT_FILENO);
            ::dup2(out, STDERR_FILENO);
            // A test program that is killed takes its Redis with it; it
            // keeps nothing, so nothing is lost by a kill. (The signal
            // comes when the thread that started it ends: the tests start
            // it from their own.) A parent gone already is not waited for.
            ::prctl(PR_SET_PDEATHSIG, SIGKILL);
            if (::getppid() != parent) ::_exit(1);
            ::execv(argv[0], argv.data());
            ::_exit(127);
        }
        ::close(out);
        return pid;
    }

    // Ten seconds at most: a busy machine's start. A server that never
    // answered is killed and reaped.
    bool waitUntilReady() const {
        if (m_pid <= 0) return false;
        for (int i = 0; i < 500; ++i) {
            int status = 0;
            if (::waitpid(m_pid, &status, WNOHANG) == m_pid) return false;
            if (const int sock = connectLoopback(m_port); sock >= 0) {
                std::string reply;
                if (sendAll(sock, encodeCommand({"PING"}))) reply = readReplies(sock, 1);
                ::close(sock);
                // PONG, or NOAUTH when it asks for a password: it answers.
                if (!reply.empty() && (reply[0] == '+' || reply[0] == '-')) return true;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
        ::kill(m_pid, SIGKILL);
        ::waitpid(m_pid, nullptr, 0);
        return false;
    }

    // Reads until `count` whole replies have come (or the read times out).
    static std::string readReplies(int sock, int count) {
        std::string reply;
        char buffer[65536];
        for (;;) {
            std::size_t at = 0;
            int whole = 0;
            while (whole < count) {
                const std::optional<std::size_t> size = wholeReply(std::string_view(reply).substr(at));
                if (!size) break;
                at += *size;
                ++whole;
            }
            if (whole == count) return reply;
            const ssize_t got = ::recv(sock, buffer, sizeof buffer, 0);
            if (got <= 0) return {};
            reply.append(buffer, static_cast<std::size_t>(got));
        }
    }

    testing_support::TempFolder m_folder;
    std::string m_program;
    std::string m_password;
    std::uint16_t m_port = 0;
    pid_t m_pid = -1;
    std::string m_failure;
};

}  // namespace table_redis_test
