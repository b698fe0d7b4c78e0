// The program's own pictures (XPM drawings made by make_pictures.py) and
// the free Tahoma it draws its fixed fonts in.
#pragma once

#include <QIcon>
#include <QPixmap>

namespace ui_common {

// The 32 x 32 die icon: window icon, dialog picture, program icon.
QPixmap dieIconPixmap();
QIcon dieIcon();
// The 16 x 15 copy glyph of the copy button.
QPixmap copyGlyphPixmap();

// Makes the free "Tahoma" of Debian's fonts-wine known to Qt (fontconfig
// does not scan its folder) unless a Tahoma is known already. Quietly does
// nothing when it is not installed.
void loadBundledFonts();

}  // namespace ui_common
