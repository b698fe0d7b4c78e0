/*
 * Presents the plan as a grid of shaded chances, dice counts down and targets across, that can
 * fill in bit by bit. setTable fixes the size and empties the rows, setRows then delivers cells in
 * blocks, and a row still without cells shows an ellipsis. The delegate CurrentPoolOutline asks
 * the model through kCurrentPoolRole whether a cell is the current pool and, if so, draws a frame
 * round it.
 */
#include "odds_window/plan_model.h"

#include <QPainter>
#include <algorithm>

namespace odds_window {

QColor shadeOf(double chance) {
    const double c = std::clamp(chance, 0.0, 1.0);
    // From white to the chart's blue, darkened: light for low chances.
    const QColor low(255, 255, 255);
    const QColor high(16, 78, 139);
    // The cast cuts off the fraction, so adding 0.5 first rounds to the nearest channel value. A
    // chance of 0.5 gives (136, 167, 197).
    auto mix = [c](int a, int b) { return static_cast<int>(a + (b - a) * c + 0.5); };
    return QColor(mix(low.red(), high.red()), mix(low.green(), high.green()),
                  mix(low.blue(), high.blue()));
}

QColor textOn(const QColor& shade) {
    // Relative luminance decides between black and white text.
    const double luminance =
        0.2126 * shade.redF() + 0.7152 * shade.greenF() + 0.0722 * shade.blueF();
    // White comes to 1.0 and gets black text; the darkest blue comes to about 0.27 and gets white.
    return luminance > 0.5 ? Qt::black : Qt::white;
}

void PlanModel::setTable(const PlanTable& table) {
    beginResetModel();
    m_table = table;
    // An empty row is what hasRow takes as not yet known. The max keeps a negative count from
    // turning into a huge unsigned size.
    m_cells.assign(static_cast<std::size_t>(std::max(0, table.rows)), {});
    endResetModel();
}

void PlanModel::setRows(int firstRow, const PlanRows& cells) {
    if (cells.empty() || firstRow < 0) return;
    // Rows beyond the table are dropped: with 10 rows in the table, 4 rows from row 8 fill only 8
    // and 9, and a block starting at 12 changes nothing.
    const int lastRow = std::min(rowCount() - 1, firstRow + static_cast<int>(cells.size()) - 1);
    if (lastRow < firstRow) return;
    for (int row = firstRow; row <= lastRow; ++row) {
        m_cells[static_cast<std::size_t>(row)] = cells[static_cast<std::size_t>(row - firstRow)];
    }
    // No roles are named, so views refresh the colours as well as the text.
    emit dataChanged(index(firstRow, 0), index(lastRow, columnCount() - 1));
}

bool PlanModel::hasRow(int row) const {
    return row >= 0 && row < rowCount() && !m_cells[static_cast<std::size_t>(row)].empty();
}

int PlanModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : m_table.rows;
}

int PlanModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(m_table.targets.size());
}

QVariant PlanModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= rowCount() || index.column() >= columnCount()) return {};
    const auto row = static_cast<std::size_t>(index.row());
    const auto column = static_cast<std::size_t>(index.column());
    const bool known = hasRow(index.row());
    // Indexed by target column, so a delivered row must hold a cell for each target.
    const PlanCell cell = known ? m_cells[row][column] : PlanCell{};
    const double chance = cell.chance;
    const QString text = known ? cellText(cell) : QStringLiteral("\u2026");
    switch (role) {
        case Qt::DisplayRole:
            return text;
        case Qt::AccessibleTextRole: {
            const int dice = index.row() + 1;
            const QString pool = dice == 1 ? tr("1 die") : tr("%n dice", nullptr, dice);
            const QString of =
                m_table.openTest
                    ? tr("%1, highest total %2 or more").arg(pool).arg(m_table.targets[column])
                    : tr("%1 against %2").arg(pool).arg(m_table.targets[column]);
            return tr("%1: %2").arg(of, known ? text : tr("being worked out"));
        }
        case Qt::BackgroundRole:
            return known ? QVariant(shadeOf(chance)) : QVariant();
        case Qt::ForegroundRole:
            return known ? QVariant(textOn(shadeOf(chance))) : QVariant();
        case Qt::TextAlignmentRole:
            return QVariant::fromValue(Qt::AlignRight | Qt::AlignVCenter);
        case kCurrentPoolRole:
            return index.row() == m_table.currentRow && index.column() == m_table.currentColumn;
        default:
            return {};
    }
}

QVariant PlanModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (role != Qt::DisplayRole && role != Qt::AccessibleTextRole) return {};
    if (orientation == Qt::Vertical) {
        if (section < 0 || section >= rowCount()) return {};
        return QString::number(section + 1);
    }
    if (section < 0 || section >= columnCount()) return {};
    return QString::number(m_table.targets[static_cast<std::size_t>(section)]);
}

void CurrentPoolOutline::paint(QPainter* painter, const QStyleOptionViewItem& option,
                               const QModelIndex& index) const {
    // The cell is painted first, otherwise its background would cover the outline.
    QStyledItemDelegate::paint(painter, option, index);
    if (!index.data(kCurrentPoolRole).toBool()) return;
    painter->save();
    painter->setPen(QPen(QColor(220, 40, 40), 2));
    // A pen 2 wide straddles the line it follows; moving the rectangle in by 1 keeps the outline
    // inside the cell.
    painter->drawRect(option.rect.adjusted(1, 1, -1, -1));
    painter->restore();
}

}  // namespace odds_window
