/*
 * Words a pause or a set-aside report of the roll log as one sentence for the player. A pause
 * without a path gets a sentence of its own; otherwise the failure's cause picks the sentence and
 * its stage picks between "cannot be opened" and "cannot be used". The overload for an optional
 * pause adds the empty answer and leaves the wording to the other one. No state is kept between
 * calls.
 */
#include "ui_common/log_texts.h"

#include <QCoreApplication>

#include "storage/set_aside.h"
#include "ui_common/texts.h"

namespace ui_common {

QString logPausedText(const history::LogPause& pause) {
    // The sentences further down name the file in %1, so a pause without a path is settled here,
    // before the failure is looked at.
    if (pause.path.empty()) {
        return QCoreApplication::translate(
            "ui_common", "The roll log is paused: there is no per-user data folder to keep it in.");
    }
    using Cause = storage::DatabaseFailure::Cause;
    // Any stage other than Opening reads as "cannot be used".
    const bool opening = pause.failure.stage == storage::DatabaseFailure::Stage::Opening;
    const QString path = fromStd(pause.path);
    // The detail is translated only when it equals storage's own fixed phrase; other details pass
    // through untouched.
    const QString detail =
        pause.failure.detail == storage::kEveryAsideNameTaken
            ? QCoreApplication::translate("ui_common", "every name to set it aside under is taken",
                                          "why a damaged roll log could not be set aside")
            : fromStd(pause.failure.detail);
    switch (pause.failure.cause) {
        case Cause::NoPath:
            break;
        case Cause::Locked:
            return (opening ? QCoreApplication::translate(
                                  "ui_common",
                                  "The roll log is paused: %1 cannot be opened (another program "
                                  "held it locked for too long).")
                            : QCoreApplication::translate(
                                  "ui_common",
                                  "The roll log is paused: %1 cannot be used (another program held "
                                  "it locked for too long)."))
                .arg(path);
        case Cause::NewerVersion:
            return (opening
                        ? QCoreApplication::translate(
                              "ui_common",
                              "The roll log is paused: %1 cannot be opened (it was written by a "
                              "newer version of Korvessan Dice Roller (file version %2)).")
                        : QCoreApplication::translate(
                              "ui_common",
                              "The roll log is paused: %1 cannot be used (it was written by a "
                              "newer version of Korvessan Dice Roller (file version %2))."))
                .arg(path, QString::number(pause.failure.fileVersion));
        case Cause::NotSetAside:
            return (opening ? QCoreApplication::translate(
                                  "ui_common",
                                  "The roll log is paused: %1 cannot be opened (it is damaged and "
                                  "could not be set aside: %2).")
                            : QCoreApplication::translate(
                                  "ui_common",
                                  "The roll log is paused: %1 cannot be used (it is damaged and "
                                  "could not be set aside: %2)."))
                .arg(path, detail);
        // Other and NoPath have no sentence of their own and share the general one below, which
        // shows the detail.
        case Cause::Other:
            break;
    }
    // Path and detail go in through one arg() call, which fills both places in a single pass: a
    // "%2" inside a file's path stays as it is. Two chained calls would replace it.
    return (opening ? QCoreApplication::translate(
                          "ui_common", "The roll log is paused: %1 cannot be opened (%2).")
                    : QCoreApplication::translate(
                          "ui_common", "The roll log is paused: %1 cannot be used (%2)."))
        .arg(path, detail);
}

// Dereferencing picks the overload for a plain LogPause; passing the optional on would call this
// function again without end.
QString logPausedText(const std::optional<history::LogPause>& pause) {
    return pause ? ui_common::logPausedText(*pause) : QString();
}

QString logSetAsideText(const history::LogSetAside& setAside) {
    return QCoreApplication::translate(
               "ui_common",
               "The roll log %1 was damaged: it was set aside as %2 and a new log was started.")
        .arg(fromStd(setAside.path), fromStd(setAside.aside));
}

}  // namespace ui_common
