// The Table window, "Table - Korvessan Dice Roller" (objectName frmTable):
// the state of the connection in a status line, the room's link for
// players and, to the game master alone, the game master's link (each
// selectable, with a Copy button), the chain's fingerprint, the feed
// (feed_model.h), which takes the window's width, and a narrow column
// beside it with the people at the table, the visibility of the next roll
// and, for the game master, Reveal, Ask a player, Remove a player, Lock
// the table and Close the table. It reads and commands a TableSession,
// which may go (Leave Table) and come again.
//
// The feed's columns are sized from the widest texts they hold in the
// language spoken, and the window never gets narrower than shows them
// all.
#pragma once

#include <QWidget>
#include <functional>

#include "table_core/roll_spec.h"
#include "ui_common/window_services.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QTableView;

namespace table_window {

class FeedModel;
class TableSession;

class TableWindow final : public QWidget {
    Q_OBJECT

  public:
    // `currentPool` is the pool the main window would roll now, what Ask a
    // player asks for.
    TableWindow(ui_common::WindowServices services,
                std::function<table_core::RollSpec()> currentPool, QWidget* parent = nullptr);

    // The session shown, or none (not at a table).
    void setSession(TableSession* session);
    // The visibility chosen for the next roll.
    table_core::Visibility visibility() const;

  protected:
    void changeEvent(QEvent* event) override;

  private:
    void retranslate();
    void fitColumns();
    void setStatus(const QString& text);
    void copy(const QLineEdit* link);
    void refresh();
    void refreshFeed();
    void refreshPeople();
    // Each player's luck over the counted rolls of theirs this seat sees.
    void refreshLuck();
    std::int64_t selectedPlayer() const;
    void onAsk();
    void onRemove();
    void onClose();

    ui_common::WindowServices m_services;
    std::function<table_core::RollSpec()> m_currentPool;
    TableSession* m_session = nullptr;
    FeedModel* m_feed = nullptr;
    QLabel* m_status = nullptr;
    QLabel* m_roomLinkCaption = nullptr;
    QLineEdit* m_roomLink = nullptr;
    QPushButton* m_copyRoomLink = nullptr;
    QLabel* m_gameMasterLinkCaption = nullptr;
    QLineEdit* m_gameMasterLink = nullptr;
    QPushButton* m_copyGameMasterLink = nullptr;
    QLabel* m_fingerprint = nullptr;
    QLabel* m_peopleCaption = nullptr;
    QListWidget* m_people = nullptr;
    QLabel* m_luckCaption = nullptr;
    QListWidget* m_luck = nullptr;
    QLabel* m_visibilityCaption = nullptr;
    QComboBox* m_visibility = nullptr;
    QTableView* m_table = nullptr;
    QPushButton* m_reveal = nullptr;
    QPushButton* m_ask = nullptr;
    QPushButton* m_remove = nullptr;
    QPushButton* m_lock = nullptr;
    QPushButton* m_close = nullptr;
};

}  // namespace table_window
