// The dice engine: pure computation with no window and no Qt.
//
// Data flows one way. The entry texts are read with leadingNumber/toInt16
// (conversions.h) into a RollRequest; evaluateRoll (roll.h) draws faces from
// an injected UniformSource through rollD6/rollD8 (dice.h) and returns a
// RollOutcome; buildResultText (result_text.h) turns its RollResult into the
// text shown in the result box and put on the clipboard. Beside the roll,
// nothing is drawn: computeOdds (odds.h) gives the exact distribution of a
// request's successes (or highest total), built from one die's shape and
// successes; PoolLuck (luck.h) judges a result against its own pool's
// distribution, and sessionLuck a run of rolls; the planner (planner.h)
// answers the reverse question, the fewest dice for a goal and the goal's
// chance for blocks of pool sizes, from the sums of many dice (pool_sums.h).
// The window program, the command-line roller and the tests all link this
// library.
#pragma once

#include "engine/conversions.h"
#include "engine/dice.h"
#include "engine/odds.h"
#include "engine/result_text.h"
#include "engine/roll.h"
