#include "history/roll_record.h"

#include "engine/conversions.h"
#include "engine/result_text.h"

namespace history {

const char* sourceName(Source source) { return source == Source::Terminal ? "terminal" : "window"; }

std::string poolText(const engine::RollRequest& request, bool openTest) {
    std::string text = engine::numberText(request.diceCount) +
                       (request.mode == engine::DieMode::D8 ? " D8 vs " : " D6 vs ") +
                       engine::numberText(request.targetNumber);
    if (openTest) text += " open";
    return text;
}

std::string resultSummary(const RollRecord& record) {
    if (record.openTest) return "H " + engine::numberText(record.result.highest);
    return engine::numberText(record.result.successes);
}

std::string resultText(const RollRecord& record) {
    return engine::buildResultText(record.result, engine::numberText(record.request.diceCount),
                                   engine::numberText(record.request.targetNumber), record.synopsis,
                                   record.openTest);
}

std::string labelRefusal(const std::string& label) {
    if (label.find_first_of("\r\n") != std::string::npos) {
        return "A label cannot hold a line break.";
    }
    // Characters, not bytes: UTF-8 continuation bytes do not start one.
    std::size_t characters = 0;
    for (unsigned char c : label) characters += (c & 0xC0) != 0x80;
    if (characters > kMaxLabelCharacters) {
        return "A label can be at most " + std::to_string(kMaxLabelCharacters) +
               " characters long; this one has " + std::to_string(characters) + ".";
    }
    return {};
}

}  // namespace history
