/*
 * Maps each kind of refusal to a sentence, with an empty string where there is nothing to say.
 * Labels and pool names share one refusal type but have separate wordings. poolRefusalText()
 * stands above the name check: it passes a bad name on to poolNameRefusalText() and a paused log
 * to logPausedText(), so those sentences read the same wherever they appear.
 */
#include "ui_common/refusal_texts.h"

#include <QCoreApplication>

#include "ui_common/log_texts.h"
#include "ui_common/texts.h"

namespace ui_common {

namespace {

using Kind = history::TextRefusal::Kind;

// "U+001B", as Unicode names a character.
QString codePointText(char32_t code) {
    // The cast makes arg() take the code as a number. 0x1B is padded to four hex digits, "001b",
    // and a code above 0xFFFF to six; toUpper() then gives "U+001B".
    return QStringLiteral("U+%1")
        .arg(static_cast<qulonglong>(code), code > 0xFFFF ? 6 : 4, 16, QLatin1Char('0'))
        .toUpper();
}

}  // namespace

QString labelRefusalText(const history::TextRefusal& refusal) {
    switch (refusal.kind) {
        // These four kinds have no sentence for a label, so an empty result alone does not tell
        // the caller that the kind was None.
        case Kind::None:
        case Kind::Empty:
        case Kind::NotUtf8:
        case Kind::Control:
            break;
        case Kind::LineBreak:
            return QCoreApplication::translate("ui_common", "A label cannot hold a line break.");
        // A limit of 40 and a label of 52 read "at most 40 characters long; this one has 52".
        case Kind::TooLong:
            return QCoreApplication::translate(
                       "ui_common", "A label can be at most %1 characters long; this one has %2.")
                .arg(refusal.maxCharacters)
                .arg(refusal.characters);
    }
    return {};
}

QString poolNameRefusalText(const history::TextRefusal& refusal) {
    switch (refusal.kind) {
        case Kind::None:
            break;
        case Kind::Empty:
            return QCoreApplication::translate("ui_common", "A pool needs a name.");
        case Kind::NotUtf8:
            return QCoreApplication::translate(
                "ui_common", "A pool's name must be UTF-8 text; this one has bytes that are not.");
        case Kind::LineBreak:
            return QCoreApplication::translate("ui_common",
                                               "A pool's name cannot hold a line break.");
        case Kind::Control:
            return QCoreApplication::translate(
                       "ui_common", "A pool's name cannot hold a control character (%1).")
                .arg(codePointText(refusal.code));
        case Kind::TooLong:
            return QCoreApplication::translate(
                       "ui_common",
                       "A pool's name can be at most %1 characters long; this one has %2.")
                .arg(refusal.maxCharacters)
                .arg(refusal.characters);
    }
    // The switch has no default, so a compiler that checks enum switches can point out a kind
    // added later; until it has a case, it ends here with an empty text.
    return {};
}

QString poolRefusalText(const history::PoolRefusal& refusal) {
    using PoolKind = history::PoolRefusal::Kind;
    switch (refusal.kind) {
        case PoolKind::None:
            break;
        case PoolKind::Paused:
            return ui_common::logPausedText(refusal.pause);
        case PoolKind::BadName:
            // Position 0 means the name stands alone, not in an imported file. Position 3 with an
            // empty name gives: Pool 3: "name": A pool needs a name.
            if (refusal.position == 0) return ui_common::poolNameRefusalText(refusal.name);
            return QCoreApplication::translate("ui_common", "Pool %1: \"name\": %2",
                                               "a pool of an imported file; its field; what is "
                                               "wrong with it")
                .arg(QString::number(refusal.position),
                     ui_common::poolNameRefusalText(refusal.name));
        case PoolKind::NameTaken:
            return QCoreApplication::translate(
                       "ui_common", "A pool named \"%1\" already exists; choose another name.")
                .arg(fromStd(refusal.poolName));
        case PoolKind::Gone:
            return QCoreApplication::translate("ui_common", "That pool is no longer there.");
    }
    return {};
}

}  // namespace ui_common
