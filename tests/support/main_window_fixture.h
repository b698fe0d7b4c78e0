// A fresh main window over fake services for each widget test that starts
// from the main window: openWindow() in init, closeWindow() in cleanup.
#pragma once

#include <QScreen>
#include <QtTest>
#include <memory>

#include "main_window/main_window.h"
#include "support/window_services.h"

namespace testing_support {

class MainWindowFixture {
  protected:
    // Shows the window, over the real files or `files`; false when it never
    // becomes active.
    bool openWindow(std::unique_ptr<startup::FileLayer> files = startup::makePlatformFileLayer()) {
        fakes = std::make_unique<FakeWindowServices>(std::move(files));
        fakes->tableNetwork = tableNetwork;
        window = std::make_unique<main_window::MainWindow>(fakes->services());
        window->show();
        return QTest::qWaitForWindowActive(window.get());
    }
    // The table's network the window is given: with one, it has the Table
    // menu.
    table_client::Network* tableNetwork = nullptr;

    void closeWindow() {
        window.reset();
        fakes.reset();
    }
    // Opens the main window's child window `name` with Ctrl+`key`, as a
    // player would; null when it does not appear.
    template <class Window>
    Window* openWithShortcut(Qt::Key key, const char* name) {
        window->activateWindow();
        if (!QTest::qWaitForWindowActive(window.get())) return nullptr;
        QTest::keyClick(window.get(), key, Qt::ControlModifier);
        auto* opened = window->findChild<Window*>(name);
        if (opened && !QTest::qWaitForWindowExposed(opened)) return nullptr;
        return opened;
    }

    // Moves the main window to the left or right edge of its screen's free
    // area, leaving the room on its other side.
    void moveMainWindowTo(Qt::Edge edge) {
        const QRect area = window->screen()->availableGeometry();
        QRect frame = window->frameGeometry();
        if (edge == Qt::LeftEdge) frame.moveLeft(area.left());
        if (edge == Qt::RightEdge) frame.moveRight(area.right());
        window->move(frame.topLeft());
    }
    // Whether `other` stands on the main window's screen without covering
    // the main window.
    bool standsBeside(const QWidget* other) const {
        const QRect area = window->screen()->availableGeometry();
        return area.contains(other->frameGeometry()) &&
               !other->frameGeometry().intersects(window->frameGeometry());
    }

    std::unique_ptr<FakeWindowServices> fakes;
    std::unique_ptr<main_window::MainWindow> window;
};

}  // namespace testing_support
