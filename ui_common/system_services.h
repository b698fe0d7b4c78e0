// The real window services: QApplication::beep(), the application
// clipboard, QMessageBox and QInputDialog, and QFileDialog.
#pragma once

#include "ui_common/window_services.h"

namespace ui_common {

// Has no data members, like the other classes here, so one object can serve several windows.
class SystemBeeper final : public Beeper {
  public:
    void beep() override;
};

// Works on the one clipboard of the application, so a QGuiApplication must exist before either
// call.
class SystemClipboard final : public Clipboard {
  public:
    void clear() override;
    void setText(const QString& text) override;
};

class SystemMessageBoxes final : public MessageBoxes {
  public:
    void warn(QWidget* parent, const QString& caption, const QString& text) override;
    void inform(QWidget* parent, const QString& caption, const QString& text) override;
    bool ask(QWidget* parent, const QString& caption, const QString& text) override;
    // No value means the user cancelled; an empty string means an empty text was confirmed.
    std::optional<QString> askText(QWidget* parent, const QString& caption, const QString& prompt,
                                   const QString& proposal) override;
};

class SystemFileChooser final : public FileChooser {
  public:
    // Returns the chosen path, or an empty string on cancel. It only asks: writing the file is
    // left to the caller.
    QString chooseSaveFile(QWidget* parent, const QString& caption, const QString& suggestedName,
                           const QString& filter) override;
    // An empty string on cancel here too.
    QString chooseOpenFile(QWidget* parent, const QString& caption, const QString& folder,
                           const QString& filter) override;
};

}  // namespace ui_common
