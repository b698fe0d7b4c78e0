// The About and Options dialog: shows the title and version, edits the two
// settings of the success rule, and starts the system information tool.
//
// Every showing runs the load routine (settings -> controls); OK, Enter and
// Esc run SaveSettings (controls -> file -> settings) and close the dialog,
// which stays open with a warning when saving fails; the close box closes
// without saving. System Info runs the launcher over its seams.
#pragma once

#include <QDialog>

#include "ui_common/ui_common.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace statup {
class FileLayer;
}
namespace sysinfo {
class Registry;
class ProgramStarter;
class MessageSink;
}  // namespace sysinfo

// What the dialog reaches outside itself. Null members mean the real thing.
struct AboutServices {
    statup::FileLayer* files = nullptr;
    sysinfo::Registry* registry = nullptr;
    sysinfo::ProgramStarter* starter = nullptr;
    sysinfo::MessageSink* messages = nullptr;
    ui_common::Warnings* warnings = nullptr;
};

class frmAbout : public QDialog {
    Q_OBJECT

  public:
    explicit frmAbout(AboutServices services = {});
    ~frmAbout() override;

    // The launcher, as the System Info button runs it.
    void StartSysInfo();

  protected:
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

  private:
    void LoadRoutine();
    void OkProcedure();

    AboutServices services_;
    QLabel* picIcon_;
    QLabel* lblTitle_;
    QLabel* lblVersion_;
    QLabel* lblDescription_;
    QLineEdit* txtOverNum_;
    QCheckBox* chkOverSuccess_;
    QPushButton* cmdOK_;
    QLabel* lblDisclaimer_;
    QPushButton* cmdSysInfo_;
};
