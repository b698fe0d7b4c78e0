// Strict JSON reading for records and messages: the text parsed with no
// name given twice and a bounded depth, then each object read member by
// member, every member checked for its kind and range and none left over.
#pragma once

#include <cstdint>
#include <nlohmann/json.hpp>
#include <optional>
#include <set>
#include <stdexcept>
#include <string>
#include <string_view>

namespace table_core {

using Json = nlohmann::json;

// A value read, or a sentence saying why there is none.
template <class T>
struct Parsed {
    std::optional<T> value{};
    std::string error{};
    bool ok() const { return value.has_value(); }
};

// The JSON value `text` holds (RFC 8259, strings well-formed UTF-8), with
// no name given twice in one object and nesting at most kMaxJsonDepth deep;
// or empty with the reason.
Parsed<Json> parseJson(std::string_view text);

// Stops a reader at the first problem; each public reading function of
// this library catches it and returns its sentence. The readers below throw
// nothing else.
class ReadError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

// Reads one object's members, each by name and kind; finish() refuses any
// member that was not read. `what` names the object in the sentences
// ("request", "roll"); the object must outlive the reader.
class ObjectReader {
  public:
    ObjectReader(const Json& value, std::string what);

    bool has(const std::string& name) const;
    // A whole number written without fraction or exponent, min..max.
    std::int64_t integer(const std::string& name, std::int64_t min, std::int64_t max);
    bool boolean(const std::string& name);
    std::string string(const std::string& name);
    const Json& array(const std::string& name);
    const Json& object(const std::string& name);

    // Throws ReadError if any member was not read.
    void finish() const;
    // Throws ReadError: "<what>: "<name>" <problem>".
    [[noreturn]] void fail(const std::string& name, const std::string& problem) const;
    const std::string& what() const { return m_what; }

  private:
    const Json& member(const std::string& name);

    const Json& m_value;
    std::string m_what;
    std::set<std::string, std::less<>> m_read;
};

// `value` as a whole number min..max; otherwise throws ReadError naming it
// `what`.
std::int64_t readInteger(const Json& value, std::int64_t min, std::int64_t max,
                         const std::string& what);

// "must be a whole number from 0 to 1000": the one wording for ranges.
std::string wholeNumberRange(std::int64_t min, std::int64_t max);

}  // namespace table_core
