// The main window's Table menu, after Pools: Create Table..., Join
// Table..., Leave Table and Table Window (Ctrl+J). While the window program
// sits at a table, the main window's Roll sends its roll there (roll())
// and shows the table's answer (rollAnswered) as it shows a local roll;
// a roll is never made locally instead. The server's address is remembered
// in the roll log's settings.
//
// Where the build has no shared table (table_menu_none.cpp) there is no
// menu and the program is never seated.
#pragma once

#include <QObject>
#include <QString>
#include <functional>
#include <memory>
#include <string>

#include "engine/roll.h"
#include "history/pool.h"
#include "ui_common/window_services.h"

class QMainWindow;

namespace main_window {

// A roll the table answered, as the main window shows and logs it.
struct TableRoll {
    std::string nonce{};
    bool counted = false;  // a result to show; else `error` or a blind roll
    bool hidden = false;   // a blind roll: only the game master sees it
    std::string error{};   // the roll rules' sentence for a roll not counted
    engine::RollResult result{};
    std::string room{};     // the room's link, for the roll log
    std::string request{};  // {"seq": N, "request": {...}}, for the roll log
};

class TableMenu final : public QObject {
    Q_OBJECT

  public:
    TableMenu(QMainWindow* window, ui_common::WindowServices services,
              std::function<history::Pool()> currentPool);
    ~TableMenu() override;

    // Whether Roll goes to a table (while joined, and while reconnecting).
    bool seated() const;
    // Sends a roll to the table; its nonce, or empty with `why` set.
    std::string roll(const engine::RollRequest& request, bool openTest, const std::string& label,
                     QString& why);
    void retranslate();

  signals:
    void rollAnswered(const main_window::TableRoll& roll);
    // The table refused a roll (a sentence for the player).
    void rollRefused(const std::string& nonce, const QString& sentence);

  private:
    struct State;
    std::unique_ptr<State> m_state;
};

}  // namespace main_window
