// The odds window's table: one row per shown k, with the columns k (named
// after the view's measure), exactly and at least.
#pragma once

#include <QAbstractTableModel>

#include "odds_window/odds_view.h"

namespace odds_window {

class OddsModel final : public QAbstractTableModel {
    Q_OBJECT

  public:
    using QAbstractTableModel::QAbstractTableModel;
    void setView(const OddsView& view);
    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

  private:
    OddsView m_view;
};

}  // namespace odds_window
