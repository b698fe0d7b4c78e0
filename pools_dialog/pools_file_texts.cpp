/*
 * Turns the reason a pools file was refused into one translated sentence. poolsFileRefusalText()
 * picks the sentence by the refusal's kind and fills in the position, field or line it carries;
 * wrongField() chooses further by field, because each type of value needs its own wording. The
 * sentences are literals inside translate() calls with the context "pools_dialog", since free
 * functions have no tr() and lupdate collects only literal texts.
 */
#include "pools_dialog/pools_file_texts.h"

#include <QCoreApplication>

#include "ui_common/refusal_texts.h"
#include "ui_common/texts.h"

namespace pools_dialog {

namespace {

// The arg() overload that fills several markers at once takes strings, so numbers are converted
// before they are passed to it.
QString number(std::size_t value) { return QString::number(value); }

// A pool's field that has the wrong type or value.
QString wrongField(const QString& which, const std::string& field) {
    // The three fields that are not numbers are named here. A new field of another type needs a
    // branch of its own, or it falls through to the whole-number sentence at the end.
    if (field == "name") {
        return QCoreApplication::translate("pools_dialog", "Pool %1: \"name\" must be a text.")
            .arg(which);
    }
    if (field == "mode") {
        return QCoreApplication::translate("pools_dialog",
                                           "Pool %1: \"mode\" must be \"D6\" or \"D8\".")
            .arg(which);
    }
    if (field == "openTest") {
        return QCoreApplication::translate("pools_dialog",
                                           "Pool %1: \"openTest\" must be true or false.")
            .arg(which);
    }
    // Both values are filled in one pass, so a percent sign in the field's name is not taken for a
    // marker.
    return QCoreApplication::translate("pools_dialog", "Pool %1: \"%2\" must be a whole number.")
        .arg(which, ui_common::fromStd(field));
}

}  // namespace

QString poolsFileRefusalText(const history::PoolsFileRefusal& refusal) {
    using Kind = history::PoolsFileRefusal::Kind;
    // Prepared for every kind, though only the sentences about a single pool use them.
    const QString which = number(refusal.position);
    const QString field = ui_common::fromStd(refusal.field);
    // There is no default branch, so a compiler that warns about unhandled enumerators can point
    // out a new kind that has no sentence here.
    switch (refusal.kind) {
        // Leaves the switch and reaches the empty string at the end, which tells the caller there
        // is nothing to say.
        case Kind::None:
            break;
        // The limit is part of the sentence, not taken from the refusal, so it must be changed
        // together with the reader's own limit.
        case Kind::TooLarge:
            return QCoreApplication::translate(
                "pools_dialog", "The file is larger than 1 MB, more than any pools file.");
        case Kind::NotJson:
            return QCoreApplication::translate("pools_dialog",
                                               "The file is not JSON (line %1, column %2: %3).",
                                               "%3: the JSON reader's own words")
                .arg(QString::number(refusal.line), QString::number(refusal.column),
                     ui_common::fromStd(refusal.detail));
        case Kind::TooDeep:
            return QCoreApplication::translate(
                       "pools_dialog",
                       "The file is not JSON (line %1, column %2: the values nest too deep).")
                .arg(QString::number(refusal.line), QString::number(refusal.column));
        case Kind::NotPoolsFile:
            return QCoreApplication::translate(
                "pools_dialog",
                "The file is not a pools file (its \"format\" is not \"korvessan-pools\").");
        // The known version is a literal 1 here and has to follow the reader when that accepts
        // another.
        case Kind::NewVersion:
            return QCoreApplication::translate(
                       "pools_dialog",
                       "The pools file is of a version this program does not know (only version "
                       "%1).")
                .arg(1);
        case Kind::NoPoolsList:
            return QCoreApplication::translate("pools_dialog",
                                               "The pools file has no \"pools\" list.");
        case Kind::TooManyPools: {
            // lupdate reads a count only as a plain name.
            const int count = static_cast<int>(refusal.count);
            // The count is passed as translate()'s last argument, which fills %n and lets a
            // translation choose the plural form: a count of 1200 gives "holds 1200 pools".
            return QCoreApplication::translate(
                "pools_dialog",
                "The pools file holds %n pools; at most 1000 can be imported at once.",
                "%n: more than 1000", count);
        }
        case Kind::NotAnObject:
            return QCoreApplication::translate("pools_dialog", "Pool %1 is not an object.")
                .arg(which);
        case Kind::NoField:
            return QCoreApplication::translate("pools_dialog", "Pool %1 has no \"%2\".")
                .arg(which, field);
        case Kind::WrongField:
            // Passes the field as the file reader gave it, since wrongField() compares it with the
            // plain key names.
            return wrongField(which, refusal.field);
        case Kind::OutOfRange:
            return QCoreApplication::translate(
                       "pools_dialog",
                       "Pool %1: \"%2\" must be a whole number from -32768 to 32767.")
                .arg(which, field);
        case Kind::BadName:
            // As an import refuses a name that was trimmed to nothing.
            return ui_common::poolRefusalText({.kind = history::PoolRefusal::Kind::BadName,
                                               .name = refusal.name,
                                               .position = refusal.position});
    }
    // Reached for Kind::None only; every other kind returns inside the switch.
    return {};
}

}  // namespace pools_dialog
