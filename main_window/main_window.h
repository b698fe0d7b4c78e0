// The main window: two entry boxes with their shortcut buttons, the die
// mode, the switches, the Roll command and the result display, and the
// Shortcuts menu, which also opens the odds window.
//
// A roll reads the entry texts and the store's current settings into a
// RollRequest, runs the engine with the dice it was given, builds the
// result text, and only then writes the result box, the successes, the
// highest total and the warning label, and beeps; a failed roll writes
// nothing and says why. The entry boxes keep their own text in normal form
// after every change. Widgets carry the names tests look for: array
// members are "cmdNumDie_3", "optD6mode_1" and so on, with the index also
// in the property "index".
#pragma once

#include <QMainWindow>
#include <memory>

#include "ui_common/window_services.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QRadioButton;

namespace about_dialog {
class AboutDialog;
}
namespace odds_window {
class OddsWindow;
}

namespace main_window {

class EntryBox;

class MainWindow : public QMainWindow {
    Q_OBJECT

  public:
    explicit MainWindow(ui_common::WindowServices services);
    ~MainWindow() override;

    // Places the window in the middle of its screen.
    void centreOnScreen();

    // The text the result box holds, line breaks as CR LF.
    QString resultText() const;

  protected:
    void closeEvent(QCloseEvent* event) override;

  private:
    void buildControls();
    void buildMenu();

    void onRollClicked();
    void onCopyClicked();
    void onDieModeSelected(int index);
    void onOpenTestToggled();
    void onShortcutClicked(QLineEdit* box, int index);
    void focusEntry(QLineEdit* box);
    void onAboutTriggered();
    void onOddsTriggered();
    // Hands the odds window (when there is one) the state it follows.
    void updateOdds();
    void placeBeside(QWidget* other) const;

    ui_common::WindowServices m_services;
    bool m_d8Mode = false;

    EntryBox* m_txtNumDice = nullptr;
    EntryBox* m_txtTargetNum = nullptr;
    QRadioButton* m_optD6mode[2] = {};
    QCheckBox* m_chkOpenTest = nullptr;
    QPlainTextEdit* m_txtResult = nullptr;
    QLineEdit* m_txtHighest = nullptr;
    QLineEdit* m_txtSuccess = nullptr;
    QCheckBox* m_chkSynopsis = nullptr;
    QLabel* m_lblRuleOfOne = nullptr;
    QString m_resultText;
    std::unique_ptr<about_dialog::AboutDialog> m_about;
    odds_window::OddsWindow* m_odds = nullptr;  // a child: goes with the window
};

}  // namespace main_window
