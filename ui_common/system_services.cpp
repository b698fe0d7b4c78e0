#include "ui_common/system_services.h"

#include <QApplication>
#include <QClipboard>
#include <QFileDialog>
#include <QMessageBox>

namespace ui_common {

void SystemBeeper::beep() { QApplication::beep(); }

void SystemClipboard::clear() { QGuiApplication::clipboard()->clear(); }

void SystemClipboard::setText(const QString& text) { QGuiApplication::clipboard()->setText(text); }

void SystemMessageBoxes::warn(QWidget* parent, const QString& caption, const QString& text) {
    QMessageBox::warning(parent, caption, text);
}

void SystemMessageBoxes::inform(QWidget* parent, const QString& caption, const QString& text) {
    QMessageBox box(QMessageBox::NoIcon, caption, text, QMessageBox::Ok, parent);
    box.exec();
}

QString SystemSaveFileChooser::chooseSaveFile(QWidget* parent, const QString& caption,
                                              const QString& suggestedName, const QString& filter) {
    return QFileDialog::getSaveFileName(parent, caption, suggestedName, filter);
}

}  // namespace ui_common
