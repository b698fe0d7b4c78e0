// The log window's table view: Enter on a row asks for that roll again; F2
// or a double click anywhere on a row edits that roll's label.
#pragma once

#include <QTableView>

namespace log_window {

class RollTable final : public QTableView {
    Q_OBJECT

  public:
    explicit RollTable(int labelColumn, QWidget* parent = nullptr)
        : QTableView(parent), m_labelColumn(labelColumn) {}

  signals:
    void repeatRequested(int row);

  protected:
    void keyPressEvent(QKeyEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

  private:
    void editLabel(int row);

    int m_labelColumn;
};

}  // namespace log_window
