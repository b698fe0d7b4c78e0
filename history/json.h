// A small strict JSON reader and the string writer, for the pools file: the
// whole of RFC 8259 (objects, arrays, strings with every escape, numbers,
// true, false, null), no extensions, nesting at most 32 deep.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace history {

struct JsonMember;

struct JsonValue {
    enum class Kind { Null, Boolean, Number, String, Array, Object };
    Kind kind = Kind::Null;
    bool boolean = false;
    double number = 0.0;
    // Whether the number was written as a whole number (no fraction or
    // exponent), so that "7.0" is not taken for a count.
    bool integral = false;
    std::string text;
    std::vector<JsonValue> items;
    // Members in the order written; a name given twice keeps the last.
    std::vector<JsonMember> members;

    // The member named `name`, or null.
    const JsonValue* member(std::string_view name) const;
};

// A named member of an object. (A std::pair of a value inside that value's
// own definition would need the value complete; a vector of this does not.)
struct JsonMember {
    std::string name;
    JsonValue value;
};

// The value `text` holds, or empty with `error` saying where it stops
// being JSON ("line 3, column 7: a ',' or '}' was expected").
std::optional<JsonValue> parseJson(std::string_view text, std::string& error);

// `text` as a JSON string literal: quotes, backslashes and control
// characters escaped, other UTF-8 as it is, and each byte that is not
// UTF-8 as U+FFFD.
std::string jsonQuoted(std::string_view text);

}  // namespace history
