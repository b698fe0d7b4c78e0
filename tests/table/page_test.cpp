// The page the table serves: the same page at "/" and at a room's address,
// its files with their types, every one with the headers that keep it to
// this server, and nothing served outside the page's own files.
#include <gtest/gtest.h>

#include <string>

#include "table/table_fixture.h"

namespace table_test {
namespace {

using PageTest = TableTest;

struct Served {
    const char* path;
    const char* contentType;
};

TEST_F(PageTest, ThePageAndItsFilesComeWithTheirTypesAndTheSameHeaders) {
    const std::string host = "127.0.0.1:" + std::to_string(port());
    const std::string policy =
        "default-src 'none'; script-src 'self'; style-src 'self'; img-src 'self'; "
        "connect-src 'self' ws://" +
        host + " wss://" + host + "; frame-ancestors 'none'";
    const Served cases[] = {
        {.path = "/", .contentType = "text/html; charset=utf-8"},
        {.path = "/r/ABCDEFGHJK", .contentType = "text/html; charset=utf-8"},
        {.path = "/table.js", .contentType = "text/javascript; charset=utf-8"},
        {.path = "/check.js", .contentType = "text/javascript; charset=utf-8"},
        {.path = "/table.css", .contentType = "text/css; charset=utf-8"},
    };
    for (const Served& served : cases) {
        SCOPED_TRACE(served.path);
        const HttpReply reply = httpRequest(port(), http::verb::get, served.path);
        EXPECT_EQ(reply.status, 200);
        EXPECT_FALSE(reply.body.empty());
        EXPECT_EQ(reply.headers.at("Content-Type"), served.contentType);
        EXPECT_EQ(reply.headers.at("Content-Security-Policy"), policy);
        EXPECT_EQ(reply.headers.at("Referrer-Policy"), "no-referrer");
        EXPECT_EQ(reply.headers.at("X-Content-Type-Options"), "nosniff");
    }
    EXPECT_EQ(httpRequest(port(), http::verb::get, "/").body,
              httpRequest(port(), http::verb::get, "/r/ABCDEFGHJK?x=1").body);
    // The page's own references are all served.
    const std::string page = httpRequest(port(), http::verb::get, "/").body;
    for (const char* file : {"/table.js", "/table.css"}) {
        EXPECT_NE(page.find(std::string("\"") + file + "\""), std::string::npos) << file;
    }
}

TEST_F(PageTest, NoPathReachesAnythingButThePagesFiles) {
    const char* paths[] = {
        "/../../../../etc/passwd",
        "/r/../../../../etc/passwd",
        "/r/%2e%2e/%2e%2e/etc/passwd",
        "/%2e%2e/%2e%2e/etc/passwd",
        "/table.js/../../../etc/passwd",
        "//etc/passwd",
        "/r/ABCDEFGHJK/../../etc/passwd",
        "/r/ABC/def",
        "/r/",
        "/r/A.B",
        "/index.html",
        "/web/table.js",
        "/table/web/index.html",
        "/CMakeLists.txt",
        "/TABLE.JS",
        "/table.js%00.html",
        "/api/rooms/ABCDEFGHJK",
    };
    for (const char* path : paths) {
        SCOPED_TRACE(path);
        const HttpReply reply = httpRequest(port(), http::verb::get, path);
        EXPECT_EQ(reply.status, 404);
        EXPECT_EQ(reply.headers.at("Content-Type"), "application/json");
        EXPECT_EQ(reply.json().value("error", ""), "not-found");
    }
    // Only GET reads the page.
    EXPECT_EQ(httpRequest(port(), http::verb::post, "/", "{}").status, 404);
    EXPECT_EQ(httpRequest(port(), http::verb::delete_, "/table.js").status, 404);
}

TEST_F(PageTest, AHostHeaderThatIsNoHostNameNeverReachesThePolicy) {
    // The name before the port is allowed; what follows would add a source
    // to the policy if it were copied into it.
    const HttpReply reply = httpRequest(port(), http::verb::get, "/", {},
                                        {{"Host", "127.0.0.1:1 https://elsewhere.example"}});
    EXPECT_EQ(reply.status, 400);
    EXPECT_EQ(reply.headers.count("Content-Security-Policy"), 0U);
    EXPECT_EQ(httpRequest(port(), http::verb::get, "/", {}, {{"Host", "elsewhere.example"}}).status,
              403);
    EXPECT_EQ(httpRequest(port(), http::verb::get, "/", {}, {{"Host", "localhost"}}).status, 200);
}

}  // namespace
}  // namespace table_test
