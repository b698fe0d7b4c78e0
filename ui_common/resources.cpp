#include "ui_common/resources.h"

#include <QFile>
#include <QFontDatabase>

// The XPM files are C arrays.
#include "ui_common/copy_glyph.xpm"
#include "ui_common/die_icon.xpm"

namespace ui_common {

QPixmap dieIconPixmap() { return QPixmap(die_icon_xpm); }

QIcon dieIcon() { return QIcon(dieIconPixmap()); }

QPixmap copyGlyphPixmap() { return QPixmap(copy_glyph_xpm); }

void loadBundledFonts() {
    // Asking the font database keeps this free of state of its own: a
    // second window (or test) finds the family there and loads nothing.
    if (QFontDatabase::hasFamily(QStringLiteral("Tahoma"))) return;
    for (const char* file :
         {"/usr/share/wine/fonts/tahoma.ttf", "/usr/share/wine/fonts/tahomabd.ttf"}) {
        if (QFile::exists(file)) QFontDatabase::addApplicationFont(file);
    }
}

}  // namespace ui_common
