// The main window: two entry boxes with their shortcut buttons, the die
// mode, the switches, the Roll command and the result display, and the
// Shortcuts menu, which also opens the odds window and the roll log, and the
// Pools menu of saved pools, rolled with one keystroke (pools_menu.h).
//
// A roll reads the entry texts and the store's current settings into a
// RollRequest, runs the engine with the dice it was given, builds the
// result text, and only then writes the result box, the successes, the
// highest total and the warning label, and beeps; a failed roll writes
// nothing and says why. A roll that was shown is then added to the roll log
// with its luck (roll_recorder.h; unless the log is turned off); a log that
// cannot be written never costs the roll. The entry boxes keep their own
// text in normal form after every change. The odds window, the roll log and
// Manage Pools open beside the window (ui_common/window_place.h). The
// Shortcuts menu's Language chooses the language of every window, which
// the roll log remembers; the windows set their texts again when it
// changes (each window's retranslate). Widgets
// carry the names tests look for: array members are "cmdNumDie_3",
// "optD6mode_1" and so on, with the index also in the property "index".
#pragma once

#include <QMainWindow>
#include <array>
#include <map>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/roll.h"
#include "ui_common/window_services.h"

class QAction;
class QActionGroup;
class QCheckBox;
class QGroupBox;
class QLabel;
class QMenu;
class QPushButton;
class QLineEdit;
class QPlainTextEdit;
class QRadioButton;

namespace about_dialog {
class AboutDialog;
}
namespace history {
struct Pool;
struct RollRecord;
}  // namespace history
namespace log_window {
class LogWindow;
class RollSession;
}  // namespace log_window
namespace odds_window {
class OddsWindow;
}

namespace main_window {

class EntryBox;
class PoolsMenu;
class RollRecorder;
class TableMenu;
struct TableRoll;

class MainWindow : public QMainWindow {
    Q_OBJECT

  public:
    explicit MainWindow(ui_common::WindowServices services);
    ~MainWindow() override;

    // Places the window in the middle of its screen.
    void centreOnScreen();

    // The text the result box holds, line breaks as CR LF.
    QString resultText() const;

    // Sets the boxes, the die mode and Open Test to `roll`'s pool as if the
    // player had entered them, and rolls as the Roll button does, the new
    // roll keeping the label.
    void repeatRoll(const history::RollRecord& roll);

    // Sets the boxes, the die mode and Open Test to `pool` as if the player
    // had entered them, and rolls, the roll labelled with the pool's name.
    void rollPool(const history::Pool& pool);

  protected:
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;

  private:
    void buildControls();
    void buildMenu();
    void buildLanguageMenu(QMenu* menu);
    // Sets every text of the window in the language spoken now.
    void retranslate();
    void chooseLanguage(const QString& code);
    // The pool the window would roll now, without a name.
    history::Pool currentPool() const;
    // Sets the boxes, mode and Open Test as the player would.
    void enterPool(std::int16_t dice, double target, engine::DieMode mode, bool openTest);

    void onRollClicked();
    // The Roll command; a roll that is shown is logged with `label`.
    void roll(const std::string& label);
    // What a roll's display needs besides its result; a table's roll keeps
    // it until the table answers.
    struct ShownRoll {
        engine::RollRequest request;
        std::string dice;  // the entry texts
        std::string target;
        bool openTest = false;
        std::string label;
    };
    // Writes the result box, the successes, the highest total and the
    // warning, beeps and logs: a local roll's and a table's alike.
    void showRoll(const ShownRoll& shown, engine::RollResult result, const std::string& tableRoom,
                  const std::string& tableRequest);
    void onTableRoll(const TableRoll& roll);
    void logRoll(const engine::RollRequest& request, const engine::RollResult& result,
                 bool openTest, const std::string& label, const std::string& tableRoom = {},
                 const std::string& tableRequest = {});
    void onCopyClicked();
    void onDieModeSelected(int index);
    void onOpenTestToggled();
    void onShortcutClicked(QLineEdit* box, int index);
    void focusEntry(QLineEdit* box);
    void onAboutTriggered();
    void onOddsTriggered();
    void onRollLogTriggered();
    // Hands the odds window (when there is one) the state it follows.
    void updateOdds();

    ui_common::WindowServices m_services;
    bool m_d8Mode = false;

    QGroupBox* m_frame1 = nullptr;
    QGroupBox* m_frame2 = nullptr;
    EntryBox* m_txtNumDice = nullptr;
    EntryBox* m_txtTargetNum = nullptr;
    std::array<QPushButton*, 11> m_cmdNumDie = {};
    std::array<QPushButton*, 11> m_cmdTarNum = {};
    QRadioButton* m_optD6mode[2] = {};
    QCheckBox* m_chkOpenTest = nullptr;
    QPlainTextEdit* m_txtResult = nullptr;
    QPushButton* m_cmdRoll = nullptr;
    QLabel* m_label2 = nullptr;
    QLabel* m_label1 = nullptr;
    QLineEdit* m_txtHighest = nullptr;
    QLineEdit* m_txtSuccess = nullptr;
    QPushButton* m_cmdCopy = nullptr;
    QCheckBox* m_chkSynopsis = nullptr;
    QLabel* m_lblRuleOfOne = nullptr;
    // The Shortcuts menu and its items, by objectName.
    QMenu* m_shortcuts = nullptr;
    QAction* m_numDice = nullptr;
    QAction* m_targNum = nullptr;
    QAction* m_roll = nullptr;
    QAction* m_oddsItem = nullptr;
    QAction* m_rollLogItem = nullptr;
    QAction* m_about = nullptr;
    QMenu* m_language = nullptr;
    QAction* m_systemLanguage = nullptr;
    QActionGroup* m_languages = nullptr;
    QString m_resultText;
    // The last roll's faces, for its tooltip, which a change of language
    // writes again.
    engine::DieMode m_facesMode = engine::DieMode::D6;
    std::vector<std::uint8_t> m_faces;
    std::unique_ptr<about_dialog::AboutDialog> m_aboutDialog;
    odds_window::OddsWindow* m_odds = nullptr;   // a child: goes with the window
    log_window::LogWindow* m_rollLog = nullptr;  // likewise
    std::unique_ptr<log_window::RollSession> m_session;
    std::unique_ptr<RollRecorder> m_recorder;
    PoolsMenu* m_poolsMenu = nullptr;  // a child: goes with the window
    TableMenu* m_tableMenu = nullptr;  // likewise
    // The rolls sent to the table and not yet answered, by nonce.
    std::map<std::string, ShownRoll> m_tableRolls;
};

// The result box's tooltip: the faces of the last roll's highest totals,
// at most kFacesInTooltip of them, so that the window itself stays as it is.
inline constexpr int kFacesInTooltip = 20;
QString highestFacesText(engine::DieMode mode, std::span<const std::uint8_t> faces);

}  // namespace main_window
