/*
 * Feeds the odds table from its own copies of the live view and an optional pinned one. setViews
 * stores both and derives m_counts, the merged counts that turn a table row into a count; data
 * then looks that count up in the view its column belongs to. A row number therefore keeps its
 * meaning only until the next setViews, which resets the model.
 */
#include "odds_window/odds_model.h"

namespace odds_window {

void OddsModel::setViews(const OddsView& view, const std::optional<OddsView>& pinned) {
    // A full reset, since pinning changes the number of columns (3 or 5) as well as the rows.
    beginResetModel();
    m_view = view;
    m_pinned = pinned;
    m_counts = shownCounts(m_view, m_pinned ? &*m_pinned : nullptr);
    endResetModel();
}

int OddsModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(m_counts.size());
}

int OddsModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : (m_pinned ? 5 : 3);
}

QVariant OddsModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= rowCount()) return {};
    const int k = m_counts[static_cast<std::size_t>(index.row())];
    switch (role) {
        case Qt::DisplayRole:
        case Qt::AccessibleTextRole: {
            if (index.column() == 0) return QString::number(k);
            const OddsView& view = index.column() <= 2 ? m_view : *m_pinned;
            // A merged count may lie outside one view's rows: with live rows 0 to 3 and pinned
            // rows 2 to 6, count 5 has empty cells in columns 1 and 2.
            const OddsRow* row = view.row(k);
            if (!row) return QString();
            // Odd columns (1 and 3) hold the chance of exactly k, even ones (2 and 4) that of k or
            // more.
            return index.column() % 2 == 1 ? exactlyText(*row) : atLeastText(*row);
        }
        case Qt::TextAlignmentRole:
            return QVariant::fromValue(Qt::AlignRight | Qt::AlignVCenter);
        default:
            return {};
    }
}

QVariant OddsModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal) return {};
    // A pinned pool's columns are narrow: its name goes on a line of its
    // own, and in full to a tooltip and a screen reader.
    if (section >= 3 && m_pinned && role == Qt::DisplayRole) {
        return (section == 3 ? exactlyName() : atLeastName()) +
               QStringLiteral("\n(%1)").arg(m_pinned->pool);
    }
    if (role != Qt::DisplayRole && role != Qt::ToolTipRole && role != Qt::AccessibleTextRole)
        return {};
    switch (section) {
        case 0:
            return m_view.measure;
        case 1:
            return exactlyName();
        case 2:
            return atLeastName();
        case 3:
            return m_pinned ? pinnedHeader(*m_pinned, exactlyName()) : QVariant();
        case 4:
            return m_pinned ? pinnedHeader(*m_pinned, atLeastName()) : QVariant();
        default:
            return {};
    }
}

}  // namespace odds_window
