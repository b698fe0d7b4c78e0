/*
 * Writes a roll as text, one line a die: facesLines has engine::diceOf split the faces into dice,
 * and dieText words each die up to the limit.
 */
#include "ui_common/faces_text.h"

#include <QCoreApplication>
#include <algorithm>

namespace ui_common {

QString dieText(const engine::DieFaces& die, FacesWords words) {
    QString text = QString::number(die.total);
    // A die must hold at least one face, since front() is read below.
    const bool exploded = die.faces.size() > 1;
    // A lone face equal to its total says nothing more; D8's 8 (counted 0)
    // is shown, so that "0" is not taken for a face.
    if (exploded || die.faces.front() != die.total) {
        QStringList faces;
        for (const std::uint8_t face : die.faces) faces << QString::number(face);
        text += QStringLiteral(" = ") + faces.join(QStringLiteral(" + "));
    }
    if (exploded) {
        // Only marked for translation here, so the English text stays at hand for
        // FacesWords::English.
        const char* mark = QT_TRANSLATE_NOOP("ui_common", "(exploded)");
        text += QLatin1Char(' ') + (words == FacesWords::English
                                        ? QString::fromLatin1(mark)
                                        : QCoreApplication::translate("ui_common", mark));
    }
    return text;
}

std::optional<FacesLines> facesLines(engine::DieMode mode, std::span<const std::uint8_t> faces,
                                     qsizetype limit, FacesWords words) {
    const auto dice = engine::diceOf(mode, faces);
    if (!dice) return std::nullopt;
    const auto all = static_cast<qsizetype>(dice->size());
    // Of 10 dice, a limit of 3 gives 3 lines and more = 7; 0 gives no lines and more = 10.
    const qsizetype shown = limit < 0 ? all : std::min(limit, all);
    FacesLines result;
    result.lines.reserve(shown);
    for (qsizetype i = 0; i < shown; ++i) {
        result.lines << dieText((*dice)[static_cast<std::size_t>(i)], words);
    }
    result.more = all - shown;
    return result;
}

}  // namespace ui_common
