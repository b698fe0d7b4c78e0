// What the windows share: the program's pictures (its own XPM drawings, from
// make_pictures.py), the bundled-font loader, the layout units, the
// rewrite-on-change rule for text boxes, and the services a window reaches
// outside itself.
//
// A window never finds a service on its own: the program's entry builds the
// real ones (settings store, dice, registry, program starter, clipboard,
// beep, message boxes, file chooser) and passes them in as WindowServices; tests pass
// fakes that count beeps and record messages instead of blocking.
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

namespace engine {
class UniformSource;
}
namespace launcher {
class Registry;
class ProgramStarter;
}  // namespace launcher
namespace startup {
class SettingsStore;
}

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

// The system's default beep.
class Beeper {
  public:
    virtual ~Beeper() = default;
    virtual void beep() = 0;
};

// The clipboard: emptied, then given plain text.
class Clipboard {
  public:
    virtual ~Clipboard() = default;
    virtual void clear() = 0;
    virtual void setText(const QString& text) = 0;
};

// Modal message boxes with OK only: a warning (a sentence saying what went
// wrong and what to do) and a plain message without an icon.
class MessageBoxes {
  public:
    virtual ~MessageBoxes() = default;
    virtual void warn(QWidget* parent, const QString& caption, const QString& text) = 0;
    virtual void inform(QWidget* parent, const QString& caption, const QString& text) = 0;
};

// Asks where to save a file; empty when the user cancels.
class SaveFileChooser {
  public:
    virtual ~SaveFileChooser() = default;
    virtual QString chooseSaveFile(QWidget* parent, const QString& caption,
                                   const QString& suggestedName, const QString& filter) = 0;
};

// The real ones: QApplication::beep(), the application clipboard,
// QMessageBox and QFileDialog.
class SystemBeeper final : public Beeper {
  public:
    void beep() override;
};
class SystemClipboard final : public Clipboard {
  public:
    void clear() override;
    void setText(const QString& text) override;
};
class SystemMessageBoxes final : public MessageBoxes {
  public:
    void warn(QWidget* parent, const QString& caption, const QString& text) override;
    void inform(QWidget* parent, const QString& caption, const QString& text) override;
};
class SystemSaveFileChooser final : public SaveFileChooser {
  public:
    QString chooseSaveFile(QWidget* parent, const QString& caption, const QString& suggestedName,
                           const QString& filter) override;
};

// Everything a window reaches outside itself. All must outlive the windows.
struct WindowServices {
    startup::SettingsStore& settings;
    engine::UniformSource& dice;
    launcher::Registry& registry;
    launcher::ProgramStarter& starter;
    Clipboard& clipboard;
    Beeper& beeper;
    MessageBoxes& messages;
    SaveFileChooser& saveChooser;
};

// After every change of `box`'s text, writes rule(text) back into it, and
// only when that differs, so that a text already in normal form keeps its
// caret, selection and undo history.
void rewriteOnChange(QLineEdit* box, std::function<std::string(std::string_view)> rule);

// A place and size given in layout units of 1/1440 inch, as pixels at 96
// dots per inch (15 units to a pixel); Qt scales them for other densities.
QRect units(int left, int top, int width, int height);

// The application title.
QString appTitle();

}  // namespace ui_common
