// Drives real widgets the way a user does: finds controls by objectName,
// types into and presses keys on whatever has the focus, clicks with the
// mouse. Shared by every widget test.
#pragma once

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QtTest>

namespace testing_support {

// The child of `root` named `name`; ends the test program when there is
// none, since every later step would only fail less clearly.
template <class T = QWidget>
T* find(const QObject* root, const QString& name) {
    T* child = root->findChild<T*>(name);
    if (!child) qFatal("no %s named %s", T::staticMetaObject.className(), qPrintable(name));
    return child;
}

inline QWidget* focused() { return QApplication::focusWidget(); }

inline QString focusedName() { return focused() ? focused()->objectName() : QString("(none)"); }

// Key presses go to the focused widget, as a keyboard's do.
inline void typeText(const QString& text) { QTest::keyClicks(focused(), text); }

inline void pressKey(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QTest::keyClick(focused(), static_cast<Qt::Key>(key), modifiers);
}

inline void click(const QObject* root, const QString& name) {
    QTest::mouseClick(find(root, name), Qt::LeftButton);
}

// Replaces the whole text of `box` by pasting `text` into it.
inline void paste(QLineEdit* box, const QString& text) {
    QApplication::clipboard()->setText(text);
    box->setFocus(Qt::OtherFocusReason);
    QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
}

}  // namespace testing_support
