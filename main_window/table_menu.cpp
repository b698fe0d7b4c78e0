/*
 * Runs the Table menu and carries rolls between the main window and a shared table. Creating and
 * joining both end in the same sit function, which replaces the session, connects its signals and
 * shows the Table window. A roll goes out through roll(), and its outcome comes back later as
 * rollAnswered or rollRefused, matched to the request by its nonce. Creating a room runs on a
 * second thread, which posts its outcome back to the window's thread. The session pointer is the
 * shared state: null means that no table is joined.
 */
#include "main_window/table_menu.h"

#include <QAction>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMetaObject>
#include <QPointer>
#include <cmath>
#include <thread>

#include "history/roll_log.h"
#include "table_client/room_link.h"
#include "table_client/seat_tokens.h"
#include "table_client/table_session.h"
#include "table_core/sent_requests.h"
#include "table_window/join_dialog.h"
#include "table_window/table_session.h"
#include "table_window/table_window.h"
#include "ui_common/texts.h"
#include "ui_common/window_place.h"
#include "startup/settings_store.h"

namespace main_window {

namespace {

QString fromStd(const std::string& text) { return QString::fromStdString(text); }

// Where `room`'s seat is kept in `folder`, or nowhere.
std::string tokenFileOf(const std::string& folder, const table_client::RoomLink& room) {
    return folder.empty() ? std::string() : table_client::tokenPath(folder, room);
}

}  // namespace

// What the menu's handlers share. They fetch it through m_state each time they run, so they see
// the session and window of that moment and not those of when they were connected.
struct TableMenu::State {
    State(QMainWindow* w, ui_common::WindowServices s, std::function<history::Pool()> pool)
        : window(w), services(s), currentPool(std::move(pool)) {}
    QMainWindow* window = nullptr;
    ui_common::WindowServices services;
    std::function<history::Pool()> currentPool;
    QMenu* menu = nullptr;
    QAction* create = nullptr;
    QAction* join = nullptr;
    QAction* leave = nullptr;
    QAction* show = nullptr;
    // Owned here, while the Table window belongs to the main window and is only handed a plain
    // pointer to this. Whoever replaces or drops the session therefore calls setSession(nullptr)
    // on the window first.
    std::unique_ptr<table_window::TableSession> session;
    table_window::TableWindow* tableWindow = nullptr;  // a child of the main window
    // Creating a room asks the server over HTTP: on a thread of its own, so
    // that the window never waits on it; joined before the menu goes.
    std::thread creating;
    // Sits at a room, leaving any table before.
    std::function<void(table_client::JoinRequest)> sit;
};

TableMenu::TableMenu(QMainWindow* window, ui_common::WindowServices services,
                     std::function<history::Pool()> currentPool)
    : QObject(window),
      m_state(std::make_unique<State>(window, services, std::move(currentPool))) {
    State& s = *m_state;
    // Without a network there is no menu, and the actions stay null. The other methods allow for
    // this: retranslate() tests the menu, and seated() and roll() find no session.
    if (!services.tableNetwork) return;
    s.menu = window->menuBar()->addMenu(QString());
    s.menu->setObjectName("Table");
    // Items are made without text; the constructor does not call retranslate(), so the owner has
    // to do so before the menu can be read.
    auto add = [&s](const char* name, QKeySequence key = {}) {
        QAction* action = s.menu->addAction(QString());
        action->setObjectName(name);
        action->setShortcut(key);
        return action;
    };
    s.create = add("CreateTable");
    s.join = add("JoinTable");
    s.leave = add("LeaveTable");
    s.menu->addSeparator();
    s.show = add("TableWindow", QKeySequence(Qt::CTRL | Qt::Key_J));
    // The window's own, so that Ctrl+J works without the menu opened.
    window->addAction(s.show);

    // Builds the Table window on first use and returns the same one afterwards. Later code tests
    // st.tableWindow directly where it must not bring a window into being.
    auto tableWindow = [this]() -> table_window::TableWindow& {
        State& st = *m_state;
        if (!st.tableWindow) {
            st.tableWindow = new table_window::TableWindow(
                st.services,
                [this] {
                    // Read when the Table window asks, not when it is built, so the pool and
                    // settings are the current ones. A fractional target is rounded here, 4.5 to
                    // 5, whereas roll() turns it away.
                    const history::Pool pool = m_state->currentPool();
                    const startup::Settings& settings = m_state->services.settings.current();
                    return table_core::RollSpec{
                        .dice = pool.dice,
                        .target = static_cast<int>(std::lround(pool.target)),
                        .mode = pool.mode,
                        .openTest = pool.openTest,
                        .allowSuccess = settings.allowSuccess,
                        .overNum = settings.overNum,
                        .label = {},
                        .visibility = table_core::Visibility::Public};
                },
                st.window);
            ui_common::placeBeside(st.tableWindow, st.window);
            // A window built while a session is already running gets it here; with none it gets
            // null.
            st.tableWindow->setSession(st.session.get());
        }
        return *st.tableWindow;
    };
    auto showWindow = [tableWindow] {
        table_window::TableWindow& w = tableWindow();
        w.show();
        w.raise();
        w.activateWindow();
    };

    // Sits at `join`'s room, leaving any table before.
    auto sit = [this, tableWindow, showWindow](table_client::JoinRequest join) {
        State& st = *m_state;
        // The window lets go of the old session before the assignment below destroys it. The new
        // session is constructed before the old one is destroyed, so for a moment both exist.
        if (st.tableWindow) st.tableWindow->setSession(nullptr);
        st.session = std::make_unique<table_window::TableSession>(*st.services.tableNetwork,
                                                                  std::move(join));
        table_window::TableSession* session = st.session.get();
        // The session is the sender, so this connection ends with it, and the raw session pointer
        // in the capture cannot be used after the session is gone.
        connect(session, &table_window::TableSession::rollCame, this,
                [this, session](const std::string& nonce, const table_core::RecordMessage& m) {
                    TableRoll answer;
                    answer.nonce = nonce;
                    answer.room = session->roomLink().toStdString();
                    // Looks up the request this answer belongs to, for keeping with the roll.
                    // toJson takes a list, so a list of one is made and its only element taken. If
                    // no nonce matches, the request text stays empty.
                    for (const table_core::SentRequest& sent : session->sent()) {
                        if (sent.request.nonce == nonce) {
                            answer.request =
                                table_core::toJson(std::vector<table_core::SentRequest>{sent})[0]
                                    .dump();
                        }
                    }
                    // Two steps down: the item must be a record, and its body a roll. If either is
                    // something else, rolled is null.
                    const auto* record = std::get_if<table_core::Record>(&m.item);
                    const auto* rolled =
                        record ? std::get_if<table_core::RollRecord>(&record->body) : nullptr;
                    // Three outcomes for the receiver: no readable roll in the record sets hidden,
                    // a counted result is converted to the engine's own form, and anything else
                    // carries the error.
                    if (!rolled) {
                        answer.hidden = true;
                    } else if (rolled->result.counted()) {
                        answer.counted = true;
                        answer.result = table_core::engineResult(rolled->result);
                    } else {
                        answer.error = rolled->result.error;
                    }
                    emit rollAnswered(answer);
                });
        connect(session, &table_window::TableSession::tableRefused, this,
                [this](const std::string& nonce, const QString& sentence) {
                    // A refusal without a nonce belongs to no particular roll, so there is nothing
                    // for the main window to match it with.
                    if (!nonce.empty()) emit rollRefused(nonce, sentence);
                });
        connect(session, &table_window::TableSession::linkChanged, this, [this] { retranslate(); });
        tableWindow().setSession(session);
        showWindow();
        // Leave Table is enabled there, now that a session exists.
        retranslate();
    };

    // Reads the dialog's server address; remembers it; empty with a warning.
    auto serverOf = [this](const QString& text) -> std::optional<table_client::RoomLink> {
        State& st = *m_state;
        const table_client::ParsedLink parsed = table_client::parseServerLink(text.toStdString());
        if (!parsed.ok()) {
            st.services.messages.warn(st.window, ui_common::appTitle(),
                                      tr("The server address is not one this program can use: %1")
                                          .arg(fromStd(parsed.error)));
            return std::nullopt;
        }
        // Kept only once it has parsed, and as typed, so the next dialog offers the same text
        // again.
        st.services.rollLog.setTableServer(text.toStdString());
        return parsed.link;
    };

    connect(s.join, &QAction::triggered, this, [this, serverOf, sit] {
        State& st = *m_state;
        table_window::JoinDialog dialog(table_window::JoinDialog::Kind::Join,
                                        fromStd(st.services.rollLog.tableServer()), st.window);
        if (dialog.exec() != QDialog::Accepted) return;
        std::optional<table_client::RoomLink> room;
        std::optional<std::string> token;
        // A room's whole link, as shared, or the game master's link with its
        // token, or the room's code at the server given.
        const std::string text = dialog.room().toStdString();
        std::string gmToken;
        // The forms are tried in turn: a room link, then a game master's link, and failing both
        // the text is taken as a bare code. The token is set only when the second form parses;
        // otherwise it stays unset and the token file is left to supply one.
        table_client::ParsedLink link = table_client::parseRoomLink(text);
        if (!link.ok()) {
            link = table_client::parseGameMasterLink(text, gmToken);
            if (link.ok()) token = gmToken;
        }
        if (link.ok()) {
            room = link.link;
            st.services.rollLog.setTableServer(dialog.server().toStdString());
        } else {
            room = serverOf(dialog.server());
            if (!room) return;
            // Codes are put in capitals, so "abcd" is sent as "ABCD".
            room->code = dialog.room().toUpper().toStdString();
        }
        // With no token given, the one kept for the room (from an earlier
        // run, or korvessan-roll's) takes the same seat again.
        sit({.room = *room,
             .name = dialog.name().toStdString(),
             .token = token,
             .since = 0,
             .tokenFile = tokenFileOf(st.services.tableTokenFolder, *room)});
    });

    s.sit = sit;
    connect(s.create, &QAction::triggered, this, [this, serverOf] {
        State& st = *m_state;
        // The thread stays joinable from its start until the queued call below joins it, even when
        // its work is done. Assigning a new thread over a joinable one would end the program.
        if (st.creating.joinable()) return;  // one at a time
        table_window::JoinDialog dialog(table_window::JoinDialog::Kind::Create,
                                        fromStd(st.services.rollLog.tableServer()), st.window);
        if (dialog.exec() != QDialog::Accepted) return;
        const auto server = serverOf(dialog.server());
        if (!server) return;
        const std::string tableName = dialog.room().toStdString();
        const std::string name = dialog.name().toStdString();
        st.create->setEnabled(false);
        // What the thread needs is taken out beforehand, so it does not read State, which the
        // window's thread may be changing meanwhile.
        table_client::Network& network = *st.services.tableNetwork;
        const std::string folder = st.services.tableTokenFolder;
        st.creating = std::thread([this, &network, server = *server, tableName, name, folder] {
            const table_client::CreatedRoom created =
                table_client::createRoom(network, server, tableName);
            // The game master's token is the only way back to the game
            // master's seat: kept at once, before anything else can fail.
            // Should that fail, the seat tries again once the table has
            // taken the token, and says so in the Table window.
            if (created.error.empty() && !folder.empty()) {
                table_client::RoomLink room = server;
                room.code = created.code;
                table_client::writeToken(tokenFileOf(folder, room), created.gmToken);
            }
            // Queued to this object, so the rest runs on the window's thread, where widgets may be
            // touched. If the menu is destroyed first, Qt drops the pending call.
            QMetaObject::invokeMethod(
                this,
                [this, created, server, name] {
                    State& st2 = *m_state;
                    // Hardly waits, as posting this call was the thread's last act. It also makes
                    // the thread unjoinable, which lets the next Create through.
                    if (st2.creating.joinable()) st2.creating.join();
                    st2.create->setEnabled(true);
                    if (!created.error.empty()) {
                        st2.services.messages.warn(
                            st2.window, ui_common::appTitle(),
                            tr("The table could not be created: %1").arg(fromStd(created.error)));
                        return;
                    }
                    table_client::RoomLink room = server;
                    room.code = created.code;
                    st2.sit({.room = room,
                             .name = name,
                             .token = created.gmToken,
                             .since = 0,
                             .tokenFile = tokenFileOf(st2.services.tableTokenFolder, room)});
                },
                Qt::QueuedConnection);
        });
    });

    connect(s.leave, &QAction::triggered, this, [this] {
        State& st = *m_state;
        // The same order as in sit: the window is told first, then the session is destroyed.
        if (st.tableWindow) st.tableWindow->setSession(nullptr);
        st.session.reset();
        retranslate();
    });
    connect(s.show, &QAction::triggered, this, showWindow);
}

TableMenu::~TableMenu() {
    // Destroying a joinable std::thread ends the program, and the thread still uses this object to
    // post its outcome. Closing therefore waits for a room request under way.
    if (m_state->creating.joinable()) m_state->creating.join();
}

// Stays true for a session that has ended, until the player leaves; roll() then refuses with a
// reason, so the roll is not quietly made elsewhere.
bool TableMenu::seated() const { return m_state->session != nullptr; }

// Returns the session's string for the request sent, or an empty one if it was turned away here.
// The reason is put in why for an ended session or a fractional target; with no session, why is
// left untouched.
std::string TableMenu::roll(const engine::RollRequest& request, bool openTest,
                            const std::string& label, QString& why) {
    State& s = *m_state;
    if (!s.session) return {};
    if (s.session->ended()) {
        why = tr("The table cannot be reached: %1 Leave the table to roll here.")
                  .arg(s.session->stateSentence());
        return {};
    }
    // 4.5 differs from its floor of 4 and is refused, while 4.0 passes, so the cast to int below
    // drops no fraction.
    if (request.targetNumber != std::floor(request.targetNumber)) {
        why = tr("The table takes whole target numbers only.");
        return {};
    }
    const table_core::RollRequest sent{
        .dicePool = {.dice = request.diceCount,
                     .target = static_cast<int>(request.targetNumber),
                     .mode = request.mode,
                     .openTest = openTest,
                     .allowSuccess = request.allowSuccess,
                     .overNum = request.overNum,
                     .label = label,
                     .visibility = s.tableWindow ? s.tableWindow->visibility()
                                                 : table_core::Visibility::Public},
        .nonce = {},
        .ask = std::nullopt};
    return s.session->roll(sent);
}

// Besides the texts this sets whether Leave Table can be chosen, which is why sitting down,
// leaving and a changed link all call it.
void TableMenu::retranslate() {
    State& s = *m_state;
    // One test covers the actions too, since they are made together with the menu.
    if (!s.menu) return;
    s.menu->setTitle(tr("T&able"));
    s.create->setText(tr("&Create Table..."));
    s.join->setText(tr("&Join Table..."));
    s.leave->setText(tr("&Leave Table"));
    s.show->setText(tr("Table &Window"));
    s.leave->setEnabled(s.session != nullptr);
}

}  // namespace main_window
