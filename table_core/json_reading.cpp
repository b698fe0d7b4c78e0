#include "table_core/json_reading.h"

#include <string_view>
#include <vector>

#include "table_core/limits.h"

namespace table_core {
namespace {

// What nlohmann says, without its "[json.exception.parse_error.101] "
// prefix: "parse error at line 1, column 5: syntax error ...".
std::string plainParseError(const char* what) {
    std::string_view text(what);
    if (!text.empty() && text.front() == '[') {
        const auto end = text.find("] ");
        if (end != std::string_view::npos) text.remove_prefix(end + 2);
    }
    return std::string(text);
}

// A member's name in a sentence, quoted and escaped as JSON with only
// ASCII left, so that a name someone sent cannot put control characters
// or anything else unexpected into what a terminal shows.
std::string quoted(const std::string& name) {
    return Json(name).dump(-1, ' ', true, Json::error_handler_t::replace);
}

}  // namespace

Parsed<Json> parseJson(std::string_view text) {
    // nlohmann keeps the last of two members of one name; a record that
    // could be read two ways must not be read at all, so the names of each
    // open object are followed here.
    std::vector<std::set<std::string, std::less<>>> names;
    const Json::parser_callback_t check = [&names](int depth, Json::parse_event_t event,
                                                   Json& parsed) {
        switch (event) {
            case Json::parse_event_t::object_start:
            case Json::parse_event_t::array_start:
                if (depth >= kMaxJsonDepth) {
                    throw ReadError("nested more than " + std::to_string(kMaxJsonDepth) + " deep");
                }
                if (event == Json::parse_event_t::object_start) names.emplace_back();
                break;
            case Json::parse_event_t::object_end:
                names.pop_back();
                break;
            case Json::parse_event_t::key: {
                const auto& name = parsed.get_ref<const std::string&>();
                if (!names.back().insert(name).second) {
                    throw ReadError("the name " + quoted(name) + " is given twice in one object");
                }
                break;
            }
            case Json::parse_event_t::array_end:
            case Json::parse_event_t::value:
                break;
        }
        return true;
    };
    try {
        return {Json::parse(text.begin(), text.end(), check), {}};
    } catch (const ReadError& e) {
        return {std::nullopt, e.what()};
    } catch (const Json::exception& e) {
        return {std::nullopt, plainParseError(e.what())};
    }
}

ObjectReader::ObjectReader(const Json& value, std::string what)
    : m_value(value), m_what(std::move(what)) {
    if (!m_value.is_object()) throw ReadError(m_what + " must be a JSON object");
}

bool ObjectReader::has(const std::string& name) const { return m_value.contains(name); }

const Json& ObjectReader::member(const std::string& name) {
    const auto it = m_value.find(name);
    if (it == m_value.end()) throw ReadError(m_what + ": " + quoted(name) + " is missing");
    m_read.insert(name);
    return *it;
}

void ObjectReader::fail(const std::string& name, const std::string& problem) const {
    throw ReadError(m_what + ": " + quoted(name) + " " + problem);
}

std::string wholeNumberRange(std::int64_t min, std::int64_t max) {
    return "must be a whole number from " + std::to_string(min) + " to " + std::to_string(max);
}

std::int64_t readInteger(const Json& value, std::int64_t min, std::int64_t max,
                         const std::string& what) {
    // A float (7.0, 7e0) is refused even where it is whole: records are
    // compared byte for byte, and "7.0" would not read back as written.
    bool inRange = false;
    std::int64_t number = 0;
    if (value.is_number_unsigned()) {
        const auto unsignedNumber = value.get<std::uint64_t>();
        inRange = max >= 0 && unsignedNumber <= static_cast<std::uint64_t>(max);
        number = static_cast<std::int64_t>(inRange ? unsignedNumber : 0);
    } else if (value.is_number_integer()) {
        number = value.get<std::int64_t>();
        inRange = true;
    }
    if (!inRange || number < min || number > max) {
        throw ReadError(what + " " + wholeNumberRange(min, max));
    }
    return number;
}

std::int64_t ObjectReader::integer(const std::string& name, std::int64_t min, std::int64_t max) {
    return readInteger(member(name), min, max, (m_what + ": ").append(quoted(name)));
}

bool ObjectReader::boolean(const std::string& name) {
    const Json& value = member(name);
    if (!value.is_boolean()) fail(name, "must be true or false");
    return value.get<bool>();
}

std::string ObjectReader::string(const std::string& name) {
    const Json& value = member(name);
    if (!value.is_string()) fail(name, "must be a string");
    return value.get<std::string>();
}

const Json& ObjectReader::array(const std::string& name) {
    const Json& value = member(name);
    if (!value.is_array()) fail(name, "must be an array");
    return value;
}

const Json& ObjectReader::object(const std::string& name) {
    const Json& value = member(name);
    if (!value.is_object()) fail(name, "must be an object");
    return value;
}

void ObjectReader::finish() const {
    for (const auto& [name, value] : m_value.items()) {
        if (!m_read.contains(name)) {
            throw ReadError(m_what + ": unknown field " + quoted(name));
        }
    }
}

}  // namespace table_core
