// Puts the window program into one of its languages: installs that
// language's translation (built into the program from the .ts files) in the
// application and makes its number conventions the default locale, so that
// tr() and QLocale() answer in it. Qt then sends every window a
// LanguageChange event, on which each window sets its texts again.
//
// The choice is the player's (Shortcuts > Language), remembered by the
// caller; an empty choice follows the system's language. What the program
// writes for other programs (the result text, velk.ini, CSV, JSON) never
// depends on it.
#pragma once

#include <QLocale>
#include <QString>
#include <QStringList>
#include <memory>

class QTranslator;

namespace translations {

class Translator {
  public:
    // `systemLanguages`: what the system asks for, in its order of
    // preference. Speaks English until told otherwise.
    explicit Translator(QStringList systemLanguages = QLocale::system().uiLanguages());
    // Takes its translation out of the application and gives the default
    // locale back as it found it (the user's).
    ~Translator();
    Translator(const Translator&) = delete;
    Translator& operator=(const Translator&) = delete;

    // Chooses `code` ("de", "pt_BR"; empty or unknown: the system's
    // language) and speaks it from now on.
    void choose(const QString& code);

    // The choice: a language's code, or empty for the system's language.
    const QString& chosen() const { return m_chosen; }
    // The language spoken now.
    const QString& spoken() const { return m_spoken; }
    // The user's own locale, the default one when the translator was made
    // (the system's): what the program writes for other programs follows
    // it, whatever language the windows speak.
    const QLocale& userLocale() const { return m_userLocale; }

  private:
    QStringList m_systemLanguages;
    QLocale m_userLocale;
    QString m_chosen;
    QString m_spoken;
    std::unique_ptr<QTranslator> m_translation;
};

}  // namespace translations
