#include "ui_common/ui_common.h"

#include <QApplication>
#include <QFile>
#include <QFontDatabase>
#include <QLineEdit>
#include <QMessageBox>

#include "korvessan/build_info.h"

// The XPM files are C arrays.
#include "ui_common/copy_glyph.xpm"
#include "ui_common/die_icon.xpm"

namespace ui_common {

QPixmap DieIconPixmap() { return QPixmap(die_icon_xpm); }

QIcon DieIcon() { return QIcon(DieIconPixmap()); }

QPixmap CopyGlyphPixmap() { return QPixmap(copy_glyph_xpm); }

void LoadBundledFonts() {
    static bool loaded = false;
    if (loaded) return;
    loaded = true;
    for (const char* file :
         {"/usr/share/wine/fonts/tahoma.ttf", "/usr/share/wine/fonts/tahomabd.ttf"}) {
        if (QFile::exists(file)) QFontDatabase::addApplicationFont(file);
    }
}

namespace {

class QtBeeper final : public Beeper {
  public:
    void Beep() override { QApplication::beep(); }
};

class QtWarnings final : public Warnings {
  public:
    void Warn(QWidget* parent, const QString& caption, const QString& text) override {
        QMessageBox::warning(parent, caption, text);
    }
};

}  // namespace

Beeper& SystemBeeper() {
    static QtBeeper beeper;
    return beeper;
}

Warnings& SystemWarnings() {
    static QtWarnings warnings;
    return warnings;
}

void RewriteOnChange(QLineEdit* box, std::function<std::string(std::string_view)> rule) {
    // Read text() rather than the signal's argument: after a nested rewrite
    // the outer emission delivers the old text last.
    QObject::connect(box, &QLineEdit::textChanged, box, [box, rule = std::move(rule)] {
        const QString current = box->text();
        const QByteArray utf8 = current.toUtf8();
        const QString normal = QString::fromStdString(
            rule(std::string_view(utf8.constData(), static_cast<std::size_t>(utf8.size()))));
        if (normal != current) box->setText(normal);
    });
}

QRect Units(int left, int top, int width, int height) {
    return QRect(left / 15, top / 15, width / 15, height / 15);
}

QString AppTitle() { return QString::fromUtf8(korvessan::kAppTitle); }

}  // namespace ui_common
