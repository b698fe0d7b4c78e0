// A small strict JSON reader for tests that parse the program's output back.
// Throws std::runtime_error on anything that is not one complete value.
#pragma once

#include <cctype>
#include <charconv>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace testing_support {

// Holds one JSON value as a tree and builds it by recursive descent from text. One position,
// passed by reference through the private helpers, moves forward past what each has consumed, so
// every helper starts where the last one stopped. `kind` tells which of the other members carries
// the value; the rest keep their defaults. Bad input ends in an exception, so callers never get a
// partial tree.
struct Json {
    enum class Kind { Null, Bool, Number, String, Array, Object } kind = Kind::Null;
    bool boolean = false;
    double number = 0;
    std::string text;
    std::vector<Json> items;
    std::map<std::string, Json> fields;

    const Json& operator[](const std::string& key) const {
        auto found = fields.find(key);
        // A value that is not an object has no fields, so looking up a key in it fails with the
        // same error as a missing key.
        if (kind != Kind::Object || found == fields.end()) throw std::runtime_error("no " + key);
        return found->second;
    }

    static Json parse(std::string_view s) {
        std::size_t pos = 0;
        Json value = parseValue(s, pos);
        skipBlanks(s, pos);
        // Blanks may follow the value but nothing else: "[1] x" stops at position 4 of 5 and
        // throws.
        if (pos != s.size()) throw std::runtime_error("trailing text");
        return value;
    }

  private:
    // The cast matters because std::isspace is undefined for negative char values.
    static void skipBlanks(std::string_view s, std::size_t& pos) {
        while (pos < s.size() && std::isspace(static_cast<unsigned char>(s[pos]))) ++pos;
    }
    static void expect(std::string_view s, std::size_t& pos, std::string_view word) {
        // substr shortens at the end of the text, so a cut-off "tru" compares unequal to "true"
        // and throws.
        if (s.substr(pos, word.size()) != word) throw std::runtime_error("bad literal");
        pos += word.size();
    }
    static std::string parseString(std::string_view s, std::size_t& pos) {
        expect(s, pos, "\"");
        std::string out;
        while (pos < s.size() && s[pos] != '"') {
            if (s[pos] == '\\') throw std::runtime_error("escapes are not expected here");
            out += s[pos++];
        }
        // The loop also ends when the text runs out; an unclosed string then fails here.
        expect(s, pos, "\"");
        return out;
    }
    static Json parseValue(std::string_view s, std::size_t& pos) {
        skipBlanks(s, pos);
        if (pos >= s.size()) throw std::runtime_error("unexpected end");
        Json v;
        char c = s[pos];
        if (c == '{') {
            v.kind = Kind::Object;
            ++pos;
            skipBlanks(s, pos);
            if (s[pos] == '}') return ++pos, v;
            for (;;) {
                skipBlanks(s, pos);
                std::string key = parseString(s, pos);
                skipBlanks(s, pos);
                expect(s, pos, ":");
                // A repeated key overwrites the earlier value, so the last one wins.
                v.fields[key] = parseValue(s, pos);
                skipBlanks(s, pos);
                if (pos < s.size() && s[pos] == ',') {
                    ++pos;
                    continue;
                }
                expect(s, pos, "}");
                return v;
            }
        }
        if (c == '[') {
            v.kind = Kind::Array;
            ++pos;
            skipBlanks(s, pos);
            // Only here may "]" follow "[" or blanks: after a comma another value is required, so
            // "[1,]" ends in "bad number".
            if (s[pos] == ']') return ++pos, v;
            for (;;) {
                v.items.push_back(parseValue(s, pos));
                skipBlanks(s, pos);
                if (pos < s.size() && s[pos] == ',') {
                    ++pos;
                    continue;
                }
                expect(s, pos, "]");
                return v;
            }
        }
        if (c == '"') {
            v.kind = Kind::String;
            v.text = parseString(s, pos);
            return v;
        }
        if (c == 't') {
            expect(s, pos, "true");
            v.kind = Kind::Bool;
            v.boolean = true;
            return v;
        }
        if (c == 'f') {
            expect(s, pos, "false");
            v.kind = Kind::Bool;
            return v;
        }
        if (c == 'n') {
            expect(s, pos, "null");
            return v;
        }
        // Whatever matched no earlier case must be a number. In "[12, 3]" the first starts at 1
        // and ends at 3, where the comma is read next.
        v.kind = Kind::Number;
        auto [end, ec] = std::from_chars(s.data() + pos, s.data() + s.size(), v.number);
        if (ec != std::errc()) throw std::runtime_error("bad number");
        pos = static_cast<std::size_t>(end - s.data());
        return v;
    }
};

}  // namespace testing_support
