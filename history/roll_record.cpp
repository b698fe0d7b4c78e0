/*
 * Puts a logged roll into words and checks the texts a player gives. The results are rebuilt from
 * the record's fields through the engine's formatting. A check first yields a TextRefusal, a kind
 * with its numbers, and textRefusalText() then makes the English sentence; labelRefusal() joins
 * the two steps for labels.
 */
#include "history/roll_record.h"

#include "base/utf8.h"
#include "engine/conversions.h"
#include "engine/result_text.h"

namespace history {

std::string luckDecimals(double luck) { return engine::fixedText(luck, 6); }

// The log stores these words too, in a column whose CHECK allows no others.
const char* sourceName(Source source) { return source == Source::Terminal ? "terminal" : "window"; }

std::string resultSummary(const RollRecord& record) {
    if (record.openTest) return "H " + engine::numberText(record.result.highest);
    return engine::numberText(record.result.successes);
}

std::string resultText(const RollRecord& record) {
    return engine::buildResultText(record.result, engine::numberText(record.request.diceCount),
                                   engine::numberText(record.request.targetNumber), record.synopsis,
                                   record.openTest);
}

// A line break is reported before the length, so a text with both faults gives LineBreak.
TextRefusal oneLineFault(const std::string& text, std::size_t maxCharacters) {
    if (text.find_first_of("\r\n") != std::string::npos) {
        return {.kind = TextRefusal::Kind::LineBreak};
    }
    // Characters, not bytes: what the player typed.
    const std::size_t characters = base::utf8Length(text);
    // Exactly the maximum still passes: a label of 200 characters is kept, one of 201 refused.
    if (characters > maxCharacters) {
        return {.kind = TextRefusal::Kind::TooLong,
                .maxCharacters = maxCharacters,
                .characters = characters};
    }
    return {};
}

namespace {

std::string codePointText(char32_t c) {
    const char* hex = "0123456789ABCDEF";
    std::string digits;
    // Writes four digits, or six above U+FFFF, highest first: 0x1F gives "U+001F" and 0x1F600
    // gives "U+01F600".
    for (int shift = c > 0xFFFF ? 20 : 12; shift >= 0; shift -= 4)
        digits += hex[(c >> shift) & 0xF];
    return "U+" + digits;
}

}  // namespace

std::string textRefusalText(const TextRefusal& refusal, const std::string& subject) {
    switch (refusal.kind) {
        case TextRefusal::Kind::None:
            return {};
        case TextRefusal::Kind::Empty:
            // The one sentence that does not use `subject`.
            return "A pool needs a name.";
        case TextRefusal::Kind::NotUtf8:
            return subject + " must be UTF-8 text; this one has bytes that are not.";
        case TextRefusal::Kind::LineBreak:
            return subject + " cannot hold a line break.";
        case TextRefusal::Kind::Control:
            return subject + " cannot hold a control character (" + codePointText(refusal.code) +
                   ").";
        case TextRefusal::Kind::TooLong:
            return subject + " can be at most " + std::to_string(refusal.maxCharacters) +
                   " characters long; this one has " + std::to_string(refusal.characters) + ".";
    }
    return {};
}

TextRefusal labelFault(const std::string& label) {
    return oneLineFault(label, kMaxLabelCharacters);
}

// Empty when the label can be used, which is what RollLog::setLabel() tests.
std::string labelRefusal(const std::string& label) {
    return textRefusalText(labelFault(label), "A label");
}

}  // namespace history
