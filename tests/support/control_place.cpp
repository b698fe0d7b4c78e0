// Prints where a control of a window stands, in pixels of that window's
// client area, from the windows' own tables of places: what the real-window
// scripts click, so that no coordinate is written into them.
//   control_place velk cmdCopy        -> "16 336 33 25"
//   control_place frmAbout client     -> the dialog's client area on the screen
#include <cstdio>
#include <string_view>

#include "about_dialog/about_dialog_layout.h"
#include "main_window/main_window_layout.h"
#include "ui_common/layout.h"

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: control_place velk|frmAbout NAME\n");
        return 2;
    }
    const std::string_view window = argv[1];
    const std::string_view name = argv[2];
    std::span<const ui_common::ControlPlace> places;
    if (window == "velk") {
        places = main_window::kMainWindowPlaces;
    } else if (window == "frmAbout") {
        places = about_dialog::kAboutDialogPlaces;
    } else {
        std::fprintf(stderr, "control_place: no window named %s\n", argv[1]);
        return 2;
    }
    const auto place = ui_common::findPlace(places, name);
    if (!place) {
        std::fprintf(stderr, "control_place: %s has no control named %s\n", argv[1], argv[2]);
        return 1;
    }
    // Each container is placed in whole pixels, as the window places it; the
    // client area itself is measured from the screen (the dialog's) or not
    // at all (the main window's, which sits below its menu bar).
    int left = place->left / 15;
    int top = place->top / 15;
    if (name != "client") {
        for (auto container = ui_common::findPlace(places, place->container);
             container && container->name != "client";
             container = ui_common::findPlace(places, container->container)) {
            left += container->left / 15;
            top += container->top / 15;
        }
    }
    std::printf("%d %d %d %d\n", left, top, place->width / 15, place->height / 15);
    return 0;
}
