#include "history/roll_record.h"

#include "base/utf8.h"
#include "engine/conversions.h"
#include "engine/result_text.h"

namespace history {

std::string luckDecimals(double luck) { return engine::fixedText(luck, 6); }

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

std::string oneLineRefusal(const std::string& text, const std::string& subject,
                           std::size_t maxCharacters) {
    if (text.find_first_of("\r\n") != std::string::npos) {
        return subject + " cannot hold a line break.";
    }
    // Characters, not bytes: what the player typed.
    const std::size_t characters = base::utf8Length(text);
    if (characters > maxCharacters) {
        return subject + " can be at most " + std::to_string(maxCharacters) +
               " characters long; this one has " + std::to_string(characters) + ".";
    }
    return {};
}

std::string labelRefusal(const std::string& label) {
    return oneLineRefusal(label, "A label", kMaxLabelCharacters);
}

}  // namespace history
