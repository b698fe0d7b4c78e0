// The dice engine: pure computation with no window and no Qt.
//
// Data flows one way. The entry texts are read with leadingNumber/toInt16
// (conversions.h) into a RollRequest; evaluateRoll (roll.h) draws faces from
// an injected UniformSource through rollD6/rollD8 (dice.h) and returns a
// RollOutcome; buildResultText (result_text.h) turns its RollResult into the
// text shown in the result box and put on the clipboard. computeOdds
// (odds.h) gives the exact distribution of a roll's successes. The window program,
// the command-line roller and the tests all link this library.
#pragma once

#include "engine/conversions.h"
#include "engine/dice.h"
#include "engine/odds.h"
#include "engine/result_text.h"
#include "engine/roll.h"
