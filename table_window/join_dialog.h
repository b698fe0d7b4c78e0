// Create Table and Join Table ask the same things but one: the server's
// address (offered as last remembered), the player's name, and either the
// new table's name or the room's code (or its whole link, as people share
// it). OK stays off until every box holds something.
#pragma once

#include <QDialog>

class QDialogButtonBox;
class QLabel;
class QLineEdit;

namespace table_window {

class JoinDialog final : public QDialog {
    Q_OBJECT

  public:
    enum class Kind { Create, Join };
    JoinDialog(Kind kind, const QString& server, QWidget* parent = nullptr);

    QString server() const;
    // The room's code (Join) or the new table's name (Create).
    QString room() const;
    QString name() const;

  private:
    void updateOk();

    QLineEdit* m_server = nullptr;
    QLineEdit* m_room = nullptr;
    QLineEdit* m_name = nullptr;
    QDialogButtonBox* m_buttons = nullptr;
};

}  // namespace table_window
