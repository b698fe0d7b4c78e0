// The conventions the windows write numbers by: those of the language they
// speak (the default QLocale, which translations::Translator sets), and
// English's where no language was set, since the code's texts are English
// (a bare C locale would leave the group separator out: "32767"). Only for
// what the windows show; nothing written for another program uses it.
#pragma once

#include <QLocale>

namespace ui_common {

QLocale numberLocale();

}  // namespace ui_common
