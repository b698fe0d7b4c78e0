// The languages the window program speaks: English, in which its texts are
// written in the code, and the translations made from those texts (the
// korvessan-dice_<code>.ts files beside this one, built into the program).
// Plain data and a rule, so that the menu, the start-up and the tests read
// the same list.
#pragma once

#include <QString>
#include <QStringList>

namespace translations {

struct Language {
    // The translation file's suffix and the locale whose number
    // conventions go with it: "de", "pt_BR".
    const char* code;
    // The language's own name for itself, as its speakers look for it in a
    // menu: "Deutsch", "Русский".
    const char* name;
};

// English first, then the others by their own names' alphabetical order.
inline constexpr Language kLanguages[] = {
    {"en", "English"},
    {"de", "Deutsch"},
    {"es", "Español"},
    {"fr", "Français"},
    {"it", "Italiano"},
    {"pl", "Polski"},
    {"pt_BR", "Português (Brasil)"},
    {"ru", "Русский"},
};

// The language the code's texts are written in: nothing to load for it.
inline constexpr const char* kSourceLanguage = "en";

// Whether `code` is one of kLanguages.
bool isKnown(const QString& code);

// The language to speak for a system that asks for `uiLanguages`, in its
// order of preference, as QLocale::uiLanguages() gives them ("de-AT",
// "pt-PT", "en-US"): the first that one of ours serves, by the whole name or
// by its language alone (Portuguese of any country gets Brazilian
// Portuguese, the only one there is); English when none does.
QString languageFor(const QStringList& uiLanguages);

}  // namespace translations
