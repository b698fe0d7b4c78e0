// A build without the shared table: no Table menu, never seated.
#include "main_window/table_menu.h"

#include <QMainWindow>

namespace main_window {

struct TableMenu::State {};

TableMenu::TableMenu(QMainWindow* window, ui_common::WindowServices /*services*/,
                     std::function<history::Pool()> /*currentPool*/)
    : QObject(window) {}
TableMenu::~TableMenu() = default;
bool TableMenu::seated() const { return false; }
std::string TableMenu::roll(const engine::RollRequest& /*request*/, bool /*openTest*/,
                            const std::string& /*label*/, QString& why) {
    why = tr("The shared table is not in this build.");
    return {};
}
void TableMenu::retranslate() {}

}  // namespace main_window
