// The main window: two entry boxes with their shortcut buttons, the die
// mode, the switches, the Roll command and the result display, and the
// Shortcuts menu.
//
// A roll reads the entry texts and the settings into a RollRequest, runs the
// engine, builds the result text, and only then writes the result box, the
// successes, the highest total and the warning label, and beeps; a failed
// roll writes nothing and says why. The entry boxes keep their own text in
// normal form after every change. Widgets carry the names tests look for:
// array members are "cmdNumDie_3", "optD6mode_1" and so on, with the index
// also in the property "index".
#pragma once

#include <QMainWindow>
#include <memory>

#include "about_dialog/frm_about.h"
#include "engine/dice.h"
#include "ui_common/ui_common.h"

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class EntryBox;

// What the window reaches outside itself. Null members mean the real thing;
// without a source the window seeds its own generator from the clock.
struct VelkServices {
    engine::UniformSource* source = nullptr;
    ui_common::Beeper* beeper = nullptr;
    ui_common::Warnings* warnings = nullptr;
    AboutServices about;
};

class velk : public QMainWindow {
    Q_OBJECT

  public:
    explicit velk(VelkServices services = {});
    ~velk() override;

    // Places the window in the middle of its screen.
    void CentreOnScreen();

    // The text the result box holds, line breaks as CR LF.
    QString ResultText() const;

  private:
    void LoadRoutine();
    void BuildControls();
    void BuildMenu();
    void SetTabOrder();

    void cmdRoll_Click();
    void cmdCopy_Click();
    void optD6mode_Click(int index);
    void chkOpenTest_Click();
    void ShortcutStep(QLineEdit* box, int index);
    void FocusEntry(QLineEdit* box);
    void About_Click();

    VelkServices services_;
    std::unique_ptr<engine::UniformSource> ownSource_;
    engine::UniformSource* source_ = nullptr;
    bool D8Mode = false;

    QGroupBox* Frame1_ = nullptr;
    QGroupBox* Frame2_ = nullptr;
    EntryBox* txtNumDice_ = nullptr;
    EntryBox* txtTargetNum_ = nullptr;
    QRadioButton* optD6mode_[2] = {};
    QCheckBox* chkOpenTest_ = nullptr;
    QPlainTextEdit* txtResult_ = nullptr;
    QPushButton* cmdRoll_ = nullptr;
    QLineEdit* txtHighest_ = nullptr;
    QLineEdit* txtSuccess_ = nullptr;
    QPushButton* cmdCopy_ = nullptr;
    QCheckBox* chkSynopsis_ = nullptr;
    QLabel* lblRuleOfOne_ = nullptr;
    QString resultText_;
    std::unique_ptr<frmAbout> about_;
};
