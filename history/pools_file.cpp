#include "history/pools_file.h"

#include <cmath>
#include <string_view>

#include "engine/conversions.h"
#include "history/json.h"

namespace history {

namespace {

constexpr const char* kFormat = "korvessan-pools";
constexpr int kVersion = 1;

// One pool of the file, or the sentence that says what is wrong with it.
std::string readPool(const JsonValue& item, std::size_t position, Pool& pool) {
    const std::string which = "Pool " + std::to_string(position);
    if (item.kind != JsonValue::Kind::Object) return which + " is not an object.";
    auto field = [&](const char* name, JsonValue::Kind kind, const char* what,
                     const JsonValue*& value) -> std::string {
        value = item.member(name);
        if (!value) return which + " has no \"" + name + "\".";
        if (value->kind != kind) return which + ": \"" + name + "\" must be " + what + ".";
        return {};
    };
    const JsonValue* value = nullptr;
    if (auto error = field("name", JsonValue::Kind::String, "a text", value); !error.empty()) {
        return error;
    }
    pool.name = trimmedPoolName(value->text);
    if (auto refusal = poolNameRefusal(pool.name); !refusal.empty()) {
        return which + ": \"name\": " + refusal;
    }
    for (const char* name : {"dice", "target"}) {
        if (auto error = field(name, JsonValue::Kind::Number, "a whole number", value);
            !error.empty()) {
            return error;
        }
        if (!value->integral ||
            !(value->number >= engine::kInt16Min && value->number <= engine::kInt16Max)) {
            return which + ": \"" + name + "\" must be a whole number from -32768 to 32767.";
        }
        (std::string(name) == "dice" ? pool.dice : pool.target) =
            static_cast<std::int16_t>(value->number);
    }
    if (auto error = field("mode", JsonValue::Kind::String, "\"D6\" or \"D8\"", value);
        !error.empty()) {
        return error;
    }
    const std::optional<engine::DieMode> mode = engine::dieModeNamed(value->text);
    if (!mode) return which + ": \"mode\" must be \"D6\" or \"D8\".";
    pool.mode = *mode;
    if (auto error = field("openTest", JsonValue::Kind::Boolean, "true or false", value);
        !error.empty()) {
        return error;
    }
    pool.openTest = value->boolean;
    return {};
}

}  // namespace

PoolsFileReading readPoolsFile(const std::string& text) {
    PoolsFileReading reading;
    if (text.size() > kMaxPoolsFileBytes) {
        reading.refusal = "The file is larger than 1 MB, more than any pools file.";
        return reading;
    }
    // Some editors on Windows begin a UTF-8 file with a byte order mark.
    constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
    std::string_view json = text;
    if (json.starts_with(kByteOrderMark)) json.remove_prefix(kByteOrderMark.size());
    std::string error;
    const std::optional<JsonValue> document = parseJson(json, error);
    if (!document) {
        reading.refusal = "The file is not JSON (" + error + ").";
        return reading;
    }
    const JsonValue* format = document->member("format");
    if (document->kind != JsonValue::Kind::Object || !format ||
        format->kind != JsonValue::Kind::String || format->text != kFormat) {
        reading.refusal =
            "The file is not a pools file (its \"format\" is not \"korvessan-pools\").";
        return reading;
    }
    const JsonValue* version = document->member("version");
    if (!version || version->kind != JsonValue::Kind::Number || version->number != kVersion) {
        reading.refusal =
            "The pools file is of a version this program does not know (only "
            "version 1).";
        return reading;
    }
    const JsonValue* pools = document->member("pools");
    if (!pools || pools->kind != JsonValue::Kind::Array) {
        reading.refusal = "The pools file has no \"pools\" list.";
        return reading;
    }
    if (pools->items.size() > kMaxPoolsInFile) {
        reading.refusal = "The pools file holds " + std::to_string(pools->items.size()) +
                          " pools; at most 1000 can be imported at once.";
        return reading;
    }
    for (std::size_t i = 0; i < pools->items.size(); ++i) {
        Pool pool;
        if (std::string refusal = readPool(pools->items[i], i + 1, pool); !refusal.empty()) {
            reading.refusal = refusal;
            reading.pools.clear();
            return reading;
        }
        reading.pools.push_back(std::move(pool));
    }
    return reading;
}

std::string writePoolsFile(const std::vector<Pool>& pools) {
    std::string out = "{\"format\": \"korvessan-pools\", \"version\": 1, \"pools\": [";
    for (std::size_t i = 0; i < pools.size(); ++i) {
        const Pool& p = pools[i];
        out += i == 0 ? "\n  " : ",\n  ";
        out += "{\"name\": " + jsonQuoted(p.name) + ", \"dice\": " + std::to_string(p.dice) +
               ", \"target\": " + std::to_string(p.target) + ", \"mode\": \"" +
               engine::dieModeName(p.mode) +
               "\", \"openTest\": " + (p.openTest ? "true" : "false") + "}";
    }
    out += pools.empty() ? "]}\n" : "\n]}\n";
    return out;
}

}  // namespace history
