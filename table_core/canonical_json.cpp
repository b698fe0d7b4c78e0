#include "table_core/canonical_json.h"

#include "base/utf8.h"
#include "table_core/limits.h"

namespace table_core {
namespace {

bool isRecordValue(const Json& value, int depth) {
    switch (value.type()) {
        case Json::value_t::boolean:
        case Json::value_t::number_integer:
        case Json::value_t::number_unsigned:
            return true;
        case Json::value_t::string:
            return base::isUtf8(value.get_ref<const std::string&>());
        case Json::value_t::array:
            if (depth >= kMaxJsonDepth) return false;
            for (const Json& item : value) {
                if (!isRecordValue(item, depth + 1)) return false;
            }
            return true;
        case Json::value_t::object:
            if (depth >= kMaxJsonDepth) return false;
            for (const auto& [name, item] : value.items()) {
                if (!base::isUtf8(name) || !isRecordValue(item, depth + 1)) return false;
            }
            return true;
        case Json::value_t::null:
        case Json::value_t::number_float:
        case Json::value_t::binary:
        case Json::value_t::discarded:
            return false;
    }
    return false;
}

}  // namespace

std::optional<std::string> canonicalJson(const Json& value) {
    if (!isRecordValue(value, 0)) return std::nullopt;
    // nlohmann's compact dump is exactly this form for such values (the
    // tests hold it to hand-written texts): its objects are std::map, whose
    // std::string keys compare as unsigned bytes; with ensure_ascii off it
    // escapes only the quote, the backslash and U+0000..U+001F, the five
    // short escapes by name and the rest as lower-case \u00xx.
    return value.dump(-1, ' ', false, Json::error_handler_t::strict);
}

}  // namespace table_core
