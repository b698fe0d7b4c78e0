/*
 * Carries out the window services with Qt's own beep, clipboard and dialogs. Warnings, plain
 * messages and questions use a message box that can copy itself; warn() and inform() share
 * showMessage(), while ask() builds its own box for the Yes and No buttons. The dialogs are modal,
 * and each call returns only once the user has answered.
 */
#include "ui_common/system_services.h"

#include <QApplication>
#include <QClipboard>
#include <QFileDialog>
#include <QInputDialog>
#include <QKeyEvent>
#include <QMessageBox>

namespace ui_common {

void SystemBeeper::beep() { QApplication::beep(); }

void SystemClipboard::clear() { QGuiApplication::clipboard()->clear(); }

void SystemClipboard::setText(const QString& text) { QGuiApplication::clipboard()->setText(text); }

namespace {

// Ctrl+C copies the caption and the sentence, as it does in a Windows
// message box, to paste into a report or a search; the sentence can also be
// selected with the mouse.
class CopyableMessageBox final : public QMessageBox {
  public:
    using QMessageBox::QMessageBox;

  protected:
    void keyPressEvent(QKeyEvent* event) override {
        // matches() compares with the platform's copy shortcuts, so this is not tied to one key
        // combination.
        if (event->matches(QKeySequence::Copy)) {
            QGuiApplication::clipboard()->setText(windowTitle() + QStringLiteral("\r\n\r\n") +
                                                  text());
            // Accepting the event keeps it from travelling on to the parent widget.
            event->accept();
            return;
        }
        // The other keys must reach the base class, or Escape would no longer close the box.
        QMessageBox::keyPressEvent(event);
    }
};

void showMessage(QWidget* parent, QMessageBox::Icon icon, const QString& caption,
                 const QString& text) {
    // The box lives on the stack: exec() blocks until it is closed, and it is destroyed on return.
    CopyableMessageBox box(icon, caption, text, QMessageBox::Ok, parent);
    box.setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    box.exec();
}

}  // namespace

void SystemMessageBoxes::warn(QWidget* parent, const QString& caption, const QString& text) {
    showMessage(parent, QMessageBox::Warning, caption, text);
}

void SystemMessageBoxes::inform(QWidget* parent, const QString& caption, const QString& text) {
    showMessage(parent, QMessageBox::NoIcon, caption, text);
}

bool SystemMessageBoxes::ask(QWidget* parent, const QString& caption, const QString& text) {
    CopyableMessageBox box(QMessageBox::Question, caption, text, QMessageBox::Yes | QMessageBox::No,
                           parent);
    // Enter pressed without thought answers No, so a Yes takes a deliberate choice.
    box.setDefaultButton(QMessageBox::No);
    // Whatever ends the box other than Yes, closing it included, counts as a refusal.
    return box.exec() == QMessageBox::Yes;
}

std::optional<QString> SystemMessageBoxes::askText(QWidget* parent, const QString& caption,
                                                   const QString& prompt, const QString& proposal) {
    // The returned text cannot tell a cancelled dialog from an emptied field, since both are
    // empty; this flag can.
    bool ok = false;
    const QString text =
        QInputDialog::getText(parent, caption, prompt, QLineEdit::Normal, proposal, &ok);
    if (!ok) return std::nullopt;
    return text;
}

QString SystemFileChooser::chooseSaveFile(QWidget* parent, const QString& caption,
                                          const QString& suggestedName, const QString& filter) {
    return QFileDialog::getSaveFileName(parent, caption, suggestedName, filter);
}

QString SystemFileChooser::chooseOpenFile(QWidget* parent, const QString& caption,
                                          const QString& folder, const QString& filter) {
    return QFileDialog::getOpenFileName(parent, caption, folder, filter);
}

}  // namespace ui_common
