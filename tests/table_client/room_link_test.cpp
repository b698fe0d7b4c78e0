// A room's link as people share it: what is read from it, and every other
// text refused with a sentence that says what is wrong.
#include "table_client/room_link.h"

#include <gtest/gtest.h>

#include "support/row_name.h"

namespace {

using table_client::RoomLink;
using testing_support::PrintTo;

// Feeds link texts to the parsers and holds the result to hand-written parts, or to a piece of the
// refusal's sentence. The table drives parseRoomLink alone: a row with `expected` must parse to
// that link, a row without one must fail. The tests after it also go the other way, from a link to
// its text, host header and origin, so that reading and writing are held to each other. No state
// passes from one test to the next.
struct LinkCase {
    const char* name;
    const char* text;
    std::optional<RoomLink> expected;  // empty: refused
    // Left empty on a refused row, it would match whatever the error says, since find("") gives 0.
    const char* errorHas = "";         // a part of the refusal's sentence
};

class RoomLinkTest : public testing::TestWithParam<LinkCase> {};

TEST_P(RoomLinkTest, ReadsOrRefuses) {
    const LinkCase& c = GetParam();
    const auto parsed = table_client::parseRoomLink(c.text);
    if (c.expected) {
        // An ASSERT, because the next line dereferences `link` and must not be reached after a
        // refusal.
        ASSERT_TRUE(parsed.ok()) << parsed.error;
        EXPECT_EQ(*parsed.link, *c.expected);
    } else {
        ASSERT_FALSE(parsed.ok());
        // Just a part is compared, so the rest of the sentence can be reworded without touching
        // the rows.
        EXPECT_NE(parsed.error.find(c.errorHas), std::string::npos) << parsed.error;
    }
}

// The port rows stand on both sides of the range: 0 and 65536 are refused and 1 is read. A port
// left out means 80, but a colon with nothing after it is an error of its own. The code in
// CodeTooLong has 33 characters, 26 letters and 7 digits.
INSTANTIATE_TEST_SUITE_P(
    Table, RoomLinkTest,
    testing::Values(LinkCase{"Loopback", "http://127.0.0.1:8470/r/ABCDEFGHJK",
                             RoomLink{"127.0.0.1", 8470, "ABCDEFGHJK"}},
                    LinkCase{"NameAndNoPortIs80", "http://table.example.org/r/ABCDEFGHJK",
                             RoomLink{"table.example.org", 80, "ABCDEFGHJK"}},
                    LinkCase{"SchemeAndHostInAnyCase", "HTTP://Table.Example.ORG:8470/r/ABC",
                             RoomLink{"table.example.org", 8470, "ABC"}},
                    LinkCase{"TrailingSlash", "http://h:1/r/ABC/", RoomLink{"h", 1, "ABC"}},
                    LinkCase{"Ipv6", "http://[::1]:8470/r/AB_C-d", RoomLink{"::1", 8470, "AB_C-d"}},
                    LinkCase{"Https", "https://table.example.org/r/ABC", std::nullopt, "https://"},
                    LinkCase{"Wss", "wss://table.example.org/r/ABC", std::nullopt, "not supported"},
                    LinkCase{"OtherScheme", "ftp://h/r/ABC", std::nullopt, "not ftp://"},
                    LinkCase{"NoScheme", "127.0.0.1:8470/r/ABC", std::nullopt,
                             "starts with http://"},
                    LinkCase{"UserInfo", "http://ada:pw@h/r/ABC", std::nullopt, "user name"},
                    LinkCase{"NoHost", "http:///r/ABC", std::nullopt, "no host"},
                    LinkCase{"BadHost", "http://h_x/r/ABC", std::nullopt, "host"},
                    LinkCase{"BadIpv6", "http://[::g]:1/r/ABC", std::nullopt, "IPv6"},
                    LinkCase{"PortZero", "http://h:0/r/ABC", std::nullopt, "1 to 65535"},
                    LinkCase{"PortTooBig", "http://h:65536/r/ABC", std::nullopt, "1 to 65535"},
                    LinkCase{"PortNotNumber", "http://h:80a/r/ABC", std::nullopt, "1 to 65535"},
                    LinkCase{"PortEmpty", "http://h:/r/ABC", std::nullopt, "port is empty"},
                    LinkCase{"NoRoom", "http://h:1/r/", std::nullopt, "no room"},
                    LinkCase{"OtherPath", "http://h:1/rooms/ABC", std::nullopt, "/r/"},
                    LinkCase{"ServerOnly", "http://h:1/", std::nullopt, "/r/"},
                    LinkCase{"CodeWithBar", "http://h:1/r/AB|C", std::nullopt, "room code"},
                    LinkCase{"CodeTooLong", "http://h:1/r/ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456",
                             std::nullopt, "room code"},
                    LinkCase{"DeeperPath", "http://h:1/r/ABC/x", std::nullopt, "room code"},
                    LinkCase{"Query", "http://h:1/r/ABC?x=1", std::nullopt, "query"},
                    LinkCase{"Fragment", "http://h:1/r/ABC#top", std::nullopt, "fragment"}),
    testing_support::RowName{});

// One room has one key wherever its link came from; the headers name the
// server as the server knows itself.
TEST(RoomLinkText, OneSpellingAndTheHeaders) {
    // The two texts differ in the case of scheme and host, in the trailing slash and in whether
    // port 80 is spelled out.
    const auto a = table_client::parseRoomLink("HTTP://Table.Example.org/r/ABC/");
    const auto b = table_client::parseRoomLink("http://table.example.org:80/r/ABC");
    ASSERT_TRUE(a.ok() && b.ok());
    // The port is written even when it is the default 80, which is what makes the two spellings
    // one key.
    EXPECT_EQ(table_client::linkText(*a.link), "http://table.example.org:80/r/ABC");
    EXPECT_EQ(table_client::linkText(*a.link), table_client::linkText(*b.link));
    // The host is held without its brackets; hostHeader and originOf put them back, or the
    // address's colons would run into the port's.
    const RoomLink v6{"::1", 8470, "ABC"};
    EXPECT_EQ(table_client::hostHeader(v6), "[::1]:8470");
    EXPECT_EQ(table_client::originOf(v6), "http://[::1]:8470");
    EXPECT_TRUE(table_client::parseServerLink("http://[::1]:8470/").ok());
    // A server link stops at the host and port, so a room's path is refused here.
    EXPECT_FALSE(table_client::parseServerLink("http://h:1/r/ABC").ok());
    // Typed by hand, without its scheme, a server's address is http's.
    const auto typed = table_client::parseServerLink("Table.Example.org:8470");
    ASSERT_TRUE(typed.ok()) << typed.error;
    // The room code of a server link stays empty.
    EXPECT_EQ(*typed.link, (RoomLink{"table.example.org", 8470, ""}));
    EXPECT_EQ(table_client::parseServerLink("[::1]").link->port, 80);
    // Leaving the scheme out loosens nothing else: a room's path is still refused, and so is
    // another scheme.
    EXPECT_FALSE(table_client::parseServerLink("h:1/r/ABC").ok());
    EXPECT_FALSE(table_client::parseServerLink("ftp://h:1/").ok());
}

// The game master's link, as the page and the Table window give it: the
// room's link and its token after "#gm=", read back into both; any other
// fragment, or a token of the wrong shape, is refused.
TEST(GameMasterLink, WrittenAndReadBack) {
    const RoomLink room{"127.0.0.1", 8470, "ABCDEFGHJK"};
    // The token has 43 characters, all letters, digits, "-" or "_".
    const std::string token = "Gm-token_of_the_room_0123456789abcdefghijkl";
    const std::string text = table_client::gameMasterLinkText(room, token);
    EXPECT_EQ(text, "http://127.0.0.1:8470/r/ABCDEFGHJK#gm=" + token);
    std::string read;
    const auto parsed = table_client::parseGameMasterLink(text, read);
    ASSERT_TRUE(parsed.ok()) << parsed.error;
    EXPECT_EQ(*parsed.link, room);
    EXPECT_EQ(read, token);
    // In order: no fragment, another fragment, a token of 5 characters, a good token with "&x=1"
    // after it, and a good token under https.
    for (const char* refused : {"http://127.0.0.1:8470/r/ABCDEFGHJK",
                                "http://127.0.0.1:8470/r/ABCDEFGHJK#top",
                                "http://127.0.0.1:8470/r/ABCDEFGHJK#gm=short",
                                "http://127.0.0.1:8470/r/ABCDEFGHJK#gm=Gm-token_of_the_room_01234567"
                                "89abcdefghijkl&x=1",
                                "https://127.0.0.1:8470/r/ABCDEFGHJK#gm=Gm-token_of_the_room_0123456789"
                                "abcdefghijkl"}) {
        // Declared inside the loop so that each text starts with an empty token; a refusal must
        // leave it empty, not half filled.
        std::string none;
        EXPECT_FALSE(table_client::parseGameMasterLink(refused, none).ok()) << refused;
        EXPECT_TRUE(none.empty()) << refused;
    }
}

}  // namespace
