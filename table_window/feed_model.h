// The table's feed for a QTableView: every record of the room, newest
// first, in the Roll Log's columns where they apply (Time, Label, Pool,
// Result) with the Player who rolled and the Check: "checked" once the
// roll's epoch is revealed and the roll is worked out again from its seed
// by the same checker as korvessan-roll --verify, "does not match" when it
// differs, "not my request" where the log shows another request than this
// program sent. Every cell's text is also its accessible text.
#pragma once

#include <QAbstractTableModel>
#include <map>
#include <span>
#include <vector>

#include "table_core/room_log.h"
#include "table_core/sent_requests.h"

namespace table_window {

class FeedModel final : public QAbstractTableModel {
    Q_OBJECT

  public:
    enum Column { TimeColumn, PlayerColumn, LabelColumn, PoolColumn, ResultColumn, CheckColumn,
                  ColumnCount };

    using QAbstractTableModel::QAbstractTableModel;

    // Shows `log` (oldest first, as received), checked against `mine`.
    void setLog(const table_core::RoomLog& log, std::span<const table_core::SentRequest> mine);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

    // A language change: the headers and words again.
    void retranslate();
    // Texts as wide as the widest of what `column` holds, in the language
    // spoken, to size the column by before any record comes; none for the
    // label, which takes the room left.
    static QStringList widestTexts(int column);

  private:
    enum class Check { None, Checked, Differs, NotMine };
    QString cellText(const table_core::RecordMessage& item, int column) const;

    table_core::RoomLog m_log;
    std::map<std::int64_t, Check> m_checks;  // by seq
};

}  // namespace table_window
