/*
 * Collects the three texts needed to create or join a table and hands them back trimmed. The
 * constructor builds the boxes and buttons, a change in any box runs updateOk(), and accept or
 * reject ends the dialog. The getters read the boxes live, so the caller must take the values
 * while the dialog still exists.
 */
#include "table_window/join_dialog.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "ui_common/texts.h"

namespace table_window {

JoinDialog::JoinDialog(Kind kind, const QString& server, QWidget* parent) : QDialog(parent) {
    setObjectName(kind == Kind::Create ? "frmCreateTable" : "frmJoinTable");
    setWindowTitle(kind == Kind::Create ? tr("Create Table") : tr("Join Table"));
    auto* form = new QFormLayout(this);
    // Each box is wired to updateOk() as soon as it is made, and updateOk() reads all three boxes
    // and the OK button. So no text may be set in here: the members made later are still null.
    auto field = [&](const char* objectName, const QString& caption, const QString& accessible) {
        auto* box = new QLineEdit(this);
        box->setObjectName(objectName);
        box->setAccessibleName(accessible);
        form->addRow(caption, box);
        connect(box, &QLineEdit::textChanged, this, &JoinDialog::updateOk);
        return box;
    };
    m_server = field("txtServer", tr("&Server address:"), tr("Server address"));
    m_server->setPlaceholderText(QStringLiteral("http://127.0.0.1:8470"));
    m_room = kind == Kind::Create ? field("txtRoom", tr("&Table name:"), tr("Table name"))
                                  : field("txtRoom", tr("&Room code or link:"), tr("Room code or link"));
    m_room->setMaxLength(200);
    m_name = field("txtName", tr("&Your name:"), tr("Your name"));
    m_name->setMaxLength(40);
    m_buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    m_buttons->setObjectName("buttons");
    m_buttons->button(QDialogButtonBox::Ok)->setObjectName("cmdOK");
    m_buttons->button(QDialogButtonBox::Ok)->setAccessibleName(tr("OK"));
    m_buttons->button(QDialogButtonBox::Cancel)->setObjectName("cmdCancel");
    m_buttons->button(QDialogButtonBox::Cancel)->setAccessibleName(tr("Cancel"));
    form->addRow(m_buttons);
    connect(m_buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(m_buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    // Once OK is there: a change of text sets whether it can be pressed.
    m_server->setText(server);
    // With an empty server, setText() changes nothing and sends no signal, so this call is what
    // turns OK off at the start.
    updateOk();
    (server.isEmpty() ? m_server : m_room)->setFocus(Qt::OtherFocusReason);
}

// Trimming here gives updateOk() and the caller the same value: a box holding only spaces counts
// as empty.
QString JoinDialog::server() const { return m_server->text().trimmed(); }
QString JoinDialog::room() const { return m_room->text().trimmed(); }
QString JoinDialog::name() const { return m_name->text().trimmed(); }

void JoinDialog::updateOk() {
    m_buttons->button(QDialogButtonBox::Ok)
        ->setEnabled(!server().isEmpty() && !room().isEmpty() && !name().isEmpty());
}

}  // namespace table_window
