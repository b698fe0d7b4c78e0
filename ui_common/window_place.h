// Where a secondary window (the odds, the roll log, Manage Pools) opens:
// beside the main window, on whichever side of it the screen has room, so
// that the player sees both; over the main window only when the screen is
// too narrow for anything else.
#pragma once

#include <QRect>
#include <QSize>

class QWidget;

namespace ui_common {

// The free pixels between the main window and a window beside it.
inline constexpr int kBesideGap = 8;

// The frame of a window that would like `preferred` and needs at least
// `minimum`, opened beside `anchor` (frames in screen pixels) on the
// screen's free `area`:
// - to the right of `anchor` when the area has room for `preferred` there,
//   else to its left when it has room there;
// - else on the roomier side (the left when the two differ by less than
//   the gap), narrowed to that side's room, but never below `minimum`:
//   what is left over covers `anchor`, since the screen has no room for
//   more;
// - level with `anchor`'s top, moved up only as far as keeps it on the
//   area, and never taller than the area unless `minimum` is.
QRect besidePlace(const QRect& anchor, QSize preferred, QSize minimum, const QRect& area);

// Moves (and where the screen is narrow, narrows) the top-level `window`
// to its place beside `anchor`, on `anchor`'s screen. Before `window` is
// first shown its frame is not known yet: it is taken to be as thick as
// `anchor`'s.
void placeBeside(QWidget* window, const QWidget* anchor);

}  // namespace ui_common
