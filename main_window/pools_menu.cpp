/*
 * Builds a menu whose pool entries are taken out and put back from m_store at each refresh(),
 * while the shortcut items live as long as the menu object. The constructor makes the menu and its
 * actions without texts, so retranslate() must run before they can be read. A click and a key both
 * end in poolChosen: keyed items go through chooseAt(), which reads the list again, and later
 * items carry their own copy of the pool. Saving and managing work on the same store and then call
 * refresh().
 */
#include "main_window/pools_menu.h"

#include <QAction>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <optional>

#include "history/pool_store.h"
#include "history/roll_log.h"
#include "pools_dialog/pools_dialog.h"
#include "ui_common/log_texts.h"
#include "ui_common/refusal_texts.h"
#include "ui_common/texts.h"
#include "ui_common/window_place.h"

namespace main_window {

namespace {

using ui_common::fromStd;

// Counts from one: index 0 gives "Pool_1", the item of Ctrl+1.
QString itemName(std::size_t index) { return QStringLiteral("Pool_%1").arg(index + 1); }

}  // namespace

PoolsMenu::PoolsMenu(QMainWindow* window, ui_common::WindowServices services,
                     std::function<history::Pool()> currentPool)
    : QObject(window),
      m_window(window),
      m_services(services),
      m_currentPool(std::move(currentPool)),
      m_store(std::make_unique<history::PoolStore>(services.rollLog.database())) {
    m_menu = window->menuBar()->addMenu(QString());
    m_menu->setObjectName("Pools");
    m_save = m_menu->addAction(QString());
    m_save->setObjectName("SavePool");
    m_save->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_S));
    connect(m_save, &QAction::triggered, this, &PoolsMenu::onSave);
    m_manage = m_menu->addAction(QString());
    m_manage->setObjectName("ManagePools");
    connect(m_manage, &QAction::triggered, this, &PoolsMenu::onManage);
    m_menu->addSeparator();
    connect(m_menu, &QMenu::aboutToShow, this, &PoolsMenu::refresh);

    for (std::size_t index = 0; index < m_keyed.size(); ++index) {
        auto* item = new QAction(this);
        item->setObjectName(itemName(index));
        // Qt numbers its digit keys in a row, so index 0 gives Key_1 and index 8 gives Key_9.
        item->setShortcut(QKeySequence(Qt::CTRL | static_cast<Qt::Key>(Qt::Key_1 + index)));
        window->addAction(item);
        const int at = static_cast<int>(index);
        // Holds the place and not a pool, since the pool standing there can change between
        // presses.
        connect(item, &QAction::triggered, this, [this, at] { chooseAt(at); });
        m_keyed[index] = item;
    }
}

PoolsMenu::~PoolsMenu() = default;

void PoolsMenu::retranslate() {
    m_menu->setTitle(tr("&Pools"));
    m_save->setText(tr("&Save Pool..."));
    m_manage->setText(tr("&Manage Pools..."));
}

void PoolsMenu::refresh() {
    // What follows the separator is the pools of last time. A keyed item
    // leaves the menu but stays the window's, its key still working.
    for (QAction* item : m_keyed) m_menu->removeAction(item);
    for (QAction* item : m_madeForShowing) {
        m_menu->removeAction(item);
        // deleteLater() waits for the event loop, so an item whose signal is still being handled
        // is not destroyed under it.
        item->deleteLater();
    }
    m_madeForShowing.clear();

    const std::vector<history::Pool> pools = m_store->list();
    for (std::size_t i = 0; i < pools.size(); ++i) {
        QString caption = fromStd(pools[i].name);
        // Ampersands in a name are the name's, not access keys.
        caption.replace(QLatin1Char('&'), QStringLiteral("&&"));
        QAction* item = nullptr;
        // With eleven pools, indexes 0 to 8 take the keyed items, connected once in the
        // constructor, and 9 and 10 get new items.
        if (i < m_keyed.size()) {
            item = m_keyed[i];
            item->setText(caption);
            m_menu->addAction(item);
        } else {
            item = m_menu->addAction(caption);
            item->setObjectName(itemName(i));
            // A copy, because the list is gone by the time the item is clicked.
            const history::Pool pool = pools[i];
            connect(item, &QAction::triggered, this, [this, pool] { emit poolChosen(pool); });
            m_madeForShowing << item;
        }
        item->setToolTip(pools_dialog::poolCaption(pools[i]));
    }
    if (const std::optional<history::LogPause> pause = m_store->pause()) {
        QAction* why = m_menu->addAction(ui_common::logPausedText(*pause));
        why->setObjectName("PoolsPaused");
        why->setEnabled(false);
        m_madeForShowing << why;
    }
}

void PoolsMenu::chooseAt(int index) {
    const std::vector<history::Pool> pools = m_store->list();
    // With three pools Ctrl+4 arrives as index 3, and 3 < 3 is false, so the key does nothing.
    if (index < static_cast<int>(pools.size())) {
        emit poolChosen(pools[static_cast<std::size_t>(index)]);
    }
}

void PoolsMenu::onSave() {
    // The pool as it would be rolled: the boxes' values, the mode, Open Test.
    const history::Pool current = m_currentPool();
    QString proposal = ui_common::poolText(
        history::poolRequest(current, false, engine::kDefaultOverNum), current.openTest);
    // Asks until the store takes the pool or the player cancels. A refused name comes back as the
    // next proposal, while the pool itself stays as read before the first question.
    for (;;) {
        const std::optional<QString> name = m_services.messages.askText(
            m_window, tr("Save Pool"), tr("Name of the pool:"), proposal);
        if (!name) return;
        history::Pool pool = current;
        pool.name = name->toStdString();
        const history::PoolRefusal refusal = m_store->add(pool);
        if (!refusal) break;
        m_services.messages.warn(m_window, ui_common::appTitle(),
                                 ui_common::poolRefusalText(refusal));
        proposal = *name;
    }
    refresh();
}

void PoolsMenu::onManage() {
    pools_dialog::PoolsDialog dialog(m_services, *m_store, m_window);
    ui_common::placeBeside(&dialog, m_window);
    dialog.exec();
    refresh();
}

}  // namespace main_window
