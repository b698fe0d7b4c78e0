/*
 * A modal dialog that edits a copy of a pool. The constructor fills the controls from the pool it
 * is given, and pool() reads them back into a new one whenever it is called. OK and Cancel only
 * close the dialog with their result: pool() does not look at it, so the caller has to check for
 * acceptance before using what it returns.
 */
#include "pools_dialog/pool_editor.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "engine/conversions.h"
#include "ui_common/accessible_names.h"
#include "ui_common/rewrite_on_change.h"

namespace pools_dialog {

namespace {

// The engine's function is named in full because a plain numberText would mean this one.
QString numberText(int value) { return QString::fromStdString(engine::numberText(value)); }

std::int16_t boxValue(const QLineEdit* box) {
    return engine::entryValue(box->text().toStdString());
}

}  // namespace

PoolEditor::PoolEditor(const QString& caption, const history::Pool& pool, QWidget* parent)
    : QDialog(parent), m_pool(pool) {
    setObjectName("frmPoolEditor");
    setWindowTitle(caption);
    setModal(true);

    m_txtName = new QLineEdit(QString::fromStdString(pool.name));
    m_txtName->setObjectName("txtPoolName");
    m_txtName->setMaxLength(static_cast<int>(history::kMaxPoolNameCharacters) + 20);
    m_txtName->setAccessibleName(tr("Name of the pool"));

    // The same boxes as the main window's: a whole number in -32768..32767,
    // rewritten at once.
    auto entry = [this](const char* name, int value, const QString& accessible) {
        auto* box = new QLineEdit(numberText(value), this);
        box->setObjectName(name);
        box->setAccessibleName(accessible);
        ui_common::rewriteOnChange(box, engine::normaliseEntryText);
        return box;
    };
    m_txtDice = entry("txtPoolDice", pool.dice, tr("Number of dice"));
    m_txtTarget = entry("txtPoolTarget", pool.target, tr("Target number"));

    // The D6 button needs no member: in the dialog the two are siblings and exclude each other, so
    // D8 unchecked means D6.
    auto* optD6 = new QRadioButton(tr("D&6"));
    optD6->setObjectName("optPoolD6");
    ui_common::nameAfterCaption(optD6, optD6->text(), tr("Six-sided dice"));
    m_optD8 = new QRadioButton(tr("D&8"));
    m_optD8->setObjectName("optPoolD8");
    ui_common::nameAfterCaption(m_optD8, m_optD8->text(), tr("Eight-sided dice"));
    (pool.mode == engine::DieMode::D8 ? m_optD8 : optD6)->setChecked(true);
    auto* modes = new QHBoxLayout;
    modes->addWidget(optD6);
    modes->addWidget(m_optD8);
    modes->addStretch();

    m_chkOpenTest = new QCheckBox(tr("&Open Test"));
    m_chkOpenTest->setObjectName("chkPoolOpenTest");
    ui_common::nameAfterCaption(m_chkOpenTest, m_chkOpenTest->text(),
                                tr("Roll for the highest total instead of successes"));
    m_chkOpenTest->setChecked(pool.openTest);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    buttons->setObjectName("btnPoolEditor");
    QPushButton* ok = buttons->button(QDialogButtonBox::Ok);
    ok->setObjectName("cmdPoolOK");
    ui_common::nameAfterCaption(ok, ok->text(), tr("Keep this pool"));
    QPushButton* cancel = buttons->button(QDialogButtonBox::Cancel);
    cancel->setObjectName("cmdPoolCancel");
    ui_common::nameAfterCaption(cancel, cancel->text(), tr("Leave the pool as it was"));
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    // Each label with an & gets its box as buddy from addRow, which makes its key work. The die
    // mode row holds a layout, which cannot be a buddy, so its label has no key and the two
    // buttons carry their own.
    auto* form = new QFormLayout(this);
    form->addRow(tr("&Name:"), m_txtName);
    form->addRow(tr("&Dice:"), m_txtDice);
    form->addRow(tr("&Target number:"), m_txtTarget);
    form->addRow(tr("Die mode:"), modes);
    // The empty label keeps the check box in line with the fields above, while the button row
    // below spans both columns.
    form->addRow(QString(), m_chkOpenTest);
    form->addRow(buttons);
}

// Starts from the pool the dialog was opened with, so whatever has no control here comes back
// unchanged.
history::Pool PoolEditor::pool() const {
    history::Pool pool = m_pool;
    pool.name = m_txtName->text().toStdString();
    pool.dice = boxValue(m_txtDice);
    pool.target = boxValue(m_txtTarget);
    pool.mode = m_optD8->isChecked() ? engine::DieMode::D8 : engine::DieMode::D6;
    pool.openTest = m_chkOpenTest->isChecked();
    return pool;
}

}  // namespace pools_dialog
