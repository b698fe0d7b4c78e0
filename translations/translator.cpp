/*
 * Turns a choice into a spoken language, sets the default locale and swaps the installed
 * translation to match. choose() keeps the wish in m_chosen and the outcome in m_spoken, which
 * returns to the source language when no translation loads.
 */
#include "translations/translator.h"

#include <QCoreApplication>
#include <QTranslator>

#include "translations/languages.h"

namespace translations {

Translator::Translator(QStringList systemLanguages)
    : m_systemLanguages(std::move(systemLanguages)), m_spoken(QLatin1String(kSourceLanguage)) {}

Translator::~Translator() {
    QLocale::setDefault(m_userLocale);
    if (m_translation) QCoreApplication::removeTranslator(m_translation.get());
}

void Translator::choose(const QString& code) {
    m_chosen = isKnown(code) ? code : QString();
    const QString spoken = m_chosen.isEmpty() ? languageFor(m_systemLanguages) : m_chosen;
    // Choosing the language already spoken ends here, so no translation is swapped and no window
    // is told to set its texts again.
    if (spoken == m_spoken && (m_translation || spoken == QLatin1String(kSourceLanguage))) {
        QLocale::setDefault(QLocale(spoken));
        return;
    }

    // The locale first: the windows format their numbers again when the
    // LanguageChange that installing or removing a translation sends
    // reaches them.
    QLocale::setDefault(QLocale(spoken));
    if (m_translation) {
        QCoreApplication::removeTranslator(m_translation.get());
        m_translation.reset();
    }
    if (spoken != QLatin1String(kSourceLanguage)) {
        auto translation = std::make_unique<QTranslator>();
        // Built in by qt_add_translations (translations/CMakeLists.txt).
        if (translation->load(QStringLiteral(":/i18n/korvessan-dice_%1.qm").arg(spoken))) {
            // The application does not take ownership, so m_translation must hold the translator
            // for as long as it is installed.
            QCoreApplication::installTranslator(translation.get());
            m_translation = std::move(translation);
        }
    }
    m_spoken = m_translation ? spoken : QString::fromLatin1(kSourceLanguage);
}

}  // namespace translations
