// Layout units (1/1440 inch) as pixels at 96 dots per inch: 15 units to a
// pixel. Qt scales pixels for other densities.
#pragma once

#include <QRect>

#include "ui_common/layout.h"

namespace ui_common {

inline constexpr int kUnitsPerPixel = 15;

constexpr int pixels(int units) { return units / kUnitsPerPixel; }

inline QRect units(int left, int top, int width, int height) {
    return QRect(pixels(left), pixels(top), pixels(width), pixels(height));
}

inline QRect units(const ControlPlace& place) {
    return units(place.left, place.top, place.width, place.height);
}

}  // namespace ui_common
