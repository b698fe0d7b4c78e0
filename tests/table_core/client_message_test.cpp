// What clients send: each message read strictly, with the sentence a
// client is shown when it is refused; names normalised and compared the
// way players would.
#include "table_core/client_message.h"

#include <gtest/gtest.h>

#include <string>

#include "support/row_name.h"
#include "table_core/names.h"
#include "table_core/server_message.h"

namespace {

using table_core::ClientMessage;
using table_core::Json;
using table_core::Visibility;
using testing_support::PrintTo;

// Exactly 22 characters, the shortest nonce accepted, and it uses both punctuation marks the form
// allows. The refused rows change it by one step: 21 characters, or a slash in place of the dash.
constexpr const char* kNonce = "0123456789abcdefABCD-_";

// The extra members go in after the nonce's closing quote, so they must start with their own
// comma, as in ,"ask":12. An empty string gives the plain roll. Rows that need another value
// replace a piece of this text, so its spelling and lack of blanks matter to them.
std::string rollText(const std::string& members) {
    return R"({"type":"roll","dice":7,"target":5,"mode":"D6","openTest":false,)"
           R"("allowSuccess":true,"overNum":6,"label":"Sneak","visibility":"gm","nonce":")" +
           std::string(kNonce) + "\"" + members + "}";
}

// A text and the message it must be read as. The maximum number of dice is part of the row because
// the reader takes it as an option from the server.
struct AcceptCase {
    const char* name;
    std::string text;
    ClientMessage expected;
    int maxDice = table_core::kDefaultMaxDice;
};

class AcceptedMessageTest : public testing::TestWithParam<AcceptCase> {};

// The message is read, written out as JSON and read again. Comparing both readings with the
// expected message catches a field that is written under another name or left out, which the first
// reading alone would not show.
TEST_P(AcceptedMessageTest, ReadsAndWritesBack) {
    const AcceptCase& c = GetParam();
    const auto read = table_core::readClientMessage(c.text, {.maxDice = c.maxDice});
    ASSERT_TRUE(read.ok()) << read.error;
    EXPECT_EQ(*read.message, c.expected);
    const auto again = table_core::readClientMessage(table_core::toJson(*read.message).dump(),
                                                     {.maxDice = c.maxDice});
    ASSERT_TRUE(again.ok()) << again.error;
    EXPECT_EQ(*again.message, c.expected);
}

// The same roll as rollText() writes, member for member, and the two must be changed together. The
// open test is not named here, so it rests on the default agreeing with the false in the text.
const table_core::RollSpec kSpec{.dice = 7,
                                 .target = 5,
                                 .mode = engine::DieMode::D6,
                                 .allowSuccess = true,
                                 .overNum = 6,
                                 .label = "Sneak",
                                 .visibility = Visibility::GameMaster};

INSTANTIATE_TEST_SUITE_P(
    Table, AcceptedMessageTest,
    testing::Values(
        AcceptCase{"Roll", rollText(""), table_core::RollMessage{{kSpec, kNonce}}},
        AcceptCase{"RollAnsweringAnAsk", rollText(R"(,"ask":12)"),
                   table_core::RollMessage{{kSpec, kNonce, 12}}},
        AcceptCase{"Ask",
                   R"({"type":"ask","player":2,"dice":7,"target":5,"mode":"D6","openTest":false,)"
                   R"("allowSuccess":true,"overNum":6,"label":"Sneak","visibility":"gm"})",
                   table_core::AskMessage{2, kSpec}},
        AcceptCase{
            "JoinWithEverything",
            R"({"type":"join","name":"Ada","token":")" + std::string(64, 'T') + R"(","since":41})",
            table_core::JoinMessage{"Ada", std::string(64, 'T'), 41}},
        AcceptCase{"JoinNameNormalised", R"({"type":"join","name":"  \uFF21da\u00A0"})",
                   table_core::JoinMessage{"Ada", {}, {}}},
        AcceptCase{"JoinNameCompatibilityLigature", R"({"type":"join","name":"\uFB01ona"})",
                   table_core::JoinMessage{"fiona", {}, {}}},
        AcceptCase{"JoinForty", R"({"type":"join","name":")" + std::string(40, 'n') + "\"}",
                   table_core::JoinMessage{std::string(40, 'n'), {}, {}}},
        AcceptCase{"LabelOfTwoHundredCharacters",
                   rollText("").replace(rollText("").find("Sneak"), 5,
                                        [] {
                                            // 200 characters that take 400 bytes: the row passes
                                            // only if the limit counts characters and not bytes.
                                            std::string label;
                                            for (int i = 0; i < 200; ++i)
                                                label += "\xC3\xA9";  // é, 2 bytes
                                            return label;
                                        }()),
                   table_core::RollMessage{{[] {
                                                auto dicePool = kSpec;
                                                // The copy still holds "Sneak" and has to be emptied
                                                // before the letters are added.
                                                dicePool.label.clear();
                                                for (int i = 0; i < 200; ++i)
                                                    dicePool.label += "\xC3\xA9";
                                                return dicePool;
                                            }(),
                                            kNonce}}},
        AcceptCase{"DiceUpToTheServersMaximum",
                   rollText("").replace(rollText("").find("\"dice\":7"), 8, "\"dice\":2000"),
                   table_core::RollMessage{{[] {
                                                auto dicePool = kSpec;
                                                // 2000 is over the default maximum of 1000 and is
                                                // accepted only because this row raises it, in the
                                                // number after the message.
                                                dicePool.dice = 2000;
                                                return dicePool;
                                            }(),
                                            kNonce}},
                   2000},
        AcceptCase{"Reveal", R"({"type":"reveal"})", table_core::RevealMessage{}},
        AcceptCase{"Remove", R"({"type":"remove","player":3})", table_core::RemoveMessage{3}},
        AcceptCase{"Lock", R"({"type":"lock"})", table_core::LockMessage{}},
        AcceptCase{"Close", R"({"type":"close"})", table_core::CloseMessage{}},
        AcceptCase{"PingWithBlanks", " {\n\"type\" : \"ping\" }\n", table_core::PingMessage{}}),
    testing_support::RowName());

// A text that must be refused, with a piece of the sentence that must appear. Only a piece is
// compared, so the rest can be reworded without touching the row.
struct RefuseCase {
    const char* name;
    std::string text;
    std::string error;  // a part of the sentence
    // Rows that leave this out expect the general code; the message that is too large is the one
    // that names another.
    std::string_view code = table_core::kErrorBadMessage;
};

class RefusedMessageTest : public testing::TestWithParam<RefuseCase> {};

// Besides the reason, this checks that the sentence reaches the client unchanged in the "message"
// of the error sent back. The reader gets its default options, so the dice limit in these rows is
// 1000.
TEST_P(RefusedMessageTest, SaysWhy) {
    const RefuseCase& c = GetParam();
    const auto read = table_core::readClientMessage(c.text, {});
    ASSERT_FALSE(read.ok());
    EXPECT_EQ(read.code, c.code);
    EXPECT_NE(read.error.find(c.error), std::string::npos) << read.error;
    const Json error = table_core::errorMessage(read.code, read.error);
    EXPECT_EQ(error.at("type"), "error");
    EXPECT_EQ(error.at("message"), read.error);
}

// Swaps the first place where the piece occurs. The piece must be there: if it is not, the failed
// search gives a position past the end and replace() throws std::out_of_range. A change to
// rollText() therefore shows up as an exception and not as a row that tests nothing.
std::string replaced(std::string text, const std::string& from, const std::string& to) {
    return text.replace(text.find(from), from.size(), to);
}

// Some texts break more than one rule, and the expected sentence fixes which is reported. The
// oversized ping and the deeply nested one both carry an unknown field "x", yet are refused for
// size and for depth. The row that is not UTF-8 follows 0xC3 with 0x28, an opening bracket, where
// a continuation byte is needed, and is reported as not JSON. Each limit is tried one step
// outside: 1001 dice, target 32768, a label of 201 characters, a name of 41.
INSTANTIATE_TEST_SUITE_P(
    Table, RefusedMessageTest,
    testing::Values(
        RefuseCase{"OverSixtyFourKilobytes",
                   R"({"type":"ping","x":")" + std::string(64 * 1024, 'x') + "\"}",
                   "at most 65536 bytes", table_core::kErrorTooLarge},
        RefuseCase{"NotJson", R"({"type":"ping")", "not JSON"},
        RefuseCase{"NotAnObject", R"(["ping"])", "must be a JSON object"},
        RefuseCase{"TypeUnknown", R"({"type":"shout"})", R"("type" must be one of "join")"},
        RefuseCase{"PingWithAField", R"({"type":"ping","at":1})", R"(ping: unknown field "at")"},
        RefuseCase{"NameGivenTwice", R"({"type":"remove","player":1,"player":2})",
                   R"("player" is given twice)"},
        RefuseCase{"DiceAsFloat", replaced(rollText(""), "\"dice\":7", "\"dice\":7.0"),
                   R"(roll: "dice" must be a whole number from 0 to 1000)"},
        RefuseCase{"DiceOverTheMaximum", replaced(rollText(""), "\"dice\":7", "\"dice\":1001"),
                   R"("dice" must be a whole number from 0 to 1000)"},
        RefuseCase{"DiceNegative", replaced(rollText(""), "\"dice\":7", "\"dice\":-1"),
                   R"("dice" must be a whole number from 0)"},
        RefuseCase{"TargetPast16Bits", replaced(rollText(""), "\"target\":5", "\"target\":32768"),
                   R"("target" must be a whole number from -32768 to 32767)"},
        RefuseCase{"TargetAsText", replaced(rollText(""), "\"target\":5", "\"target\":\"5\""),
                   R"("target" must be a whole number)"},
        RefuseCase{"MissingOverNum", replaced(rollText(""), "\"overNum\":6,", ""),
                   R"(roll: "overNum" is missing)"},
        RefuseCase{"VisibilityUnknown", replaced(rollText(""), "\"gm\"", "\"secret\""),
                   R"("visibility" must be one of "public", "gm", "blind", "self")"},
        RefuseCase{"NonceOfTwentyOne", replaced(rollText(""), kNonce, std::string(21, 'n')),
                   R"("nonce" must be 22 to 64 characters)"},
        RefuseCase{"NonceOfSixtyFive", replaced(rollText(""), kNonce, std::string(65, 'n')),
                   R"("nonce" must be 22 to 64 characters)"},
        RefuseCase{"NonceWithASlash", replaced(rollText(""), kNonce, "0123456789abcdefABCD/_"),
                   R"("nonce" must be 22 to 64 characters)"},
        RefuseCase{"LabelOf201Characters", replaced(rollText(""), "Sneak", std::string(201, 'l')),
                   R"("label" can have at most 200 characters)"},
        RefuseCase{"AskZero", rollText(R"(,"ask":0)"), R"("ask" must be a whole number from 1)"},
        RefuseCase{"AskWithANonce",
                   R"({"type":"ask","player":2,"dice":7,"target":5,"mode":"D6","openTest":false,)"
                   R"("allowSuccess":true,"overNum":6,"label":"","visibility":"gm","nonce":"x"})",
                   R"(ask: unknown field "nonce")"},
        RefuseCase{"NameEmpty", R"({"type":"join","name":""})", "a name cannot be empty"},
        RefuseCase{"NameOnlyBlanks", R"({"type":"join","name":" \u3000 "})",
                   "a name cannot be empty"},
        RefuseCase{"NameOf41", R"({"type":"join","name":")" + std::string(41, 'n') + "\"}",
                   "a name can have at most 40 characters"},
        // U+2474 is "(1)" in NFKC: 39 of them are 117 characters.
        RefuseCase{"NameLongOnlyOnceNormalised",
                   R"({"type":"join","name":")" +
                       [] {
                           std::string name;
                           // As typed, 39 characters would pass the limit of 40, so the refusal
                           // shows that the length is taken after normalising.
                           for (int i = 0; i < 39; ++i) name += "\xE2\x91\xB4";
                           return name;
                       }() +
                       "\"}",
                   "a name can have at most 40 characters"},
        RefuseCase{"NameWithAControl", R"({"type":"join","name":"Ada\u0007"})",
                   "a name cannot hold a control character or a line break (U+0007)"},
        RefuseCase{"NameWithAC1Control", R"({"type":"join","name":"Ada\u0085"})", "(U+0085)"},
        RefuseCase{"NameWithALineSeparator", R"({"type":"join","name":"Ada\u2028Bo"})", "(U+2028)"},
        RefuseCase{"TokenTooShort", R"({"type":"join","name":"Ada","token":"abc"})",
                   R"("token" must be 22 to 64 characters)"},
        RefuseCase{"SinceNegative", R"({"type":"join","name":"Ada","since":-1})",
                   R"("since" must be a whole number from 0)"},
        RefuseCase{"RemoveWithoutPlayer", R"({"type":"remove"})", R"(remove: "player" is missing)"},
        RefuseCase{"NestedTooDeep",
                   R"({"type":"ping","x":)" + std::string(40, '[') + std::string(40, ']') + "}",
                   "nested more than 16 deep"},
        RefuseCase{"NotUtf8", "{\"type\":\"join\",\"name\":\"\xC3\x28\"}", "not JSON"}),
    testing_support::RowName());

// Two names count as the same when their keys are equal. Each pair goes through both steps,
// normalising first and then the key, because neither is tested as enough by itself.
TEST(Names, AreComparedAfterNormalisingAndFoldingCase) {
    // EXPECT and not ASSERT, since ASSERT returns without a value and this lambda returns a
    // string. For the same reason a name that fails to normalise yields an empty key instead of
    // being dereferenced.
    const auto key = [](const std::string& name) {
        const auto normalised = table_core::normaliseName(name);
        EXPECT_TRUE(normalised.ok()) << normalised.error;
        return table_core::nameKey(normalised.value.value_or(""));
    };
    EXPECT_EQ(key("Ada"), key("ADA"));
    EXPECT_EQ(key("Ada"), key("\xEF\xBC\xA1\xEF\xBC\xA4\xEF\xBC\xA1"));  // ＡＤＡ
    // The sharp s folds to "ss", so folding may change the length. The literal is split because
    // "e" is a hex digit and would otherwise be read as part of the \x9F escape.
    EXPECT_EQ(key("Stra\xC3\x9F"
                  "e"),
              key("STRASSE"));
    // The Greek word ends in a final sigma in its lower-case form and in an ordinary capital one
    // in the other. Turning capitals into small letters one by one would leave two different
    // sigmas; case folding maps both to the same.
    EXPECT_EQ(key("\xCE\xA3\xCE\x9F\xCE\xA6\xCE\x9F\xCE\xA3"),
              key("\xCF\x83\xCE\xBF\xCF\x86\xCE\xBF\xCF\x82"));
    EXPECT_EQ(key("Ze\xCC\x81"), key("Z\xC3\xA9"));  // e + combining acute, and é
    EXPECT_NE(key("Ada"), key("Adam"));
}

}  // namespace
