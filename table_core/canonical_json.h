// The one byte sequence of a record, which its entry hash is taken over:
// UTF-8; object members sorted by the bytes of their names; no blank
// outside strings; integers in plain decimal; strings with only `"` `\`
// and U+0000..U+001F escaped (\b \f \n \r \t by name, the others as \u00xx
// in lower-case hex) and everything else, U+2028 and '/' included, as it
// is.
#pragma once

#include <optional>
#include <string>

#include "table_core/json_reading.h"

namespace table_core {

// The canonical text of `value`; empty when it holds what a record cannot:
// a floating-point number, null, binary data, text that is not UTF-8, or
// nesting deeper than kMaxJsonDepth.
std::optional<std::string> canonicalJson(const Json& value);

}  // namespace table_core
