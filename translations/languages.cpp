/*
 * Matches codes against kLanguages: isKnown wants the exact code, case included, while languageFor
 * goes through a preference list and falls back to the source language.
 */
#include "translations/languages.h"

namespace translations {

namespace {

// "pt_BR" -> "pt"; "de" -> "de".
QString languageOf(const QString& code) { return code.section(QLatin1Char('_'), 0, 0); }

}  // namespace

bool isKnown(const QString& code) {
    for (const Language& language : kLanguages) {
        if (code == QLatin1String(language.code)) return true;
    }
    return false;
}

QString languageFor(const QStringList& uiLanguages) {
    for (QString wanted : uiLanguages) {
        wanted.replace(QLatin1Char('-'), QLatin1Char('_'));
        if (isKnown(wanted)) return wanted;
        const QString language = languageOf(wanted);
        // Table order decides: "pt-PT" becomes "pt_PT", which is unknown, and its "pt" then meets
        // "pt_BR".
        for (const Language& ours : kLanguages) {
            if (language.compare(languageOf(QLatin1String(ours.code)), Qt::CaseInsensitive) == 0) {
                return QLatin1String(ours.code);
            }
        }
    }
    return QLatin1String(kSourceLanguage);
}

}  // namespace translations
