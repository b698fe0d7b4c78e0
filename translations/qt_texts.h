// Qt's own words in our windows: the buttons of message boxes and of the
// pool editor, and the context menus of text boxes and spin boxes. Qt looks
// them up through every installed translation under its own contexts, so
// listing them here puts them into our .ts files and they are spoken in
// the player's language without Qt's translation files, which neither the
// Windows program nor the Debian package would otherwise carry.
#pragma once

#include <span>

namespace translations {

struct QtText {
    const char* context;  // Qt's class that asks: "QLineEdit"
    const char* text;     // Qt's English text: "&Copy"
};

std::span<const QtText> qtTexts();

}  // namespace translations
