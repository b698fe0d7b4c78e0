/*
 * Shows a seat at a shared table and offers the game master's commands. setSession() ties the
 * window to a TableSession, whose signals lead to refreshPeople(), refreshFeed() or refresh(); the
 * first two end in refresh(), which shows what depends on the connection and the selection. These
 * read the session afresh, and a null session is a normal state that empties the window. Clicks go
 * the other way, into the session, and the window changes once the session signals back. Captions
 * come from retranslate(), so every widget must exist before it first runs.
 */
#include "table_window/table_window.h"

#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QShortcut>
#include <QStyle>
#include <QStyleOptionViewItem>
#include <QTableView>
#include <QVBoxLayout>
#include <algorithm>
#include <initializer_list>
#include <map>
#include <variant>
#include <vector>

#include "history/roll_log.h"
#include "table_client/room_link.h"
#include "table_core/sent_requests.h"
#include "table_window/feed_model.h"
#include "table_window/table_session.h"
#include "ui_common/luck_text.h"
#include "ui_common/texts.h"

namespace table_window {

namespace {

QString fromStd(const std::string& text) { return QString::fromStdString(text); }

// Indexed by the row of the visibility box, so the order must match the texts that retranslate()
// gives rows 0 to 3. A new entry needs a row and a text there too.
constexpr table_core::Visibility kVisibilities[] = {
    table_core::Visibility::Public, table_core::Visibility::GameMaster,
    table_core::Visibility::Blind, table_core::Visibility::Self};

}  // namespace

// The order matters: retranslate() touches nearly every widget and also runs refreshLuck(),
// fitColumns() and refresh(), so it comes after all of them are made. The size is set last,
// because minimumSizeHint() depends on the captions and on the table width that fitColumns() sets.
TableWindow::TableWindow(ui_common::WindowServices services,
                         std::function<table_core::RollSpec()> currentPool, QWidget* parent)
    : QWidget(parent, Qt::Window), m_services(services), m_currentPool(std::move(currentPool)) {
    setObjectName("frmTable");
    // Esc closes it as it closes the Roll Log and the Odds window; the seat
    // stays taken (Leave Table leaves), and Ctrl+J brings the window back.
    auto* close = new QShortcut(QKeySequence::Cancel, this);
    connect(close, &QShortcut::activated, this, &QWidget::close);
    auto* layout = new QVBoxLayout(this);
    auto label = [this](const char* name) {
        auto* l = new QLabel(this);
        l->setObjectName(name);
        l->setTextFormat(Qt::PlainText);  // names and sentences are never markup
        l->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
        return l;
    };
    m_status = label("lblStatus");
    // A long sentence from the network wraps rather than widening the window.
    m_status->setWordWrap(true);
    layout->addWidget(m_status);

    // The links, each in a box of its own to select from, and copied whole
    // with its button.
    auto* links = new QGridLayout;
    // The last three parameters are references to the window's own pointers, which this fills in.
    // The click handler captures `link` by value, so it holds the box's address and still works
    // after this call has returned.
    auto linkRow = [this, links](int row, const char* caption, const char* box, const char* button,
                                 QLabel*& captionLabel, QLineEdit*& link, QPushButton*& copy) {
        captionLabel = new QLabel(this);
        captionLabel->setObjectName(caption);
        link = new QLineEdit(this);
        link->setObjectName(box);
        link->setReadOnly(true);
        captionLabel->setBuddy(link);
        copy = new QPushButton(this);
        copy->setObjectName(button);
        links->addWidget(captionLabel, row, 0);
        links->addWidget(link, row, 1);
        links->addWidget(copy, row, 2);
        // Written with this-> because the button parameter `copy` hides the method of the same
        // name.
        connect(copy, &QPushButton::clicked, this, [this, link] { this->copy(link); });
    };
    linkRow(0, "lblRoomLink", "txtRoomLink", "cmdCopyRoomLink", m_roomLinkCaption, m_roomLink,
            m_copyRoomLink);
    linkRow(1, "lblGameMasterLink", "txtGameMasterLink", "cmdCopyGameMasterLink",
            m_gameMasterLinkCaption, m_gameMasterLink, m_copyGameMasterLink);
    links->setColumnStretch(1, 1);
    layout->addLayout(links);
    m_fingerprint = label("lblFingerprint");
    layout->addWidget(m_fingerprint);

    // The feed takes the width; the column beside it is as wide as its
    // buttons and the visibility's box, the list of people no wider.
    auto* middle = new QHBoxLayout;
    auto* side = new QVBoxLayout;
    m_peopleCaption = new QLabel(this);
    m_peopleCaption->setObjectName("lblPeople");
    m_people = new QListWidget(this);
    m_people->setObjectName("lstPeople");
    // With an Ignored width the list's own size hint does not count, so a long name cannot widen
    // the side column.
    m_people->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Expanding);
    m_peopleCaption->setBuddy(m_people);
    m_visibilityCaption = new QLabel(this);
    m_visibilityCaption->setObjectName("lblVisibility");
    m_visibilityCaption->setWordWrap(true);
    m_visibility = new QComboBox(this);
    m_visibility->setObjectName("cboVisibility");
    // Four empty rows, because retranslate() uses setItemText(), which changes existing rows and
    // adds none. The first row added becomes the current one, so the box starts at Public.
    for (int i = 0; i < 4; ++i) m_visibility->addItem(QString());
    m_visibilityCaption->setBuddy(m_visibility);
    side->addWidget(m_peopleCaption);
    side->addWidget(m_people, 1);
    side->addWidget(m_visibilityCaption);
    side->addWidget(m_visibility);
    auto button = [this, side](const char* name) {
        auto* b = new QPushButton(this);
        b->setObjectName(name);
        side->addWidget(b);
        return b;
    };
    m_reveal = button("cmdReveal");
    m_ask = button("cmdAsk");
    m_remove = button("cmdRemove");
    m_lock = button("cmdLock");
    m_close = button("cmdCloseTable");
    middle->addLayout(side);

    m_feed = new FeedModel(this);
    m_table = new QTableView(this);
    m_table->setObjectName("grdFeed");
    m_table->setModel(m_feed);
    m_table->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Tab moves on to the next widget instead of stepping through the cells, which would hold a
    // keyboard user in a long feed.
    m_table->setTabKeyNavigation(false);
    m_table->setWordWrap(false);
    m_table->verticalHeader()->hide();
    m_table->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    m_table->verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 6);
    // Must follow setModel(): the header takes its sections from the model and has no label
    // section to stretch before that.
    m_table->horizontalHeader()->setSectionResizeMode(FeedModel::LabelColumn, QHeaderView::Stretch);
    m_table->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    middle->addWidget(m_table, 1);
    layout->addLayout(middle, 1);

    // Below the feed, as wide: a line a player, read as a list is.
    m_luckCaption = new QLabel(this);
    m_luckCaption->setObjectName("lblLuck");
    m_luck = new QListWidget(this);
    m_luck->setObjectName("lstLuck");
    m_luck->setWordWrap(true);
    m_luck->setSelectionMode(QAbstractItemView::NoSelection);
    // Room for about four lines of text plus the frame; with more players the list scrolls instead
    // of taking height from the feed.
    m_luck->setFixedHeight(fontMetrics().height() * 4 + 2 * m_luck->frameWidth() + 4);
    m_luckCaption->setBuddy(m_luck);
    layout->addWidget(m_luckCaption);
    layout->addWidget(m_luck);

    // The session is looked up at the click, not when connecting, as setSession() may have
    // replaced or cleared it since.
    connect(m_reveal, &QPushButton::clicked, this, [this] {
        if (m_session) m_session->reveal();
    });
    connect(m_lock, &QPushButton::clicked, this, [this] {
        if (m_session) m_session->lock();
    });
    connect(m_ask, &QPushButton::clicked, this, &TableWindow::onAsk);
    connect(m_remove, &QPushButton::clicked, this, &TableWindow::onRemove);
    connect(m_close, &QPushButton::clicked, this, &TableWindow::onClose);
    // Ask and Remove depend on the selected person. The signal also comes when refreshPeople()
    // clears or reselects the list, so refresh() can run in the middle of that method and must
    // cope with a half-filled list.
    connect(m_people, &QListWidget::currentRowChanged, this, &TableWindow::refresh);
    retranslate();
    refresh();
    // As narrow as shows every column of the feed, and tall enough for
    // about fifteen rows of it.
    resize(
        minimumSizeHint().width(),
        std::max(minimumSizeHint().height(), m_table->verticalHeader()->defaultSectionSize() * 20));
}

// Accepts null, and may be called again with the same session: the old connections are cut first,
// so no signal is handled twice. The window does not take ownership and never deletes the session.
void TableWindow::setSession(TableSession* session) {
    if (m_session) disconnect(m_session, nullptr, this, nullptr);
    m_session = session;
    if (m_session) {
        connect(m_session, &TableSession::linkChanged, this, &TableWindow::refresh);
        connect(m_session, &TableSession::seatTaken, this, &TableWindow::refresh);
        connect(m_session, &TableSession::roomLocked, this, &TableWindow::refresh);
        connect(m_session, &TableSession::peopleUpdated, this, &TableWindow::refreshPeople);
        connect(m_session, &TableSession::feedGrew, this, &TableWindow::refreshFeed);
        // An answered roll can give one of the sent requests its seq, which refreshFeed() needs
        // before it can check the record against that request.
        connect(m_session, &TableSession::rollCame, this, &TableWindow::refreshFeed);
        // The refusal stays in the status line until the next refresh() writes the connection's
        // state over it.
        connect(m_session, &TableSession::tableRefused, this,
                [this](const std::string&, const QString& sentence) {
                    setStatus(tr("The table refused: %1").arg(sentence));
                });
        // destroyed comes from QObject's destructor, when the TableSession part is already gone.
        // setSession(nullptr) clears the pointer before it refreshes, so the refreshes do not read
        // the log or people of a dead session.
        connect(m_session, &QObject::destroyed, this, [this] { setSession(nullptr); });
    }
    refreshPeople();
    refreshFeed();
    refresh();
}

// A box without a current row gives -1, which is raised to 0 and so means Public; row 2, for
// example, gives Blind.
table_core::Visibility TableWindow::visibility() const {
    return kVisibilities[std::max(0, m_visibility->currentIndex())];
}

// A change of language needs no separate fitColumns() here, since retranslate() calls it once the
// new words are in place.
void TableWindow::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange) retranslate();
    // Another font or style makes the texts another width.
    if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange) {
        fitColumns();
    }
    QWidget::changeEvent(event);
}

// Takes the box's whole text, whatever part of it is selected.
void TableWindow::copy(const QLineEdit* link) {
    m_services.clipboard.clear();
    m_services.clipboard.setText(link->text());
}

void TableWindow::setStatus(const QString& text) {
    // A screen reader reads the line itself, as the label shows it.
    m_status->setText(text);
    m_status->setAccessibleName(text);
}

// Sets every caption afresh, at the start and on a change of language. The letters after & all
// differ (P, N, V, A, M, L, C, K, O, G, Y); a letter used twice would make its Alt shortcut
// ambiguous.
void TableWindow::retranslate() {
    setWindowTitle(tr("Table - %1").arg(ui_common::appTitle()));
    m_peopleCaption->setText(tr("&People:"));
    m_people->setAccessibleName(tr("People at the table"));
    m_visibilityCaption->setText(tr("&Next roll seen by:"));
    m_visibility->setAccessibleName(tr("Visibility of the next roll"));
    m_visibility->setItemText(0, tr("Public"));
    m_visibility->setItemText(1, tr("Game master only"));
    m_visibility->setItemText(2, tr("Blind"));
    m_visibility->setItemText(3, tr("Only me"));
    const std::pair<QPushButton*, QString> buttons[] = {{m_reveal, tr("Re&veal")},
                                                        {m_ask, tr("&Ask a player")},
                                                        {m_remove, tr("Re&move a player")},
                                                        {m_lock, tr("&Lock the table")},
                                                        {m_close, tr("&Close the table")}};
    for (const auto& [b, text] : buttons) {
        b->setText(text);
        // The marker for the shortcut is not part of the spoken name: "Re&veal" is read as
        // "Reveal".
        b->setAccessibleName(QString(text).remove(QLatin1Char('&')));
    }
    m_roomLinkCaption->setText(tr("Lin&k for players:"));
    m_roomLink->setAccessibleName(tr("Link for players"));
    m_copyRoomLink->setText(tr("C&opy"));
    m_copyRoomLink->setAccessibleName(tr("Copy the link for players"));
    m_gameMasterLinkCaption->setText(tr("&Game master's link:"));
    m_gameMasterLink->setAccessibleName(tr("Game master's link"));
    m_copyGameMasterLink->setText(tr("Cop&y", "copies the game master's link"));
    m_copyGameMasterLink->setAccessibleName(tr("Copy the game master's link"));
    m_status->setAccessibleDescription(tr("Status"));
    m_table->setAccessibleName(tr("Feed"));
    m_luckCaption->setText(tr("The room's luck:"));
    m_luck->setAccessibleName(tr("The room's luck"));
    // The feed comes before fitColumns(), which measures the headers in the new language.
    // refresh() comes last to word the status and fingerprint again.
    m_feed->retranslate();
    refreshLuck();
    fitColumns();
    refresh();
}

void TableWindow::fitColumns() {
    // Fixed widths from the widest texts a column holds, as the Roll Log's
    // are: a long feed is never measured row by row. The label takes what
    // is left, at least a short label's width. Measured as the view's items
    // are drawn, in the font the style gives them.
    ensurePolished();
    QHeaderView* columns = m_table->horizontalHeader();
    QStyleOptionViewItem item;
    item.initFrom(m_table);
    item.font = m_table->font();
    item.fontMetrics = QFontMetrics(item.font);
    // Without this flag the style leaves the text out of the item's size, and the widths would
    // come out too small.
    item.features = QStyleOptionViewItem::HasDisplay;
    const auto widthOf = [this, &item](const QString& text) {
        item.text = text;
        // The grid's line beside the item.
        return m_table->style()
                   ->sizeFromContents(QStyle::CT_ItemViewItem, &item, QSize(), m_table)
                   .width() +
               1;
    };
    int fixed = 0;
    for (int column = 0; column < FeedModel::ColumnCount; ++column) {
        // Starting from the header's own hint keeps a caption from being cut where it is wider
        // than the cells' texts.
        int width = columns->sectionSizeHint(column);
        for (const QString& text : FeedModel::widestTexts(column)) {
            width = std::max(width, widthOf(text));
        }
        if (column == FeedModel::LabelColumn) {
            // A stretched section gets its width from the space left over, so its lower limit is
            // set as the header's minimum section size. It is left out of `fixed` because the sum
            // below adds that minimum itself.
            columns->setMinimumSectionSize(std::max(width, widthOf(QStringLiteral("Nnnnnnnn"))));
            continue;
        }
        columns->resizeSection(column, width);
        fixed += width;
    }
    // Room for every column, and for the scroll bar a long feed shows.
    const int scrollBar =
        m_table->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, m_table);
    // For example, fixed columns of 400, a label minimum of 70, a frame of 1 on each side and a
    // scroll bar of 16 give 400 + 70 + 2 + 16 = 488 pixels.
    m_table->setMinimumWidth(fixed + columns->minimumSectionSize() + 2 * m_table->frameWidth() +
                             scrollBar);
}

// Safe to call at any time and in any state, as it only reads the session and sets widgets. It
// does not rebuild the people, feed or luck lists, so a selection there survives it.
void TableWindow::refresh() {
    using table_client::LinkState;
    // The commands need a live connection, so they disappear while reconnecting; the game master's
    // link below does not ask for one and stays. A true `gm` also implies a session, which the
    // lock line relies on.
    const bool gm = m_session && m_session->welcome().gameMaster && m_session->joined();
    m_reveal->setVisible(gm);
    m_ask->setVisible(gm);
    m_remove->setVisible(gm);
    m_lock->setVisible(gm);
    m_close->setVisible(gm);
    // Leaves out both "nobody selected" (-1) and the game master's own seat (0), so neither can be
    // asked or removed.
    const bool someone = selectedPlayer() > 0;
    m_ask->setEnabled(someone);
    m_remove->setEnabled(someone);
    m_lock->setEnabled(gm && !m_session->welcome().locked);
    // The game master's link carries the seat's token: shown to the game
    // master alone, and only here (never written to a log).
    const bool gmLink =
        m_session && m_session->welcome().gameMaster && !m_session->welcome().token.empty();
    for (QWidget* w :
         std::initializer_list<QWidget*>{m_roomLinkCaption, m_roomLink, m_copyRoomLink}) {
        w->setVisible(m_session != nullptr);
    }
    for (QWidget* w : std::initializer_list<QWidget*>{m_gameMasterLinkCaption, m_gameMasterLink,
                                                      m_copyGameMasterLink}) {
        w->setVisible(gmLink);
    }
    // Everything below reads the session, so the window is emptied and left here.
    if (!m_session) {
        setStatus(tr("Not at a table."));
        m_roomLink->clear();
        m_gameMasterLink->clear();
        m_fingerprint->clear();
        m_fingerprint->setAccessibleName(tr("Fingerprint"));
        return;
    }
    const QString link = m_session->roomLink();
    // Set only when it differs, because setText() drops the selection and refresh() runs often:
    // someone selecting part of the link would lose it at each signal.
    if (m_roomLink->text() != link) m_roomLink->setText(link);
    const QString gameMaster = gmLink ? fromStd(table_client::gameMasterLinkText(
                                            m_session->room(), m_session->welcome().token))
                                      : QString();
    if (m_gameMasterLink->text() != gameMaster) m_gameMasterLink->setText(gameMaster);
    const QString why = m_session->stateSentence();
    switch (m_session->state()) {
        case LinkState::Connecting:
            setStatus(tr("Connecting to %1...").arg(link));
            break;
        case LinkState::Connected: {
            const QString name = fromStd(m_session->welcome().name);
            QString text = m_session->welcome().locked
                               ? tr("At the table as %1; the table is locked.").arg(name)
                               : tr("At the table as %1.").arg(name);
            // Being at the table and keeping the seat are separate matters: the problem is added
            // to the sentence, and the state still reads as connected.
            const std::string& problem = m_session->welcome().tokenProblem;
            if (!problem.empty()) {
                text += QLatin1Char(' ') +
                        tr("The seat is not kept for the next start: %1").arg(fromStd(problem));
            }
            setStatus(text);
            break;
        }
        case LinkState::Reconnecting:
            setStatus(why.isEmpty() ? tr("Reconnecting...") : tr("Reconnecting... (%1)").arg(why));
            break;
        case LinkState::Ended:
            setStatus(why.isEmpty() ? tr("Left the table.")
                                    : tr("No longer at the table: %1").arg(why));
            break;
    }
    const QString fingerprint = m_session->fingerprint();
    // Read as it shows, as the status line is.
    m_fingerprint->setText(fingerprint.isEmpty() ? QString()
                                                 : tr("Fingerprint: %1").arg(fingerprint));
    m_fingerprint->setAccessibleName(fingerprint.isEmpty() ? tr("Fingerprint")
                                                           : m_fingerprint->text());
}

// Rebuilds the feed from the whole log each time, then the luck list, which reads the same log,
// and then the rest through refresh().
void TableWindow::refreshFeed() {
    if (m_session) {
        // This program's own account of its rolls in the room: what the roll
        // log kept (from earlier sessions too), and what this seat sent and
        // was not yet logged.
        std::string kept = "[";
        for (const std::string& request :
             m_services.rollLog.tableRequests(m_session->room().code)) {
            kept += (kept.size() > 1 ? "," : "") + request;
        }
        kept += "]";
        auto parsed = table_core::sentRequestsFromJson(kept);
        // If the array cannot be parsed, all the stored requests are dropped and only those sent
        // in this session are used.
        std::vector<table_core::SentRequest> mine =
            parsed.ok() ? std::move(*parsed.value) : std::vector<table_core::SentRequest>{};
        for (const table_core::SentRequest& sent : m_session->sent()) {
            const bool logged = std::any_of(mine.begin(), mine.end(), [&sent](const auto& m) {
                return m.request.nonce == sent.request.nonce;
            });
            // The nonce identifies a request, so one already in the stored list is not added
            // twice. A roll without a seq is still unanswered and has no record to be matched with
            // yet.
            if (!logged && sent.seq) mine.push_back(sent);
        }
        m_feed->setLog(m_session->log(), mine);
    } else {
        m_feed->setLog({}, {});
    }
    refreshLuck();
    refresh();
}

// Groups the log's counted rolls by player and writes one line for each. Players without a counted
// roll get no line, and if there are none at all a single sentence stands in the list.
void TableWindow::refreshLuck() {
    struct Player {
        QString name;
        std::vector<engine::RollLuck> lucks;
    };
    // In seat order; a roll counts with the luck and its variance the
    // table sent beside it (a hidden roll has none).
    std::map<std::int64_t, Player> players;
    if (m_session) {
        for (const table_core::RecordMessage& item : m_session->log().items) {
            const auto* record = std::get_if<table_core::Record>(&item.item);
            const auto* roll =
                record ? std::get_if<table_core::RollRecord>(&record->body) : nullptr;
            if (!roll || !item.luck || !item.luckVariance) continue;
            Player& player = players[roll->player];
            // Overwritten at each roll, so with the log running oldest first the line shows the
            // name used in the player's latest counted roll.
            player.name = fromStd(roll->name);
            player.lucks.push_back({*item.luck, *item.luckVariance});
        }
    }
    m_luck->clear();
    if (players.empty()) {
        m_luck->addItem(tr("No counted rolls yet."));
        return;
    }
    for (const auto& [number, player] : players) {
        const ui_common::LuckSummary summary = ui_common::luckSummary(player.lucks);
        // The four texts go into one arg() call, which fills the places in a single pass: a name
        // containing "%2" stays as it is. Chained calls would replace it.
        m_luck->addItem(tr("%1: %2, luck %3 on average (%4)")
                            .arg(player.name, summary.rolls, summary.meanLuck, summary.chance));
    }
}

void TableWindow::refreshPeople() {
    // Read before clear(), which loses the current row. The player's number, not the row, is
    // remembered, as people may have come, gone or moved; if that player has left, no row is
    // selected again and Ask and Remove turn off.
    const std::int64_t selected = selectedPlayer();
    m_people->clear();
    if (m_session) {
        for (const table_client::Person& person : m_session->people()) {
            const QString name = fromStd(person.name);
            QString text = person.player == 0 ? tr("%1 (game master)").arg(name) : name;
            if (!person.connected) text = tr("%1, away").arg(text);
            // Giving the list as parent both appends the item and makes the list its owner, so
            // clear() deletes it.
            auto* item = new QListWidgetItem(text, m_people);
            // Must precede setCurrentItem(), whose signal runs refresh(), which reads this number
            // through selectedPlayer().
            item->setData(Qt::UserRole, QVariant::fromValue<qint64>(person.player));
            if (person.player == selected) m_people->setCurrentItem(item);
        }
    }
    refresh();
}

// Returns -1 when no row is current. Player 0 is the game master, so callers that want another
// player test for more than 0.
std::int64_t TableWindow::selectedPlayer() const {
    const QListWidgetItem* item = m_people->currentItem();
    return item ? item->data(Qt::UserRole).value<qint64>() : -1;
}

// Sends the pool that m_currentPool gives at the click, with its label and visibility replaced:
// the label by what is typed now, the visibility by the box that also serves the next roll. The
// check repeats the button's condition before anything is shown.
void TableWindow::onAsk() {
    const std::int64_t player = selectedPlayer();
    if (!m_session || player <= 0) return;
    table_core::RollSpec pool = m_currentPool();
    const auto label = m_services.messages.askText(this, windowTitle(),
                                                   tr("Label of the roll asked for:"), QString());
    // No value means the question was cancelled, and nothing is sent.
    if (!label) return;
    pool.label = label->toStdString();
    pool.visibility = visibility();
    m_session->ask(player, pool);
}

void TableWindow::onRemove() {
    // The number is taken before the question, so a list rebuilt while it is open does not change
    // who is removed. A number above 0 also means there is a current item to take the name from.
    const std::int64_t player = selectedPlayer();
    if (!m_session || player <= 0) return;
    if (!m_services.messages.ask(
            this, windowTitle(),
            tr("Remove %1 from the table?").arg(m_people->currentItem()->text()))) {
        return;
    }
    m_session->remove(player);
}

// Ends the table itself, unlike closing the window, which leaves the session alone; hence the
// question first.
void TableWindow::onClose() {
    if (!m_session) return;
    if (!m_services.messages.ask(this, windowTitle(),
                                 tr("Close the table for everyone? Nothing can be rolled at it "
                                    "after."))) {
        return;
    }
    m_session->close();
}

}  // namespace table_window
