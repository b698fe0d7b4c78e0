/*
 * Serves the roll log to a Qt table view from m_rows, the rolls read so far, with ids falling from
 * front to back. Both ends of that vector act as cursors: fetchMore() reads older pages from the
 * last id on, and fetchNewer() reads from the log's top down to the first id. Cells are answered
 * from memory alone, while a label edit goes to the log first and to memory after it. Rows change
 * only between Qt's begin and end calls, which keeps attached views in step.
 */
#include "log_window/roll_log_model.h"

#include "engine/conversions.h"
#include "history/roll_log.h"
#include "history/time_text.h"
#include "ui_common/log_texts.h"
#include "ui_common/luck_text.h"
#include "ui_common/percent_text.h"
#include "ui_common/refusal_texts.h"
#include "ui_common/texts.h"

namespace log_window {

namespace {

using ui_common::fromStd;

// Rows read at a time: a screenful and more, cheap to read.
constexpr int kPageSize = 200;

}  // namespace

// Nothing is read here; the first fetchMore() does that. The log is held by reference, so it must
// outlive the model.
RollLogModel::RollLogModel(history::RollLog& log, QObject* parent)
    : QAbstractTableModel(parent), m_log(log) {}

void RollLogModel::reload() {
    beginResetModel();
    m_rows.clear();
    // Without this, a log once read to its end would stay empty after the reset, as canFetchMore()
    // would go on answering false.
    m_atEnd = false;
    endResetModel();
}

void RollLogModel::fetchNewer() {
    if (m_rows.empty()) {
        reload();
        return;
    }
    // Newer rolls than the first shown, newest first, read a page at a time.
    const std::int64_t newestShown = m_rows.front().id;
    std::vector<history::RollRecord> newer;
    // Starts at 0, the newest page, as fetchMore() does with no rows. With 500 shown on top, 950
    // the newest and no gaps, the pages start at 950, 750 and 550; the third stops at 500, giving
    // 450 new rows.
    for (std::int64_t before = 0;;) {
        std::vector<history::RollRecord> page = m_log.page(before, kPageSize);
        bool reached = false;
        for (history::RollRecord& r : page) {
            // Less-or-equal, so that the loop still stops if the roll shown first is no longer in
            // the log.
            if (r.id <= newestShown) {
                reached = true;
                break;
            }
            newer.push_back(std::move(r));
        }
        // A short page is the log's last. Leaving here also keeps back() below from being called
        // on an empty page.
        if (reached || page.size() < static_cast<std::size_t>(kPageSize)) break;
        before = page.back().id;
    }
    // With nothing new, the range announced below would run from 0 to -1, which Qt does not
    // accept.
    if (newer.empty()) return;
    beginInsertRows({}, 0, static_cast<int>(newer.size()) - 1);
    m_rows.insert(m_rows.begin(), std::make_move_iterator(newer.begin()),
                  std::make_move_iterator(newer.end()));
    endInsertRows();
}

void RollLogModel::retranslate() {
    emit headerDataChanged(Qt::Horizontal, 0, ColumnCount - 1);
    if (!m_rows.empty()) emit dataChanged(index(0, 0), index(rowCount() - 1, ColumnCount - 1));
}

int RollLogModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(m_rows.size());
}

int RollLogModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : ColumnCount;
}

QVariant RollLogModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= rowCount()) return {};
    const history::RollRecord& r = roll(index.row());
    if (role == Qt::TextAlignmentRole) {
        const bool number = index.column() == ResultColumn || index.column() == LuckColumn;
        return QVariant::fromValue((number ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter);
    }
    if (role != Qt::DisplayRole && role != Qt::EditRole && role != Qt::AccessibleTextRole) {
        return {};
    }
    switch (index.column()) {
        case TimeColumn:
            return fromStd(history::localTimeText(r.time));
        case LabelColumn:
            return fromStd(r.label);
        case PoolColumn:
            return ui_common::poolText(r.request, r.openTest);
        case ResultColumn:
            // With Open Test, the highest total: "H 12".
            return r.openTest ? tr("H %1", "the highest total of an Open Test")
                                    .arg(fromStd(engine::numberText(r.result.highest)))
                              : fromStd(engine::numberText(r.result.successes));
        case LuckColumn:
            return ui_common::luckText(r.luck);
        default:
            return {};
    }
}

QVariant RollLogModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole) return {};
    switch (section) {
        case TimeColumn:
            return tr("Time");
        case LabelColumn:
            return tr("Label");
        case PoolColumn:
            return tr("Pool");
        case ResultColumn:
            return tr("Result");
        case LuckColumn:
            return tr("Luck");
        default:
            return {};
    }
}

Qt::ItemFlags RollLogModel::flags(const QModelIndex& index) const {
    Qt::ItemFlags flags = QAbstractTableModel::flags(index);
    if (index.isValid() && index.column() == LabelColumn) flags |= Qt::ItemIsEditable;
    return flags;
}

bool RollLogModel::setData(const QModelIndex& index, const QVariant& value, int role) {
    // An invalid index has row -1, which passes the row test, but its column of -1 is turned away
    // by the column test.
    if (role != Qt::EditRole || index.column() != LabelColumn || index.row() >= rowCount()) {
        return false;
    }
    const std::string label = value.toString().toStdString();
    history::RollRecord& r = m_rows[static_cast<std::size_t>(index.row())];
    if (label == r.label) return false;
    if (const history::TextRefusal refusal = history::labelFault(label)) {
        emit labelRefused(ui_common::labelRefusalText(refusal));
        return false;
    }
    // The log comes first: if it refuses, the row keeps its old label, so the table never shows
    // one that was not stored.
    if (!m_log.setLabel(r.id, label)) {
        emit labelRefused(ui_common::logPausedText(m_log.pause()));
        return false;
    }
    r.label = label;
    emit dataChanged(index, index, {Qt::DisplayRole, Qt::EditRole});
    return true;
}

bool RollLogModel::canFetchMore(const QModelIndex& parent) const {
    return !parent.isValid() && !m_atEnd;
}

void RollLogModel::fetchMore(const QModelIndex& parent) {
    if (parent.isValid() || m_atEnd) return;
    const std::int64_t before = m_rows.empty() ? 0 : m_rows.back().id;
    std::vector<history::RollRecord> page = m_log.page(before, kPageSize);
    // Set before the empty check on purpose. A log of 400 rolls gives two full pages, and only the
    // empty third one shows that the end is reached.
    if (page.size() < static_cast<std::size_t>(kPageSize)) m_atEnd = true;
    if (page.empty()) return;
    const int first = rowCount();
    beginInsertRows({}, first, first + static_cast<int>(page.size()) - 1);
    m_rows.insert(m_rows.end(), std::make_move_iterator(page.begin()),
                  std::make_move_iterator(page.end()));
    endInsertRows();
}

}  // namespace log_window
