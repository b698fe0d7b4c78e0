// A PostgreSQL cluster of a test's own: made by initdb in a temporary
// folder, its server on a free loopback port (and its socket in that
// folder), stopped by its PID. PostgreSQL refuses to run as root, as CI
// runs the tests: there it runs as the user "postgres" (or "nobody"),
// whose the folder is made.
#pragma once

#include <fcntl.h>
#include <grp.h>
#include <netinet/in.h>
#include <pwd.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "support/temp_folder.h"
#include "table/store.h"
#include "table_postgres/pq.h"

namespace table_postgres_test {

class PostgresCluster {
  public:
    PostgresCluster() {
        if (!std::filesystem::exists(std::string(KORVESSAN_POSTGRES_BIN) + "/initdb")) {
            m_failure = "no initdb in " KORVESSAN_POSTGRES_BIN;
            return;
        }
        if (::geteuid() == 0) chooseUser();
        if (m_uid != 0) {
            std::error_code ignored;
            std::filesystem::permissions(m_folder.path(), std::filesystem::perms::owner_all,
                                         std::filesystem::perm_options::replace, ignored);
            if (::chown(m_folder.path().c_str(), m_uid, m_gid) != 0) {
                m_failure = "cannot give the cluster's folder to its user";
                return;
            }
        }
        if (runToEnd({bin("initdb"), "-D", dataFolder(), "--auth=trust", "--username=korvessan",
                      "--encoding=UTF8", "--locale=C", "--no-sync", "--no-instructions"},
                     m_folder.file("initdb.log")) != 0) {
            m_failure = "initdb failed: " + testing_support::TempFolder::readFile(
                                                m_folder.file("initdb.log"));
            return;
        }
        start();
    }
    ~PostgresCluster() {
        if (m_pid > 0) stop();
    }
    PostgresCluster(const PostgresCluster&) = delete;
    PostgresCluster& operator=(const PostgresCluster&) = delete;

    bool running() const { return m_pid > 0; }
    // Why it is not running.
    const std::string& failure() const { return m_failure; }
    std::uint16_t port() const { return m_port; }

    // A new, empty database, and its URI.
    std::string newDatabase() {
        const std::string name = "test_" + std::to_string(++m_databases);
        table_postgres::Connection admin(uri("postgres"));
        admin.execute("CREATE DATABASE " + name);
        return uri(name);
    }
    std::string uri(const std::string& database) const {
        return "postgresql://korvessan@127.0.0.1:" + std::to_string(m_port) + "/" + database;
    }

    // Starts the server again on the same data and port, and waits until
    // it takes connections.
    void start() {
        for (int attempt = 0; attempt < 3 && m_pid <= 0; ++attempt) {
            if (m_port == 0 || attempt > 0) m_port = freePort();
            m_pid = spawn({bin("postgres"), "-D", dataFolder(), "-k", m_folder.path(), "-h",
                           "127.0.0.1", "-p", std::to_string(m_port), "-c", "fsync=off", "-c",
                           "max_connections=40"},
                          m_folder.file("postgres.log"));
            if (!waitUntilReady()) m_pid = -1;
        }
        if (m_pid <= 0) {
            m_failure = "postgres did not start: " + testing_support::TempFolder::readFile(
                                                         m_folder.file("postgres.log"));
        }
    }
    // SIGINT: PostgreSQL's fast shutdown, its clients cut off. Waits for
    // the exit.
    void stop(int signal = SIGINT) {
        if (m_pid <= 0) return;
        ::kill(m_pid, signal);
        ::waitpid(m_pid, nullptr, 0);
        m_pid = -1;
    }
    // A crash: `pg_ctl stop -m immediate`, every process of the cluster
    // quits at once, with no checkpoint and the transactions under way
    // cut off; start() then recovers from the write-ahead log. False when
    // pg_ctl failed (and the server was killed instead).
    bool crash() {
        if (m_pid <= 0) return false;
        const bool stopped = runToEnd({bin("pg_ctl"), "stop", "-D", dataFolder(), "-m",
                                       "immediate", "-w", "-t", "60"},
                                      m_folder.file("pg_ctl.log")) == 0;
        if (!stopped) ::kill(m_pid, SIGKILL);
        ::waitpid(m_pid, nullptr, 0);
        m_pid = -1;
        return stopped;
    }

  private:
    static std::string bin(const char* name) {
        return std::string(KORVESSAN_POSTGRES_BIN) + "/" + name;
    }
    std::string dataFolder() const { return m_folder.file("data"); }

    void chooseUser() {
        for (const char* name : {"postgres", "nobody"}) {
            if (const passwd* user = ::getpwnam(name); user != nullptr && user->pw_uid != 0) {
                m_uid = user->pw_uid;
                m_gid = user->pw_gid;
                return;
            }
        }
    }

    // Loopback port nobody listens on now.
    static std::uint16_t freePort() {
        const int sock = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t size = sizeof address;
        ::bind(sock, reinterpret_cast<sockaddr*>(&address), size);
        ::getsockname(sock, reinterpret_cast<sockaddr*>(&address), &size);
        ::close(sock);
        return ntohs(address.sin_port);
    }

    pid_t spawn(std::vector<std::string> args, const std::string& output) const {
        std::vector<char*> argv;
        for (std::string& arg : args) argv.push_back(arg.data());
        argv.push_back(nullptr);
        const int out = ::open(output.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
        const pid_t pid = ::fork();
        if (pid == 0) {
            ::dup2(out, STDOUT_FILENO);
            ::dup2(out, STDERR_FILENO);
            if (m_uid != 0 && (::setgroups(0, nullptr) != 0 || ::setgid(m_gid) != 0 ||
                               ::setuid(m_uid) != 0)) {
                ::_exit(126);
            }
            // A test program that is killed takes its cluster with it (a
            // fast shutdown). Asked for after setuid, which clears it.
            ::prctl(PR_SET_PDEATHSIG, SIGINT);
            ::execv(argv[0], argv.data());
            ::_exit(127);
        }
        ::close(out);
        return pid;
    }

    int runToEnd(std::vector<std::string> args, const std::string& output) const {
        const pid_t pid = spawn(std::move(args), output);
        int status = 0;
        if (::waitpid(pid, &status, 0) != pid || !WIFEXITED(status)) return -1;
        return WEXITSTATUS(status);
    }

    // A minute at most: the cluster's first start on a busy machine. A
    // server that never took connections is stopped and reaped.
    bool waitUntilReady() {
        if (m_pid <= 0) return false;
        for (int i = 0; i < 600; ++i) {
            int status = 0;
            if (::waitpid(m_pid, &status, WNOHANG) == m_pid) return false;
            try {
                table_postgres::Connection probe(uri("postgres"));
                return true;
            } catch (const table::StoreError&) {
                std::this_thread::sleep_for(std::chrono::milliseconds(100));
            }
        }
        ::kill(m_pid, SIGKILL);
        ::waitpid(m_pid, nullptr, 0);
        return false;
    }

    testing_support::TempFolder m_folder;
    uid_t m_uid = 0;
    gid_t m_gid = 0;
    std::uint16_t m_port = 0;
    pid_t m_pid = -1;
    int m_databases = 0;
    std::string m_failure;
};

}  // namespace table_postgres_test
