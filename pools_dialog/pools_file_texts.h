// Why a pools file was refused (history/pools_file.h), in the player's
// language: history's English sentences word for word in English, which
// korvessan-roll prints. The file's own keys ("name", "dice") and the JSON
// reader's words stay as they are.
#pragma once

#include <QString>

#include "history/pools_file.h"

namespace pools_dialog {

// "Pool 2 has no "target"."; empty for Kind::None.
QString poolsFileRefusalText(const history::PoolsFileRefusal& refusal);

}  // namespace pools_dialog
