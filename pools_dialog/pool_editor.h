// The dialog that adds or edits one saved pool: its name, the dice count and
// target number (boxes that keep the main window's normal form and bounds),
// the die mode and Open Test.
#pragma once

#include <QDialog>

#include "history/pool.h"

class QCheckBox;
class QLineEdit;
class QRadioButton;

namespace pools_dialog {

class PoolEditor final : public QDialog {
    Q_OBJECT

  public:
    PoolEditor(const QString& caption, const history::Pool& pool, QWidget* parent);

    // The pool as the controls stand (its id kept).
    history::Pool pool() const;

  private:
    history::Pool m_pool;
    QLineEdit* m_txtName = nullptr;
    QLineEdit* m_txtDice = nullptr;
    QLineEdit* m_txtTarget = nullptr;
    QRadioButton* m_optD8 = nullptr;
    QCheckBox* m_chkOpenTest = nullptr;
};

}  // namespace pools_dialog
