// Texts more than one window shows, written once, in the player's language
// (tr(); English as written here). The engine and the command line keep
// their own English words for what they print: these are the windows'.
#pragma once

#include <QString>
#include <string>

#include "engine/roll.h"

namespace ui_common {

// UTF-8 text of the engine and the history as Qt text.
inline QString fromStd(const std::string& text) { return QString::fromStdString(text); }

// The application title: main window caption, message box caption. A name,
// the same in every language.
QString appTitle();

// The warning a roll of only lowest faces earns: "Rule of One!" in D6
// mode, "Rule of Zero!" in D8 mode.
QString lowestFacesWarning(engine::DieMode mode);

// A die mode's name: "D6", "D8" (German groups write "W6").
QString dieName(engine::DieMode mode);

// A pool in a few words, as the windows show and propose it: "7 D6 vs 5",
// "7 D6 vs 5 open" with Open Test. engine::poolText is its English twin,
// which korvessan-roll prints.
QString poolText(const engine::RollRequest& request, bool openTest);

// Why a roll cannot be counted, in a sentence that says what to do;
// engine::rollErrorMessage is its English twin.
QString rollErrorText(engine::RollError error);

}  // namespace ui_common
