/*
 * Gives bare program names; the caller puts the folder in front.
 */
#include "launcher/platform_launcher.h"

namespace launcher {

std::vector<std::string> fallbackToolNames() {
    return {"hardinfo2", "hardinfo", "kinfocenter", "gnome-system-monitor"};
}

}  // namespace launcher
