// The entry boxes' text box: selects its whole text whenever the focus comes
// to it from elsewhere, so that typing replaces the value.
#pragma once

#include <QLineEdit>

class EntryBox : public QLineEdit {
    Q_OBJECT

  public:
    using QLineEdit::QLineEdit;

  protected:
    void focusInEvent(QFocusEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

  private:
    bool focusedBefore_ = false;
    bool selectOnPress_ = false;
};
