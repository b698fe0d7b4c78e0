// The Plan tab's table: one row per dice count, one column per target number
// (with Open Test, per highest total), each cell the chance of the goal as
// the Chances table writes it, shaded from light (low) to dark (high) with
// text that stays readable on either, and spoken in full to a screen reader
// ("7 dice against 5: 93.75%"). The rows' chances arrive as they are worked
// out (plan_worker.h); until then a cell shows an ellipsis.
#pragma once

#include <QAbstractTableModel>
#include <QStyledItemDelegate>

#include "odds_window/plan_view.h"

namespace odds_window {

class PlanModel final : public QAbstractTableModel {
    Q_OBJECT

  public:
    using QAbstractTableModel::QAbstractTableModel;
    // A new table, none of its chances known yet.
    void setTable(const PlanTable& table);
    const PlanTable& table() const { return m_table; }
    // The chances of rows firstRow.. ([row - firstRow][column]).
    void setRows(int firstRow, const PlanRows& cells);
    bool hasRow(int row) const;
    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

  private:
    PlanTable m_table;
    PlanRows m_cells;  // by row; empty until known
};

// Draws the outline round the main window's own pool.
class CurrentPoolOutline final : public QStyledItemDelegate {
    Q_OBJECT

  public:
    using QStyledItemDelegate::QStyledItemDelegate;
    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;
};

// The role that marks the cell of the main window's own pool.
inline constexpr int kCurrentPoolRole = Qt::UserRole + 1;

// A cell's shade for a chance: white at 0, deep blue at 1; and the text
// colour that reads on it.
QColor shadeOf(double chance);
QColor textOn(const QColor& shade);

}  // namespace odds_window
