// One logged roll: what was asked, what the dice did and how lucky it was.
// The result text is not kept: resultText() rebuilds it from the totals
// exactly as the window built it.
#pragma once

#include <cstdint>
#include <string>

#include "engine/roll.h"

namespace history {

enum class Source { Window, Terminal };

struct RollRecord {
    std::int64_t id = 0;    // given by the log; larger is newer
    std::int64_t time = 0;  // seconds since 1970-01-01 00:00:00 UTC
    Source source = Source::Window;
    std::string label;  // UTF-8, empty unless given
    // Dice count, target number, die mode and the two settings in force.
    engine::RollRequest request;
    bool openTest = false;
    bool synopsis = true;
    // result.faces holds the faces when facesKept; rolls logged before the
    // log kept faces have none.
    engine::RollResult result;
    bool facesKept = false;
    double luck = 0.5;          // the roll's mid-percentile (engine/luck.h)
    double luckVariance = 0.0;  // of that mid-percentile, for a session's luck
    // A roll made at a shared table: its room's link ("http://host:port/r/CODE")
    // and the request as sent, with the seq the table gave it
    // ({"seq": 5, "request": {...}}); both empty for any other roll.
    std::string tableRoom{};
    std::string tableRequest{};
};

// The luck as the CSV, the JSON and the terminal write it: six decimals,
// "0.656250".
std::string luckDecimals(double luck);

// "window" or "terminal", as the CSV and the JSON write it.
const char* sourceName(Source source);

// What the roll counted: its successes, or "H 13" (the highest total)
// with Open Test.
std::string resultSummary(const RollRecord& record);

// The result text as the window showed it: the entry texts are the normal
// forms of the dice count and the target number.
std::string resultText(const RollRecord& record);

// Why a text cannot be a roll's label or a pool's name (pool.h), told apart
// so that each program words it in its own language.
struct TextRefusal {
    enum class Kind {
        None,       // the text can be used
        Empty,      // a pool's name only
        NotUtf8,    // a pool's name only
        LineBreak,  // a line break (Unicode's line and paragraph separators included)
        Control,    // a control character, `code` (a pool's name only)
        TooLong,    // `characters`, more than `maxCharacters`
    };
    Kind kind = Kind::None;
    char32_t code = 0;
    std::size_t maxCharacters = 0;
    std::size_t characters = 0;
    explicit operator bool() const { return kind != Kind::None; }
    friend bool operator==(const TextRefusal&, const TextRefusal&) = default;
};

// The refusal in one English sentence about `subject` ("A label"): "A label
// cannot hold a line break."; empty for Kind::None.
std::string textRefusalText(const TextRefusal& refusal, const std::string& subject);

// Why `label` cannot be a roll's label (longer than 200 characters, or a
// line break in it), or Kind::None when it can. Any other text is kept as
// it is and never interpreted. labelRefusal() says it in English.
inline constexpr std::size_t kMaxLabelCharacters = 200;
TextRefusal labelFault(const std::string& label);
std::string labelRefusal(const std::string& label);

// Why `text` cannot be one line of at most `maxCharacters` characters (a
// line break, or too long), or Kind::None when it can.
TextRefusal oneLineFault(const std::string& text, std::size_t maxCharacters);

}  // namespace history
