// Texts more than one window shows, written once.
#pragma once

#include <QString>
#include <string>

#include "engine/roll.h"

namespace ui_common {

// UTF-8 text of the engine and the history as Qt text.
inline QString fromStd(const std::string& text) { return QString::fromStdString(text); }

// The application title: main window caption, message box caption.
QString appTitle();

// The warning a roll of only lowest faces earns: "Rule of One!" in D6
// mode, "Rule of Zero!" in D8 mode.
QString lowestFacesWarning(engine::DieMode mode);

}  // namespace ui_common
