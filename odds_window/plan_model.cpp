#include "odds_window/plan_model.h"

#include <QPainter>

namespace odds_window {

QColor shadeOf(double chance) {
    const double c = std::clamp(chance, 0.0, 1.0);
    // From white to the chart's blue, darkened: light for low chances.
    const QColor low(255, 255, 255);
    const QColor high(16, 78, 139);
    auto mix = [c](int a, int b) { return static_cast<int>(a + (b - a) * c + 0.5); };
    return QColor(mix(low.red(), high.red()), mix(low.green(), high.green()),
                  mix(low.blue(), high.blue()));
}

QColor textOn(const QColor& shade) {
    // Relative luminance decides between black and white text.
    const double luminance =
        0.2126 * shade.redF() + 0.7152 * shade.greenF() + 0.0722 * shade.blueF();
    return luminance > 0.5 ? Qt::black : Qt::white;
}

void PlanModel::setView(const PlanView& view) {
    beginResetModel();
    m_view = view;
    endResetModel();
}

int PlanModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(m_view.diceCounts.size());
}

int PlanModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(m_view.targets.size());
}

QVariant PlanModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= rowCount() || index.column() >= columnCount()) return {};
    const auto row = static_cast<std::size_t>(index.row());
    const auto column = static_cast<std::size_t>(index.column());
    const double chance = m_view.chances[row][column];
    switch (role) {
        case Qt::DisplayRole:
            return formatChance(chance);
        case Qt::AccessibleTextRole: {
            const int dice = m_view.diceCounts[row];
            const QString pool = dice == 1 ? tr("1 die") : tr("%1 dice").arg(dice);
            const QString of =
                m_view.openTest
                    ? tr("%1, highest total %2 or more").arg(pool).arg(m_view.targets[column])
                    : tr("%1 against %2").arg(pool).arg(m_view.targets[column]);
            return tr("%1: %2").arg(of, formatChance(chance));
        }
        case Qt::BackgroundRole:
            return shadeOf(chance);
        case Qt::ForegroundRole:
            return textOn(shadeOf(chance));
        case Qt::TextAlignmentRole:
            return QVariant::fromValue(Qt::AlignRight | Qt::AlignVCenter);
        case kCurrentPoolRole:
            return index.row() == m_view.currentRow && index.column() == m_view.currentColumn;
        default:
            return {};
    }
}

QVariant PlanModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (role != Qt::DisplayRole && role != Qt::AccessibleTextRole) return {};
    if (orientation == Qt::Vertical) {
        if (section < 0 || section >= rowCount()) return {};
        return QString::number(m_view.diceCounts[static_cast<std::size_t>(section)]);
    }
    if (section < 0 || section >= columnCount()) return {};
    return QString::number(m_view.targets[static_cast<std::size_t>(section)]);
}

void CurrentPoolOutline::paint(QPainter* painter, const QStyleOptionViewItem& option,
                               const QModelIndex& index) const {
    QStyledItemDelegate::paint(painter, option, index);
    if (!index.data(kCurrentPoolRole).toBool()) return;
    painter->save();
    painter->setPen(QPen(QColor(220, 40, 40), 2));
    painter->drawRect(option.rect.adjusted(1, 1, -1, -1));
    painter->restore();
}

}  // namespace odds_window
