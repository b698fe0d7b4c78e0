// The log window's table: the logged rolls newest first, fetched a page at
// a time as the view scrolls to them, so that a log of 100,000 rolls opens
// at once. Columns: Time (local), Label (edited in place), Pool, Result,
// Luck.
#pragma once

#include <QAbstractTableModel>
#include <vector>

#include "history/roll_record.h"

namespace history {
class RollLog;
}

namespace log_window {

class RollLogModel final : public QAbstractTableModel {
    Q_OBJECT

  public:
    enum Column { TimeColumn, LabelColumn, PoolColumn, ResultColumn, LuckColumn, ColumnCount };

    explicit RollLogModel(history::RollLog& log, QObject* parent = nullptr);

    // Drops what was read and starts again from the newest roll.
    void reload();
    // Puts the rolls newer than the newest shown at the top.
    void fetchNewer();
    const history::RollRecord& roll(int row) const { return m_rows[static_cast<std::size_t>(row)]; }
    // The language changed: the headers and cells are worded anew.
    void retranslate();

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    // A new label for a roll; a refused one (a line break, too long) is
    // said through labelRefused and changes nothing.
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;
    bool canFetchMore(const QModelIndex& parent) const override;
    void fetchMore(const QModelIndex& parent) override;

  signals:
    void labelRefused(const QString& reason);

  private:
    history::RollLog& m_log;
    std::vector<history::RollRecord> m_rows;
    bool m_atEnd = false;
};

}  // namespace log_window
