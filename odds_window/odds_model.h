// The odds window's table: one row per shown count k, with the columns k
// (named after the view's measure), exactly and at least, and the same two
// for a pinned pool when there is one.
#pragma once

#include <QAbstractTableModel>
#include <optional>

#include "odds_window/odds_view.h"

namespace odds_window {

class OddsModel final : public QAbstractTableModel {
    Q_OBJECT

  public:
    using QAbstractTableModel::QAbstractTableModel;
    void setViews(const OddsView& view, const std::optional<OddsView>& pinned);
    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

  private:
    OddsView m_view;
    std::optional<OddsView> m_pinned;
    std::vector<int> m_counts;
};

}  // namespace odds_window
