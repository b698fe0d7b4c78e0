// The canonical JSON against hand-written texts: the bytes every entry hash
// is taken over, so nothing here may drift with the JSON library.
#include "table_core/canonical_json.h"

#include <gtest/gtest.h>

#include <string>

#include "support/row_name.h"

namespace {

using table_core::canonicalJson;
using table_core::Json;
using testing_support::PrintTo;

// A value and the exact bytes it must become. The expected text is compared as it stands, never
// parsed, since two texts that parse alike could still hash differently.
struct CanonicalCase {
    const char* name;
    Json value;
    std::string expected;
};

class CanonicalJsonTest : public testing::TestWithParam<CanonicalCase> {};

// A refused value gives an empty result, which is unequal to any expected text, so a refusal fails
// the row too.
TEST_P(CanonicalJsonTest, IsTheHandWrittenText) {
    const CanonicalCase& c = GetParam();
    EXPECT_EQ(canonicalJson(c.value), c.expected);
}

// Members named in an order that is not the canonical one, so that sorting
// is what puts them right.
INSTANTIATE_TEST_SUITE_P(
    Table, CanonicalJsonTest,
    testing::Values(
        CanonicalCase{.name = "KeysSortedByUtf8Bytes",
                      .value = Json{{"\xC3\xA9", 3}, {"b", 1}, {"aa", 5}, {"Z", 4}, {"a", 2}},
                      .expected = "{\"Z\":4,\"a\":2,\"aa\":5,\"b\":1,\"\xC3\xA9\":3}"},
        CanonicalCase{.name = "NestedWithoutBlanks",
                      .value = Json{{"b", Json::object()},
                                    {"a", Json::array({1, Json::array({true, false}), ""})}},
                      .expected = "{\"a\":[1,[true,false],\"\"],\"b\":{}}"},
        CanonicalCase{.name = "IntegersPlainDecimal",
                      .value = Json::array({0, -1, 9007199254740991LL, -32768, 1000}),
                      .expected = "[0,-1,9007199254740991,-32768,1000]"},
        CanonicalCase{.name = "ShortEscapes",
                      .value = Json("q\"b\\\b\f\n\r\t"),
                      .expected = "\"q\\\"b\\\\\\b\\f\\n\\r\\t\""},
        CanonicalCase{.name = "OtherControlsAsLowerCaseHex",
                      .value = Json(std::string("\x00\x01\x1b\x1f", 4)),
                      .expected = "\"\\u0000\\u0001\\u001b\\u001f\""},
        CanonicalCase{.name = "ScriptTagAndSlashLiteral",
                      .value = Json{{"name", "<script>alert('x')</script>"}},
                      .expected = "{\"name\":\"<script>alert('x')</script>\"}"},
        CanonicalCase{.name = "LineSeparatorLiteral",
                      .value = Json("a\xE2\x80\xA8"
                                    "b"),
                      .expected = "\"a\xE2\x80\xA8"
                                  "b\""},
        CanonicalCase{.name = "NonAsciiLiteral",
                      .value = Json("\xC3\x85sa \xE9\xBE\x8D \xF0\x9F\x98\x80"),
                      .expected = "\"\xC3\x85sa \xE9\xBE\x8D \xF0\x9F\x98\x80\""},
        CanonicalCase{.name = "DeleteLiteral", .value = Json("\x7F"), .expected = "\"\x7F\""}),
    testing_support::RowName());

// A refusal is a result that tests as false. The float is refused although 7.0 is a whole number,
// so what counts is the type the JSON value holds. The byte 0xFF never occurs in UTF-8, and 0xC3
// opens a two-byte character that is not finished; the first is tried as a value and the second as
// a key, because both end up in the text.
TEST(CanonicalJson, RefusesWhatARecordCannotHold) {
    EXPECT_FALSE(canonicalJson(Json{{"dice", 7.0}}));
    EXPECT_FALSE(canonicalJson(Json{{"label", nullptr}}));
    EXPECT_FALSE(canonicalJson(Json{{"name", "\xFF"}}));
    EXPECT_FALSE(canonicalJson(Json{{"\xC3", 1}}));
    Json deep = 1;
    // Each turn wraps the value in one more array, so the 1 ends up inside 40 of them. This shows
    // that some limit on depth exists, not where it lies.
    for (int i = 0; i < 40; ++i) deep = Json::array({deep});
    EXPECT_FALSE(canonicalJson(deep));
}

}  // namespace
