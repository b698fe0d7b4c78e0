// The entry boxes' text box: selects its whole text whenever the focus comes
// to it from elsewhere, so that typing replaces the value.
#pragma once

#include <QLineEdit>

namespace main_window {

class EntryBox : public QLineEdit {
    Q_OBJECT

  public:
    using QLineEdit::QLineEdit;

  protected:
    void focusInEvent(QFocusEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

  private:
    bool m_focusedBefore = false;
    bool m_selectOnPress = false;
};

}  // namespace main_window
