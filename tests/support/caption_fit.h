// Whether the words of a window fit their controls: each visible caption
// against the room its control has, measured the way Qt lays it out (the
// control's size hint; a word-wrapped label's height for its width; a group
// box's title; the tabs' texts). A check box or option button paints its
// caption in the room beside its box, which is what it is measured
// against: its size hint adds a focus frame's margin around the caption
// besides, which the main window's small option buttons, drawn to their
// specified sizes, have no room for even in English. Checked the same way
// for every window and every language; a table's columns likewise
// (columnMisfits).
#pragma once

#include <algorithm>

#include <QAbstractButton>
#include <QCheckBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QMap>
#include <QRadioButton>
#include <QStringList>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionGroupBox>
#include <QScrollBar>
#include <QTabBar>
#include <QTableView>
#include <QWidget>

namespace testing_support {

// The room a visible control's caption needs, and the room it has; a
// control without a caption needs none.
struct CaptionRoom {
    QString caption;
    QSize needed;
    QSize given;
};

inline QString captionPath(const QWidget* w, const QWidget* window) {
    QString path = w->objectName().isEmpty() ? QString::fromLatin1(w->metaObject()->className())
                                             : w->objectName();
    for (const QWidget* up = w->parentWidget(); up && up != window; up = up->parentWidget()) {
        if (!up->objectName().isEmpty()) path = up->objectName() + QLatin1Char('/') + path;
    }
    return path;
}

// Every visible captioned control of `window` by its path of objectNames.
inline QMap<QString, CaptionRoom> captionRooms(const QWidget* window) {
    QMap<QString, CaptionRoom> rooms;
    for (const QWidget* w : window->findChildren<QWidget*>()) {
        if (!w->isVisible()) continue;
        const QString path = captionPath(w, window);
        if (auto* label = qobject_cast<const QLabel*>(w)) {
            if (label->text().isEmpty() || !label->pixmap().isNull()) continue;
            const QSize hint = label->sizeHint();
            const QSize needed =
                label->wordWrap() ? QSize(0, label->heightForWidth(label->width())) : hint;
            rooms.insert(path, {label->text(), needed, label->size()});
        } else if (qobject_cast<const QCheckBox*>(w) || qobject_cast<const QRadioButton*>(w)) {
            auto* button = static_cast<const QAbstractButton*>(w);
            if (button->text().isEmpty()) continue;
            QStyleOptionButton option;
            option.initFrom(button);
            option.text = button->text();
            const bool radio = qobject_cast<const QRadioButton*>(w) != nullptr;
            const QRect room = button->style()->subElementRect(
                radio ? QStyle::SE_RadioButtonContents : QStyle::SE_CheckBoxContents, &option,
                button);
            const QSize text = button->fontMetrics().size(Qt::TextShowMnemonic, button->text());
            rooms.insert(path, {button->text(), text, room.size()});
        } else if (auto* button = qobject_cast<const QAbstractButton*>(w)) {
            if (button->text().isEmpty()) continue;
            rooms.insert(path, {button->text(), button->sizeHint(), button->size()});
        } else if (auto* box = qobject_cast<const QGroupBox*>(w)) {
            if (box->title().isEmpty()) continue;
            QStyleOptionGroupBox option;
            option.initFrom(box);
            option.text = box->title();
            option.subControls = QStyle::SC_GroupBoxLabel;
            option.textAlignment = box->alignment();
            const QRect title = box->style()->subControlRect(QStyle::CC_GroupBox, &option,
                                                             QStyle::SC_GroupBoxLabel, box);
            rooms.insert(path, {box->title(), QSize(title.right() + 1, 0), box->size()});
        } else if (auto* tabs = qobject_cast<const QTabBar*>(w)) {
            // All tabs side by side, none cut short or behind scroll buttons.
            QStringList texts;
            for (int i = 0; i < tabs->count(); ++i) texts << tabs->tabText(i);
            rooms.insert(path, {texts.join(QLatin1String(" | ")),
                                QSize(tabs->sizeHint().width(), 0), tabs->size()});
        }
    }
    return rooms;
}

// The controls whose captions need more room than they have, one line
// each; where the English caption of the same control already needs more
// than the control has (a control drawn smaller than the style's own size
// for any caption), the English need is the room.
inline QStringList captionMisfits(const QMap<QString, CaptionRoom>& rooms,
                                  const QMap<QString, CaptionRoom>& english) {
    QStringList misfits;
    for (auto it = rooms.begin(); it != rooms.end(); ++it) {
        const CaptionRoom& room = it.value();
        QSize allowed = room.given;
        if (auto base = english.find(it.key()); base != english.end()) {
            allowed = allowed.expandedTo(base->needed);
        }
        if (room.needed.width() > allowed.width() || room.needed.height() > allowed.height()) {
            misfits << QStringLiteral("%1 \"%2\" needs %3x%4, has %5x%6")
                           .arg(it.key(), room.caption)
                           .arg(room.needed.width())
                           .arg(room.needed.height())
                           .arg(allowed.width())
                           .arg(allowed.height());
        }
    }
    return misfits;
}

// What of a table's columns cannot be read without scrolling, one line
// each: the columns side by side wider than the view shows, and each
// column narrower than its header or the rows it shows need (a stretched
// column is given what the others leave, and only its header is
// measured: its texts are anyone's, cut short with the whole in their
// tooltips).
inline QStringList columnMisfits(const QTableView* view) {
    QStringList misfits;
    const QHeaderView* header = view->horizontalHeader();
    if (header->length() > view->viewport()->width() || view->horizontalScrollBar()->isVisible()) {
        misfits << QStringLiteral("%1: the columns need %2 pixels, the view shows %3")
                       .arg(view->objectName())
                       .arg(header->length())
                       .arg(view->viewport()->width());
    }
    const auto* items = static_cast<const QAbstractItemView*>(view);
    for (int column = 0; column < header->count(); ++column) {
        if (header->isSectionHidden(column)) continue;
        int needed = header->sectionSizeHint(column);
        if (header->sectionResizeMode(column) != QHeaderView::Stretch) {
            needed = std::max(needed, items->sizeHintForColumn(column));
        }
        if (needed > header->sectionSize(column)) {
            misfits << QStringLiteral("%1: the column \"%2\" needs %3 pixels, has %4")
                           .arg(view->objectName(),
                                view->model()->headerData(column, Qt::Horizontal).toString())
                           .arg(needed)
                           .arg(header->sectionSize(column));
        }
    }
    return misfits;
}

}  // namespace testing_support
