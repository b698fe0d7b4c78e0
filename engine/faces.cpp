/*
 * Splits a run of shown faces into dice in one pass, and joins one die's faces as text.
 */
#include "engine/faces.h"

#include "engine/die_shape.h"

namespace engine {

std::optional<std::vector<DieFaces>> diceOf(DieMode mode, std::span<const std::uint8_t> faces) {
    const detail::DieShape shape = detail::shapeOf(mode);
    std::vector<DieFaces> dice;
    std::size_t start = 0;
    int total = 0;
    for (std::size_t i = 0; i < faces.size(); ++i) {
        const int shown = faces[i];
        if (shown < 1 || shown > shape.faces) return std::nullopt;
        const int value = shape.valueOf(shown);
        total += value;
        // An exploding face keeps the die open: D8's 7, 7, 8 is one die of total 14.
        if (value == shape.step) continue;
        // The span views the caller's bytes, which must outlive the result.
        dice.push_back({faces.subspan(start, i + 1 - start), total});
        start = i + 1;
        total = 0;
    }
    // Leftover faces belong to a die still exploding; no faces at all give an empty list.
    if (start != faces.size()) return std::nullopt;
    return dice;
}

std::string facesText(const DieFaces& die, const std::string& separator) {
    std::string text;
    for (std::size_t i = 0; i < die.faces.size(); ++i) {
        if (i > 0) text += separator;
        text += std::to_string(die.faces[i]);
    }
    return text;
}

}  // namespace engine
