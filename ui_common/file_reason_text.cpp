/*
 * Words the reason for a failed write in the spoken language: two reasons are compared whole, and
 * a dangling link has its target taken out and set into the translated sentence.
 */
#include "ui_common/file_reason_text.h"

#include <QCoreApplication>

#include "startup/file_reasons.h"
#include "ui_common/texts.h"

namespace ui_common {

QString fileReasonText(const std::string& reason) {
    if (reason == startup::kReasonFolder) {
        return QCoreApplication::translate("ui_common", "it is a folder",
                                           "why a file could not be written");
    }
    if (reason == startup::kReasonReadOnly) {
        return QCoreApplication::translate("ui_common", "the file is read-only",
                                           "why a file could not be written");
    }
    if (const auto target = startup::danglingLinkTarget(reason)) {
        return QCoreApplication::translate("ui_common",
                                           "it is a symbolic link to %1, which does not exist",
                                           "why a file could not be written")
            .arg(fromStd(*target));
    }
    // A reason that matched none of the above is shown as it came, untranslated.
    return fromStd(reason);
}

}  // namespace ui_common
