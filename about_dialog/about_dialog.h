// The About and Options dialog: shows the title and version, edits the two
// settings of the success rule, and starts the system information tool.
//
// Every showing runs the load routine (settings store -> controls); OK,
// Enter and Esc save through the store (controls -> file -> store, which
// tells its subscribers) and close the dialog, which stays open with a
// warning when saving fails; the close box closes without saving. System
// Info runs the launcher over the registry and program starter it is given.
// Its texts are set in the player's language, again whenever it changes
// (retranslate).
#pragma once

#include <QDialog>

#include "ui_common/window_services.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace about_dialog {

class AboutDialog : public QDialog {
    Q_OBJECT

  public:
    explicit AboutDialog(ui_common::WindowServices services);
    ~AboutDialog() override;

  protected:
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void changeEvent(QEvent* event) override;

  private:
    void retranslate();
    void loadRoutine();
    void onOkClicked();
    void onSysInfoClicked();

    ui_common::WindowServices m_services;
    QLabel* m_picIcon = nullptr;
    QLabel* m_lblTitle = nullptr;
    QLabel* m_lblVersion = nullptr;
    QLabel* m_lblDescription = nullptr;
    QLineEdit* m_txtOverNum = nullptr;
    QCheckBox* m_chkOverSuccess = nullptr;
    QPushButton* m_cmdOK = nullptr;
    QPushButton* m_cmdSysInfo = nullptr;
};

}  // namespace about_dialog
