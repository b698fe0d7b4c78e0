// A fresh main window over fake services for each widget test that starts
// from the main window: openWindow() in init, closeWindow() in cleanup.
#pragma once

#include <QtTest>
#include <memory>

#include "main_window/main_window.h"
#include "support/window_services.h"

namespace testing_support {

class MainWindowFixture {
  protected:
    // Shows the window; false when it never becomes active.
    bool openWindow() {
        fakes = std::make_unique<FakeWindowServices>();
        window = std::make_unique<main_window::MainWindow>(fakes->services());
        window->show();
        return QTest::qWaitForWindowActive(window.get());
    }
    void closeWindow() {
        window.reset();
        fakes.reset();
    }

    std::unique_ptr<FakeWindowServices> fakes;
    std::unique_ptr<main_window::MainWindow> window;
};

}  // namespace testing_support
