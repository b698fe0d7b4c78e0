#include "ui_common/ui_common.h"

#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QFileDialog>
#include <QFontDatabase>
#include <QLineEdit>
#include <QMessageBox>

#include "korvessan/build_info.h"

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

void SystemBeeper::beep() { QApplication::beep(); }

void SystemClipboard::clear() { QGuiApplication::clipboard()->clear(); }

void SystemClipboard::setText(const QString& text) { QGuiApplication::clipboard()->setText(text); }

void SystemMessageBoxes::warn(QWidget* parent, const QString& caption, const QString& text) {
    QMessageBox::warning(parent, caption, text);
}

void SystemMessageBoxes::inform(QWidget* parent, const QString& caption, const QString& text) {
    QMessageBox box(QMessageBox::NoIcon, caption, text, QMessageBox::Ok, parent);
    box.exec();
}

QString SystemSaveFileChooser::chooseSaveFile(QWidget* parent, const QString& caption,
                                              const QString& suggestedName, const QString& filter) {
    return QFileDialog::getSaveFileName(parent, caption, suggestedName, filter);
}

void rewriteOnChange(QLineEdit* box, std::function<std::string(std::string_view)> rule) {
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

QRect units(int left, int top, int width, int height) {
    return QRect(left / 15, top / 15, width / 15, height / 15);
}

QString appTitle() { return QString::fromUtf8(korvessan::kAppTitle); }

}  // namespace ui_common
