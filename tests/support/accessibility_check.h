// What assistive tools make of a window, checked the same way for every
// window: each visible control a player works with has an accessible name,
// as a screen reader reads it (the name QAccessible gives, which falls back
// to a caption where none was set), and a control with a caption is named
// after it, its name starting with the caption as shown (without the
// access-key marker and a closing "..."), so that a voice-control user who
// says the caption reaches it. Labels that take the focus (text a player
// can select) count as controls whose caption is their text.
#pragma once

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSlider>
#include <QAbstractSpinBox>
#include <QAccessible>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QScrollBar>
#include <QStringList>
#include <QTabWidget>
#include <QTextEdit>
#include <QWidget>

namespace testing_support {

// What a screen reader reads for `w`: its name and its description.
inline QString accessibleText(const QWidget* w, QAccessible::Text which) {
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(const_cast<QWidget*>(w));
    return face ? face->text(which) : QString();
}
inline QString accessibleName(const QWidget* w) { return accessibleText(w, QAccessible::Name); }
inline QString accessibleDescription(const QWidget* w) {
    return accessibleText(w, QAccessible::Description);
}

// A caption as a player sees it: "C&lear Log..." shows "Clear Log".
inline QString shownCaption(QString caption) {
    caption.replace(QRegularExpression(QStringLiteral("&(.)")), QStringLiteral("\\1"));
    caption.remove(QRegularExpression(QStringLiteral("(\\.\\.\\.|\u2026)$")));
    return caption.trimmed();
}

// Controls whose inner widgets are parts of them, not controls of their own.
inline bool isWholeControl(const QWidget* w) {
    return qobject_cast<const QAbstractButton*>(w) || qobject_cast<const QLineEdit*>(w) ||
           qobject_cast<const QAbstractSpinBox*>(w) || qobject_cast<const QComboBox*>(w) ||
           qobject_cast<const QAbstractItemView*>(w) || qobject_cast<const QPlainTextEdit*>(w) ||
           qobject_cast<const QTextEdit*>(w) ||
           (qobject_cast<const QAbstractSlider*>(w) && !qobject_cast<const QScrollBar*>(w));
}

// A widget a player works with: a control of one of the usual kinds, a tab
// widget, a check box group, or anything else that takes the focus.
inline bool isControl(const QWidget* w) {
    if (isWholeControl(w) || qobject_cast<const QTabWidget*>(w)) return true;
    if (auto* box = qobject_cast<const QGroupBox*>(w)) return box->isCheckable();
    return w->focusPolicy() != Qt::NoFocus;
}

// Qt's own parts of a control (a spin box's line edit, a view's scroll
// bars and headers, a tab widget's tab bar), which Qt names itself.
inline bool isPartOfAControl(const QWidget* w, const QWidget* window) {
    if (w->objectName().startsWith(QLatin1String("qt_")) || qobject_cast<const QScrollBar*>(w)) {
        return true;
    }
    for (const QWidget* up = w->parentWidget(); up && up != window; up = up->parentWidget()) {
        if (isWholeControl(up)) return true;
    }
    return false;
}

inline QString captionOf(const QWidget* w) {
    if (auto* button = qobject_cast<const QAbstractButton*>(w)) return button->text();
    if (auto* label = qobject_cast<const QLabel*>(w)) return label->text();
    if (auto* box = qobject_cast<const QGroupBox*>(w)) return box->title();
    return {};
}

// What is wrong with the names of `window`'s visible controls, one line
// each; empty when nothing is. A window with no control at all is wrong
// too: the check would have checked nothing.
inline QStringList accessibilityFaults(const QWidget* window) {
    QStringList faults;
    int checked = 0;
    for (const QWidget* w : window->findChildren<QWidget*>()) {
        if (!w->isVisible() || !isControl(w) || isPartOfAControl(w, window)) continue;
        ++checked;
        const QString what = QStringLiteral("%1 (%2)").arg(
            w->objectName().isEmpty() ? QStringLiteral("unnamed") : w->objectName(),
            QString::fromLatin1(w->metaObject()->className()));
        const QString name = accessibleName(w);
        if (name.trimmed().isEmpty()) {
            faults << what + QStringLiteral(" has no accessible name");
            continue;
        }
        const QString caption = shownCaption(captionOf(w));
        if (!name.startsWith(caption)) {
            faults << QStringLiteral("%1 is named \"%2\", not after its caption \"%3\"")
                          .arg(what, name, caption);
        }
    }
    if (checked == 0)
        faults << QStringLiteral("no visible control in %1").arg(window->objectName());
    return faults;
}

}  // namespace testing_support

// Fails the test with every fault found in `window`.
#define VERIFY_ACCESSIBLE_NAMES(window)                                              \
    do {                                                                             \
        const QStringList faults_ = testing_support::accessibilityFaults(window);    \
        QVERIFY2(faults_.isEmpty(), qPrintable(faults_.join(QStringLiteral("\n")))); \
    } while (false)
