#include "history/json.h"

#include <charconv>
#include <cmath>
#include <unordered_set>

#include "base/utf8.h"

namespace history {

namespace {

constexpr int kMaxDepth = 32;

class Parser {
  public:
    explicit Parser(std::string_view text) : m_text(text) {}

    std::optional<JsonValue> document(std::string& error) {
        JsonValue value;
        skipBlanks();
        if (!parseValue(value, 0)) {
            error = where() + m_error;
            return std::nullopt;
        }
        skipBlanks();
        if (m_pos != m_text.size()) {
            error = where() + "nothing may follow the value";
            return std::nullopt;
        }
        return value;
    }

  private:
    std::string where() const {
        int line = 1;
        int column = 1;
        for (std::size_t i = 0; i < m_pos && i < m_text.size(); ++i) {
            if (m_text[i] == '\n') {
                ++line;
                column = 1;
            } else {
                ++column;
            }
        }
        return "line " + std::to_string(line) + ", column " + std::to_string(column) + ": ";
    }
    bool fail(const std::string& what) {
        m_error = what;
        return false;
    }
    void skipBlanks() {
        while (m_pos < m_text.size() && (m_text[m_pos] == ' ' || m_text[m_pos] == '\t' ||
                                         m_text[m_pos] == '\n' || m_text[m_pos] == '\r')) {
            ++m_pos;
        }
    }
    bool take(char c) {
        if (m_pos < m_text.size() && m_text[m_pos] == c) {
            ++m_pos;
            return true;
        }
        return false;
    }
    bool word(std::string_view w) {
        if (m_text.substr(m_pos, w.size()) != w) return false;
        m_pos += w.size();
        return true;
    }

    bool parseValue(JsonValue& value, int depth) {
        if (depth > kMaxDepth) return fail("the values nest too deep");
        if (m_pos >= m_text.size()) return fail("a value was expected");
        const char c = m_text[m_pos];
        if (c == '{') return parseObject(value, depth);
        if (c == '[') return parseArray(value, depth);
        if (c == '"') {
            value.kind = JsonValue::Kind::String;
            return parseString(value.text);
        }
        if (word("true") || word("false")) {
            value.kind = JsonValue::Kind::Boolean;
            value.boolean = c == 't';
            return true;
        }
        if (word("null")) return true;
        if (c == '-' || (c >= '0' && c <= '9')) return parseNumber(value);
        return fail("a value was expected");
    }

    bool parseObject(JsonValue& value, int depth) {
        value.kind = JsonValue::Kind::Object;
        ++m_pos;
        skipBlanks();
        if (take('}')) return true;
        for (;;) {
            skipBlanks();
            if (m_pos >= m_text.size() || m_text[m_pos] != '"')
                return fail("a name in quotes was expected");
            std::string name;
            if (!parseString(name)) return false;
            skipBlanks();
            if (!take(':')) return fail("a ':' was expected");
            skipBlanks();
            JsonValue member;
            if (!parseValue(member, depth + 1)) return false;
            value.members.push_back({std::move(name), std::move(member)});
            skipBlanks();
            if (take('}')) {
                keepLastOfEachName(value.members);
                return true;
            }
            if (!take(',')) return fail("a ',' or '}' was expected");
        }
    }

    // Drops every member whose name comes again later, in one pass once the
    // object is read: a file may hold as many members as fit in it.
    static void keepLastOfEachName(std::vector<JsonMember>& members) {
        std::unordered_set<std::string_view> later;
        std::vector<bool> kept(members.size());
        for (std::size_t i = members.size(); i-- > 0;) {
            kept[i] = later.insert(members[i].name).second;
        }
        std::size_t out = 0;
        for (std::size_t i = 0; i < members.size(); ++i) {
            if (!kept[i]) continue;
            if (out != i) members[out] = std::move(members[i]);
            ++out;
        }
        members.resize(out);
    }

    bool parseArray(JsonValue& value, int depth) {
        value.kind = JsonValue::Kind::Array;
        ++m_pos;
        skipBlanks();
        if (take(']')) return true;
        for (;;) {
            skipBlanks();
            JsonValue item;
            if (!parseValue(item, depth + 1)) return false;
            value.items.push_back(std::move(item));
            skipBlanks();
            if (take(']')) return true;
            if (!take(',')) return fail("a ',' or ']' was expected");
        }
    }

    bool hex4(unsigned& out) {
        if (m_pos + 4 > m_text.size()) return fail("four hex digits were expected");
        out = 0;
        for (int i = 0; i < 4; ++i) {
            const char c = m_text[m_pos++];
            out <<= 4;
            if (c >= '0' && c <= '9') {
                out |= static_cast<unsigned>(c - '0');
            } else if (c >= 'a' && c <= 'f') {
                out |= static_cast<unsigned>(c - 'a' + 10);
            } else if (c >= 'A' && c <= 'F') {
                out |= static_cast<unsigned>(c - 'A' + 10);
            } else {
                return fail("four hex digits were expected");
            }
        }
        return true;
    }

    bool parseString(std::string& out) {
        ++m_pos;  // the opening quote
        for (;;) {
            if (m_pos >= m_text.size()) return fail("the string is not closed");
            const auto c = static_cast<unsigned char>(m_text[m_pos++]);
            if (c == '"') return true;
            if (c < 0x20) return fail("a control character must be escaped");
            if (c != '\\') {
                out += static_cast<char>(c);
                continue;
            }
            if (m_pos >= m_text.size()) return fail("the string is not closed");
            const char e = m_text[m_pos++];
            switch (e) {
                case '"':
                    out += '"';
                    break;
                case '\\':
                    out += '\\';
                    break;
                case '/':
                    out += '/';
                    break;
                case 'b':
                    out += '\b';
                    break;
                case 'f':
                    out += '\f';
                    break;
                case 'n':
                    out += '\n';
                    break;
                case 'r':
                    out += '\r';
                    break;
                case 't':
                    out += '\t';
                    break;
                case 'u': {
                    unsigned unit = 0;
                    if (!hex4(unit)) return false;
                    char32_t code = unit;
                    if (unit >= 0xD800 && unit <= 0xDBFF) {
                        unsigned low = 0;
                        if (!word("\\u") || !hex4(low) || low < 0xDC00 || low > 0xDFFF) {
                            return fail("a surrogate pair is broken");
                        }
                        code = 0x10000 + ((unit - 0xD800) << 10) + (low - 0xDC00);
                    } else if (unit >= 0xDC00 && unit <= 0xDFFF) {
                        return fail("a surrogate pair is broken");
                    }
                    base::appendUtf8(out, code);
                    break;
                }
                default:
                    return fail("an unknown escape");
            }
        }
    }

    bool parseNumber(JsonValue& value) {
        const std::size_t start = m_pos;
        take('-');
        if (take('0')) {
        } else if (m_pos < m_text.size() && m_text[m_pos] >= '1' && m_text[m_pos] <= '9') {
            while (m_pos < m_text.size() && m_text[m_pos] >= '0' && m_text[m_pos] <= '9') ++m_pos;
        } else {
            return fail("a digit was expected");
        }
        value.integral = true;
        if (take('.')) {
            value.integral = false;
            const std::size_t digits = m_pos;
            while (m_pos < m_text.size() && m_text[m_pos] >= '0' && m_text[m_pos] <= '9') ++m_pos;
            if (m_pos == digits) return fail("a digit was expected");
        }
        if (take('e') || take('E')) {
            value.integral = false;
            if (!take('+')) take('-');
            const std::size_t digits = m_pos;
            while (m_pos < m_text.size() && m_text[m_pos] >= '0' && m_text[m_pos] <= '9') ++m_pos;
            if (m_pos == digits) return fail("a digit was expected");
        }
        value.kind = JsonValue::Kind::Number;
        const std::string_view digits = m_text.substr(start, m_pos - start);
        const auto result =
            std::from_chars(digits.data(), digits.data() + digits.size(), value.number);
        // A number too large for a double is no number a pool can use.
        if (result.ec != std::errc() || !std::isfinite(value.number)) value.number = HUGE_VAL;
        return true;
    }

    std::string_view m_text;
    std::size_t m_pos = 0;
    std::string m_error;
};

}  // namespace

const JsonValue* JsonValue::member(std::string_view name) const {
    for (const auto& [key, value] : members) {
        if (key == name) return &value;
    }
    return nullptr;
}

std::optional<JsonValue> parseJson(std::string_view text, std::string& error) {
    return Parser(text).document(error);
}

std::string jsonQuoted(std::string_view text) {
    std::string out = "\"";
    for (std::size_t i = 0; i < text.size();) {
        const char c = text[i];
        const auto byte = static_cast<unsigned char>(c);
        if (byte >= 0x80) {
            // JSON is UTF-8: a byte that is not (from a file written before
            // names were checked) goes out as the replacement character.
            const std::size_t bytes = base::decodeUtf8(text, i).bytes;
            if (bytes == 0) {
                base::appendUtf8(out, U'\uFFFD');
                ++i;
            } else {
                out += text.substr(i, bytes);
                i += bytes;
            }
            continue;
        }
        if (c == '"' || c == '\\') {
            out += '\\';
            out += c;
        } else if (byte < 0x20 || byte == 0x7f) {
            const char* hex = "0123456789abcdef";
            out += "\\u00";
            out += hex[byte >> 4];
            out += hex[byte & 0xf];
        } else {
            out += c;
        }
        ++i;
    }
    return out + "\"";
}

}  // namespace history
