/*
 * Turns rolls, odds, plans, saved pools and history into strings, as tab-separated or plain text
 * and as JSON; nothing is printed here and no state is kept between calls. The public functions
 * share small helpers, so a request or a list of faces is written the same way in a roll's JSON
 * and in the history's. Numbers whose digits depend on how exactly they were computed go through
 * OddsFormat. Most functions take the line end from the caller, while rollJson, facesLine and
 * luckLine return a bare line that the caller must end.
 */
#include "roll_cli/output.h"

#include "engine/conversions.h"
#include "engine/faces.h"
#include "engine/result_text.h"
#include "history/json.h"
#include "history/time_text.h"
#include "roll_cli/number_format.h"

namespace roll_cli {

namespace {

std::string jsonBool(bool b) { return b ? "true" : "false"; }

// Writes members without the enclosing braces, so that a caller can set its own members before or
// after them, as historyJson does.
std::string requestJson(const engine::RollRequest& r) {
    return "\"dice\":" + engine::numberText(r.diceCount) +
           ",\"target\":" + engine::numberText(r.targetNumber) + ",\"mode\":\"" +
           engine::dieModeName(r.mode) + "\"";
}

// A JSON array of `items`, each written by `format`.
template <class Item, class Format>
std::string jsonList(const std::vector<Item>& items, Format format) {
    std::string out = "[";
    for (std::size_t i = 0; i < items.size(); ++i) {
        // The comma goes before each item but the first, so an empty list gives "[]" and no comma
        // trails.
        if (i > 0) out += ',';
        out += format(items[i]);
    }
    return out + "]";
}

// What an odds listing shows and with how many digits: the highest total's
// odds are closed forms; the successes' are too unless convolved.
struct Shown {
    // A reference into the odds passed to shownOdds, not a copy: those odds must outlive this
    // struct.
    const engine::Distribution& distribution;
    std::optional<double> mean;
    OddsFormat format;
    OddsFormat failFormat;
};

// A null `highest` selects the successes, otherwise the highest total's distribution and mean are
// listed. The chance to fail comes from `odds` in both cases, which is why it has a format of its
// own: a highest total's listing can be exact while its fail figure is convolved.
Shown shownOdds(const engine::Odds& odds, const engine::HighestTotalOdds* highest) {
    const bool exact = odds.absoluteError == 0;
    if (highest) return {highest->highest, highest->mean, {.exact = true}, {.exact = exact}};
    return {odds.successes, odds.mean, {.exact = exact}, {.exact = exact}};
}

// The faces as an array of arrays, a total's faces each; "null" when they
// are not a roll's (a file edited by hand).
std::string facesJson(engine::DieMode mode, const std::vector<std::uint8_t>& faces) {
    const auto dice = engine::diceOf(mode, faces);
    // The bare word is a JSON null, so the surrounding object still parses when the stored faces
    // don't fit the mode.
    if (!dice) return "null";
    return jsonList(
        *dice, [](const engine::DieFaces& die) { return "[" + engine::facesText(die, ",") + "]"; });
}

}  // namespace

// Faces of one total are joined by "+" and totals by a space, so a total of faces 6 and 3 followed
// by a plain 4 reads "6+3 4".
std::string facesLine(engine::DieMode mode, const std::vector<std::uint8_t>& faces) {
    const auto dice = engine::diceOf(mode, faces);
    if (!dice) return "faces unreadable";
    std::string line;
    for (const engine::DieFaces& die : *dice) {
        if (!line.empty()) line += ' ';
        line += engine::facesText(die, "+");
    }
    return line;
}

// "faces" and "luck" are left out altogether when not wanted, so a reader must test for the key; a
// "faces" that is present can still be null.
std::string rollJson(const engine::RollRequest& request, const engine::RollResult& result,
                     std::optional<double> luck, bool faces) {
    return "{" + requestJson(request) + ",\"totals\":" +
           jsonList(result.totals, [](std::int16_t t) { return std::to_string(t); }) +
           (faces ? ",\"faces\":" + facesJson(request.mode, result.faces) : std::string()) +
           ",\"successes\":" + std::to_string(result.successes) +
           ",\"highest\":" + std::to_string(result.highest) +
           ",\"all_lowest\":" + jsonBool(result.allLowest) +
           (luck ? ",\"luck\":" + history::luckDecimals(*luck) : std::string()) + "}";
}

std::string luckLine(double luck) { return "luck " + history::luckDecimals(luck); }

std::string planText(const engine::FewestDice& answer, const std::string& lineEnd) {
    // With no answer there is no chance line either; returning here also keeps the empty optional
    // from being dereferenced below.
    if (!answer.dice) return "dice none" + lineEnd;
    const OddsFormat format{.exact = answer.exact};
    return "dice " + std::to_string(*answer.dice) + lineEnd + "chance " +
           format.chance(answer.chance) + lineEnd;
}

std::string planJson(const engine::FewestDice& answer) {
    // Both keys stay, as nulls, so the object has the same shape with or without an answer.
    if (!answer.dice) return "{\"dice\":null,\"chance\":null}";
    const OddsFormat format{.exact = answer.exact};
    return "{\"dice\":" + std::to_string(*answer.dice) +
           ",\"chance\":" + format.chance(answer.chance) + "}";
}

std::string escapedControls(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (char c : text) {
        // Where char is signed, bytes from 0x80 up are negative and would pass the "< 0x20" test;
        // the cast keeps UTF-8 text unescaped.
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x20 || byte == 0x7f) {
            const char* hex = "0123456789abcdef";
            out += "\\x";
            // High digit first: the escape byte 0x1b gives 1 and then 11, so it is written \x1b.
            out += hex[byte >> 4];
            out += hex[byte & 0xf];
        } else {
            out += c;
        }
    }
    return out;
}

std::string poolsText(const std::vector<history::Pool>& pools, const std::string& lineEnd) {
    std::string out;
    for (const history::Pool& p : pools) {
        // An escaped name can't hold a raw tab or line break, so each pool stays one row of five
        // columns.
        out += escapedControls(p.name) + "\t" + std::to_string(p.dice) + "\t" +
               std::to_string(p.target) + "\t" + engine::dieModeName(p.mode) + "\t" +
               (p.openTest ? "1" : "0") + lineEnd;
    }
    return out;
}

std::string withLineEnds(const std::string& text, const std::string& lineEnd) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        // Both "\n" and "\r\n" count as one line end, while a "\r" on its own is copied as it is.
        // The length test keeps a final "\r" from reading past the text.
        if (text[i] == '\n' || (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n')) {
            out += lineEnd;
            // Steps over the "\n" of the pair, which would otherwise add a second line end.
            if (text[i] == '\r') ++i;
        } else {
            out += text[i];
        }
    }
    return out;
}

std::string rollText(const engine::RollResult& result, const std::string& diceText,
                     const std::string& targetText, bool synopsis, bool openTest,
                     const std::string& lineEnd) {
    return withLineEnds(engine::buildResultText(result, diceText, targetText, synopsis, openTest),
                        lineEnd);
}

std::string oddsText(const engine::Odds& odds, const engine::HighestTotalOdds* highest,
                     const std::string& lineEnd) {
    const Shown shown = shownOdds(odds, highest);
    const engine::Distribution& d = shown.distribution;
    std::string out;
    // Row k holds the chance of exactly k and of at least k, counted from 0. The loop is bounded
    // by `exactly` alone, so `atLeast` must be no shorter.
    for (std::size_t k = 0; k < d.exactly.size(); ++k) {
        out += std::to_string(k) + "\t" + shown.format.chance(d.exactly[k]) + "\t" +
               shown.format.chance(d.atLeast[k]) + lineEnd;
    }
    out += "fail\t" + shown.failFormat.chance(odds.fail) + lineEnd;
    out += "mean\t" + (shown.mean ? shown.format.mean(*shown.mean) : std::string("none")) + lineEnd;
    // Written with 15 significant digits whichever format the other figures use.
    out += "all_lowest\t" + significant(odds.allLowest, 15) + lineEnd;
    return out;
}

// Gives the same figures as oddsText, with the success rule added; "of" tells which distribution
// the two arrays hold, and the array index is the count or total.
std::string oddsJson(const engine::RollRequest& request, const engine::Odds& odds,
                     const engine::HighestTotalOdds* highest, const std::string& lineEnd) {
    const Shown shown = shownOdds(odds, highest);
    auto chance = [&shown](double v) { return shown.format.chance(v); };
    return "{" + requestJson(request) + ",\"allow_success\":" + jsonBool(request.allowSuccess) +
           ",\"over\":" + engine::numberText(request.overNum) + ",\"of\":\"" +
           (highest ? "highest_total" : "successes") + "\"" +
           ",\"exactly\":" + jsonList(shown.distribution.exactly, chance) +
           ",\"at_least\":" + jsonList(shown.distribution.atLeast, chance) +
           ",\"fail\":" + shown.failFormat.chance(odds.fail) +
           ",\"mean\":" + (shown.mean ? shown.format.mean(*shown.mean) : "null") +
           ",\"all_lowest\":" + significant(odds.allLowest, 15) + "}" + lineEnd;
}

std::string historyText(const std::vector<history::RollRecord>& rolls, const std::string& lineEnd,
                        bool faces) {
    std::string out;
    for (const history::RollRecord& r : rolls) {
        out += history::localTimeText(r.time) + "\t" + escapedControls(r.label) + "\t" +
               engine::poolText(r.request, r.openTest) + "\t" + history::resultSummary(r) + "\t" +
               history::luckDecimals(r.luck);
        if (faces) {
            // The tab is written even when the roll kept no faces, so every row has the same
            // number of columns. An empty column means none were kept, "faces unreadable" that the
            // kept ones don't fit the mode.
            out += '\t';
            if (r.facesKept) out += facesLine(r.request.mode, r.result.faces);
        }
        out += lineEnd;
    }
    return out;
}

// One array on a single line, "[]" when there are no rolls. Times are UTC here but local in
// historyText, and labels are escaped by JSON's quoting instead of escapedControls. With `faces`,
// null stands both for faces not kept and for unreadable ones.
std::string historyJson(const std::vector<history::RollRecord>& rolls, const std::string& lineEnd,
                        bool faces) {
    return jsonList(rolls,
                    [faces](const history::RollRecord& r) {
                        return "{\"time\":\"" + history::utcTimeText(r.time) + "\",\"source\":\"" +
                               history::sourceName(r.source) +
                               "\",\"label\":" + history::jsonQuoted(r.label) + "," +
                               requestJson(r.request) + ",\"open_test\":" + jsonBool(r.openTest) +
                               ",\"allow_success\":" + jsonBool(r.request.allowSuccess) +
                               ",\"over\":" + engine::numberText(r.request.overNum) +
                               ",\"successes\":" + std::to_string(r.result.successes) +
                               ",\"highest\":" + std::to_string(r.result.highest) +
                               ",\"all_lowest\":" + jsonBool(r.result.allLowest) +
                               ",\"luck\":" + history::luckDecimals(r.luck) +
                               (faces ? ",\"faces\":" +
                                            (r.facesKept ? facesJson(r.request.mode, r.result.faces)
                                                         : std::string("null"))
                                      : std::string()) +
                               "}";
                    }) +
           lineEnd;
}

}  // namespace roll_cli
