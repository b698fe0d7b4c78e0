#include "odds_window/odds_model.h"

namespace odds_window {

void OddsModel::setView(const OddsView& view) {
    beginResetModel();
    m_view = view;
    endResetModel();
}

int OddsModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(m_view.rows.size());
}

int OddsModel::columnCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : 3; }

QVariant OddsModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || static_cast<std::size_t>(index.row()) >= m_view.rows.size()) return {};
    const OddsRow& row = m_view.rows[static_cast<std::size_t>(index.row())];
    switch (role) {
        case Qt::DisplayRole:
        case Qt::AccessibleTextRole:
            if (index.column() == 0) return QString::number(row.k);
            return formatChance(index.column() == 1 ? row.exactly : row.atLeast);
        case Qt::TextAlignmentRole:
            return QVariant::fromValue(Qt::AlignRight | Qt::AlignVCenter);
        default:
            return {};
    }
}

QVariant OddsModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole) return {};
    switch (section) {
        case 0:
            return m_view.measure;
        case 1:
            return tr("Exactly");
        case 2:
            return tr("At least");
        default:
            return {};
    }
}

}  // namespace odds_window
