// Where a control stands, in the layout units of 1/1440 inch (15 to a pixel
// at 96 dots per inch), measured from its container's top-left corner.
// Each window keeps its controls' places in one constexpr table of these,
// which it builds from; tests and the real-window scripts read the same
// table. Plain C++, so that a helper without a window can print it.
#pragma once

#include <optional>
#include <span>
#include <string_view>

namespace ui_common {

struct ControlPlace {
    std::string_view name;       // the control's objectName
    std::string_view container;  // the objectName of the widget it is placed on
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
};

// The place named `name` in `places`; empty when there is none.
constexpr std::optional<ControlPlace> findPlace(std::span<const ControlPlace> places,
                                                std::string_view name) {
    for (const ControlPlace& place : places) {
        if (place.name == name) return place;
    }
    return std::nullopt;
}

}  // namespace ui_common
