// Pieces both windows share. Pictures are the program's own XPM drawings
// (make_pictures.py); the seams let tests count beeps and catch warnings
// instead of blocking on a message box.
#pragma once

#include <QIcon>
#include <QPixmap>
#include <QRect>
#include <QString>
#include <functional>
#include <string>
#include <string_view>

class QLineEdit;
class QWidget;

namespace ui_common {

// The 32 x 32 die icon: window icon, dialog picture, program icon.
QPixmap DieIconPixmap();
QIcon DieIcon();
// The 16 x 15 copy glyph of the copy button.
QPixmap CopyGlyphPixmap();

// Makes the free "Tahoma" of Debian's fonts-wine known to Qt (fontconfig
// does not scan its folder). Quietly does nothing when it is not installed.
// Safe to call more than once.
void LoadBundledFonts();

// The system's default beep.
class Beeper {
  public:
    virtual ~Beeper() = default;
    virtual void Beep() = 0;
};

// A modal warning with OK: the caption and a sentence in plain words.
class Warnings {
  public:
    virtual ~Warnings() = default;
    virtual void Warn(QWidget* parent, const QString& caption, const QString& text) = 0;
};

// The real ones: QApplication::beep() and QMessageBox::warning.
Beeper& SystemBeeper();
Warnings& SystemWarnings();

// After every change of `box`'s text, writes rule(text) back into it, and
// only when that differs, so that a text already in normal form keeps its
// caret, selection and undo history.
void RewriteOnChange(QLineEdit* box, std::function<std::string(std::string_view)> rule);

// A place and size given in layout units of 1/1440 inch, as pixels at 96
// dots per inch (15 units to a pixel); Qt scales them for other densities.
QRect Units(int left, int top, int width, int height);

// The application title.
QString AppTitle();

}  // namespace ui_common
