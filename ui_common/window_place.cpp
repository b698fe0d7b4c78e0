#include "ui_common/window_place.h"

#include <QScreen>
#include <QWidget>
#include <algorithm>

namespace ui_common {

namespace {

// The left edge of a frame `width` wide on the given side of `anchor`,
// pushed back onto `area` where it would stand past its far edge.
int leftEdge(bool right, const QRect& anchor, int width, const QRect& area) {
    if (right) {
        const int left = anchor.right() + 1 + kBesideGap;
        return std::max(area.left(), std::min(left, area.right() + 1 - width));
    }
    const int left = anchor.left() - kBesideGap - width;
    return std::max(area.left(), left);
}

}  // namespace

QRect besidePlace(const QRect& anchor, QSize preferred, QSize minimum, const QRect& area) {
    preferred = preferred.expandedTo(minimum);
    const int roomRight = area.right() - anchor.right() - kBesideGap;
    const int roomLeft = anchor.left() - kBesideGap - area.left();

    // The right side when the window fits there, else the left when it fits
    // there, else the roomier side, where it is narrowed to the room. A main
    // window centred on the screen has as much room on either side but for
    // the rounding of its centring: rooms less than a gap apart count as
    // equal, and then the left is taken, since the main window's Roll button
    // and results stand at its right.
    const bool fitsRight = roomRight >= preferred.width();
    const bool fitsLeft = roomLeft >= preferred.width();
    const bool right = fitsRight || (!fitsLeft && roomRight - roomLeft >= kBesideGap);
    int width = preferred.width();
    if (!fitsRight && !fitsLeft) {
        width = std::max(minimum.width(), std::min(width, right ? roomRight : roomLeft));
    }
    const int height = std::max(minimum.height(), std::min(preferred.height(), area.height()));

    QRect place(leftEdge(right, anchor, width, area), anchor.top(), width, height);
    if (place.bottom() > area.bottom()) place.moveBottom(area.bottom());
    if (place.top() < area.top()) place.moveTop(area.top());
    return place;
}

void placeBeside(QWidget* window, const QWidget* anchor) {
    const QScreen* screen = anchor->screen();
    if (!screen) return;
    const QSize frame = window->isVisible() ? window->frameGeometry().size() - window->size()
                                            : anchor->frameGeometry().size() - anchor->size();
    const QSize minimum = window->minimumSizeHint().expandedTo(window->minimumSize());
    const QRect place = besidePlace(anchor->frameGeometry(), window->size() + frame,
                                    minimum + frame, screen->availableGeometry());
    window->resize(place.size() - frame);
    window->move(place.topLeft());
}

}  // namespace ui_common
