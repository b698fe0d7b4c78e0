// The roll log window: every logged roll, newest first, with its label,
// pool, result and luck; the selected roll's result text in full and the
// faces behind each of its totals; how lucky the session has been; and the
// commands Repeat, Copy, Copy Faces, Export, Clear Log and New Session.
//
// The main window makes it when first asked for, tells it of every roll it
// logs (rollLogged), and does what Repeat asks (repeatRequested): it sets
// its own boxes to the roll's pool and rolls as the Roll button does. The
// window reads and edits the log through the roll log service; when the
// log is paused it says why in one line and goes on showing what it can.
#pragma once

#include <QDialog>
#include <vector>

#include "engine/luck.h"
#include "history/roll_record.h"
#include "ui_common/window_services.h"

class QCheckBox;
class QLabel;
class QPlainTextEdit;
class QPushButton;

namespace log_window {

class RollLogModel;
class RollSession;
class RollTable;

class LogWindow final : public QDialog {
    Q_OBJECT

  public:
    LogWindow(ui_common::WindowServices services, RollSession& session, QWidget* parent);
    ~LogWindow() override;

    // A roll was added to the log.
    void rollLogged();

  signals:
    // Repeat: the main window rolls this roll's pool again, with its label.
    void repeatRequested(const history::RollRecord& roll);

  protected:
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;

  private:
    // Sets the window's texts in the language spoken now.
    void retranslate();
    void refresh();
    void showSession();
    void showStatus();
    void showSelectedRoll();
    std::vector<int> selectedRows() const;
    void onRepeat(int row);
    void onCopy();
    void onCopyFaces();
    void onExport();
    void onClearLog();
    void onNewSession();
    void onKeepLogToggled(bool keep);

    ui_common::WindowServices m_services;
    RollSession& m_session;
    RollLogModel* m_model = nullptr;
    RollTable* m_table = nullptr;
    QLabel* m_lblSession = nullptr;
    QLabel* m_lblStatus = nullptr;
    QPlainTextEdit* m_txtRollResult = nullptr;
    QPlainTextEdit* m_txtRollFaces = nullptr;
    QPushButton* m_cmdRepeat = nullptr;
    QPushButton* m_cmdCopy = nullptr;
    QPushButton* m_cmdCopyFaces = nullptr;
    QPushButton* m_cmdExport = nullptr;
    QPushButton* m_cmdClear = nullptr;
    QPushButton* m_cmdNewSession = nullptr;
    QPushButton* m_cmdClose = nullptr;
    QCheckBox* m_chkKeepLog = nullptr;
};

// The selected roll's faces as its detail shows them: a line a die, the
// first `maxDice` dice and a line saying how many more; or why there are
// none to show.
inline constexpr int kFacesShown = 200;
QString facesDetail(const history::RollRecord& roll, int maxDice = kFacesShown);

// "This session: 23 rolls, luck 41% on average (as low or lower in 12% of
// sessions)", with "too few rolls to tell" below ten rolls.
QString sessionText(const std::vector<engine::RollLuck>& lucks);

}  // namespace log_window
