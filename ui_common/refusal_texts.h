// Why a label, a pool's name or a change to the pools was refused
// (history/roll_record.h, history/pool_store.h), in the player's language:
// history's English sentences word for word in English, which
// korvessan-roll prints.
#pragma once

#include <QString>

#include "history/pool_store.h"
#include "history/roll_record.h"

namespace ui_common {

// "A label cannot hold a line break."; empty for Kind::None.
QString labelRefusalText(const history::TextRefusal& refusal);

// "A pool's name cannot hold a control character (U+001B)."; empty for
// Kind::None.
QString poolNameRefusalText(const history::TextRefusal& refusal);

// "A pool named "Dodge" already exists; choose another name."; empty for
// Kind::None.
QString poolRefusalText(const history::PoolRefusal& refusal);

}  // namespace ui_common
