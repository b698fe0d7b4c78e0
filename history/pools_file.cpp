#include "history/pools_file.h"

#include <cerrno>
#include <cstddef>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <nlohmann/json.hpp>
#include <optional>
#include <string_view>
#include <system_error>
#include <utility>

#include "base/utf8.h"
#include "engine/conversions.h"
#include "history/json.h"

namespace history {

namespace {

using Json = nlohmann::json;

constexpr const char* kFormat = "korvessan-pools";
constexpr int kVersion = 1;
// No pools file nests past 3; a file nested deeper than this is refused
// before it costs anything.
constexpr int kMaxDepth = 32;
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

// How far the parser has read, shared by the copies of the iterator it reads
// through and by its callback.
struct Progress {
    std::size_t read = 0;
    // A byte that is not UTF-8 was read since the last string.
    bool notUtf8 = false;
};

// The file's bytes as the parser reads them, one at a time. The parser
// refuses a byte that is not UTF-8 wherever it stands; this program refuses
// one only where it matters: a pool's name, by the name rule, in the words
// that name the pool. So each such byte is handed over as '?' and noted, and
// the string it was in is marked (readDocument). Outside a string, '?' is
// no JSON either.
class FileBytes {
  public:
    using iterator_category = std::input_iterator_tag;
    using value_type = char;
    using difference_type = std::ptrdiff_t;
    using pointer = const char*;
    using reference = char;

    FileBytes(std::string_view text, std::size_t at, Progress* progress)
        : m_text(text), m_at(at), m_progress(progress) {
        look();
    }

    char operator*() const {
        m_progress->read = m_at + 1;
        if (!m_replaced) return m_text[m_at];
        m_progress->notUtf8 = true;
        return '?';
    }
    FileBytes& operator++() {
        ++m_at;
        look();
        return *this;
    }
    FileBytes operator++(int) {
        FileBytes before = *this;
        ++*this;
        return before;
    }
    bool operator==(const FileBytes& other) const { return m_at == other.m_at; }

  private:
    // Whether the byte at m_at is handed over as it is: the first byte of a
    // UTF-8 sequence is looked at with the bytes that follow it.
    void look() {
        m_replaced = false;
        if (m_at >= m_text.size()) return;
        if (m_sequenceLeft > 0) {
            --m_sequenceLeft;
            return;
        }
        if (static_cast<unsigned char>(m_text[m_at]) < 0x80) return;
        const std::size_t bytes = base::decodeUtf8(m_text, m_at).bytes;
        if (bytes == 0) {
            m_replaced = true;
        } else {
            m_sequenceLeft = bytes - 1;
        }
    }

    std::string_view m_text;
    std::size_t m_at;
    std::size_t m_sequenceLeft = 0;
    bool m_replaced = false;
    Progress* m_progress;
};

// Thrown by the parser's callback at a value nested too deep.
struct TooDeep {};

// The line and column of the last byte read, of `read` bytes, counted in
// the file after its byte order mark.
PoolsFileRefusal where(std::string_view text, std::size_t read, PoolsFileRefusal::Kind kind) {
    const std::size_t start = text.starts_with(kByteOrderMark) ? kByteOrderMark.size() : 0;
    const std::size_t at = read > 0 ? read - 1 : 0;
    int line = 1;
    int column = 1;
    for (std::size_t i = start; i < at && i < text.size(); ++i) {
        if (text[i] == '\n') {
            ++line;
            column = 1;
        } else {
            ++column;
        }
    }
    return {.kind = kind, .line = line, .column = column};
}

// The library's words for a fault, without its own label and position, nor
// the bytes it last read (which may be anything the file holds, UTF-8 or
// not): "[json.exception.parse_error.101] parse error at line 1, column 2:
// syntax error while parsing value - invalid literal; last read: '?';
// expected ':'" gives "syntax error while parsing value - invalid literal;
// expected ':'".
std::string faultWords(const Json::exception& error) {
    std::string_view words = error.what();
    if (const auto label = words.find("] "); label != std::string_view::npos) {
        words.remove_prefix(label + 2);
    }
    if (words.starts_with("parse error")) {
        if (const auto position = words.find(": "); position != std::string_view::npos) {
            words.remove_prefix(position + 2);
        }
    }
    constexpr std::string_view kLastRead = "; last read: '";
    const auto lastRead = words.find(kLastRead);
    if (lastRead == std::string_view::npos) return std::string(words);
    std::string shown(words.substr(0, lastRead));
    // What was expected may follow the bytes read: one of the library's
    // names of a token, at the very end, is kept (the bytes read may hold
    // anything, that name's words included).
    for (const std::string_view token :
         {"'['", "'{'", "']'", "'}'", "':'", "','", "'[', '{', or a literal", "end of input",
          "string literal", "number literal", "true literal", "false literal", "null literal"}) {
        const std::string expected = "; expected " + std::string(token);
        if (words.size() >= lastRead + kLastRead.size() + expected.size() &&
            words.ends_with(expected)) {
            return shown + expected;
        }
    }
    return shown;
}

// The JSON value of `text`, or empty with `refusal` saying where and why it
// is not JSON. A member given twice keeps the last. A string that held bytes
// that are not UTF-8 comes back as binary, which no field takes for text.
std::optional<Json> readDocument(std::string_view text, PoolsFileRefusal& refusal) {
    Progress progress;
    const auto callback = [&progress](int depth, Json::parse_event_t event, Json& parsed) {
        using Event = Json::parse_event_t;
        // `depth` counts the arrays and objects around the value.
        const bool value =
            event == Event::value || event == Event::object_start || event == Event::array_start;
        if (value && depth > kMaxDepth) throw TooDeep{};
        if (event == Event::key || (event == Event::value && parsed.is_string())) {
            // A key with such bytes is no field of a pools file: passed over.
            if (std::exchange(progress.notUtf8, false) && event == Event::value) {
                parsed = Json::binary({});
            }
        }
        return true;
    };
    try {
        return Json::parse(FileBytes(text, 0, &progress), FileBytes(text, text.size(), &progress),
                           callback);
    } catch (const TooDeep&) {
        refusal = where(text, progress.read, PoolsFileRefusal::Kind::TooDeep);
    } catch (const Json::parse_error& error) {
        refusal = where(text, error.byte, PoolsFileRefusal::Kind::NotJson);
        refusal.detail = faultWords(error);
    } catch (const Json::exception& error) {
        // A number too large for a double.
        refusal = where(text, progress.read, PoolsFileRefusal::Kind::NotJson);
        refusal.detail = faultWords(error);
    }
    return std::nullopt;
}

const Json* member(const Json& object, const char* name) {
    if (!object.is_object()) return nullptr;
    const auto found = object.find(name);
    return found == object.end() ? nullptr : &*found;
}

// A number written as a whole number (no fraction or exponent: "7.0" is no
// count) that fits in 16 bits.
std::optional<std::int16_t> wholeNumber(const Json& value) {
    if (value.is_number_unsigned()) {
        const auto number = value.get<std::uint64_t>();
        if (number <= static_cast<std::uint64_t>(engine::kInt16Max)) {
            return static_cast<std::int16_t>(number);
        }
    } else if (value.is_number_integer()) {
        const auto number = value.get<std::int64_t>();
        if (number >= engine::kInt16Min && number <= engine::kInt16Max) {
            return static_cast<std::int16_t>(number);
        }
    }
    return std::nullopt;
}

enum class Kind { Text, Number, Boolean };

bool holds(const Json& value, Kind kind) {
    switch (kind) {
        case Kind::Text:
            return value.is_string();
        case Kind::Number:
            return value.is_number();
        case Kind::Boolean:
            return value.is_boolean();
    }
    return false;
}

// One pool of the file, or what is wrong with it.
PoolsFileRefusal readPool(const Json& item, std::size_t position, Pool& pool) {
    using RefusalKind = PoolsFileRefusal::Kind;
    const auto fault = [position](RefusalKind kind, const char* field = "") {
        return PoolsFileRefusal{.kind = kind, .position = position, .field = field};
    };
    if (!item.is_object()) return fault(RefusalKind::NotAnObject);
    auto field = [&](const char* name, Kind kind, const Json*& value) -> PoolsFileRefusal {
        value = member(item, name);
        if (!value) return fault(RefusalKind::NoField, name);
        if (!holds(*value, kind)) return fault(RefusalKind::WrongField, name);
        return {};
    };
    const auto badName = [&](const TextRefusal& name) {
        PoolsFileRefusal refusal = fault(RefusalKind::BadName, "name");
        refusal.name = name;
        return refusal;
    };
    const Json* value = nullptr;
    if (const Json* name = member(item, "name"); name && name->is_binary()) {
        // Text with bytes that are not UTF-8 (readDocument), refused by the
        // name rule as any such name is.
        return badName(poolNameFault("\xFF"));
    }
    if (auto error = field("name", Kind::Text, value)) return error;
    pool.name = trimmedPoolName(value->get<std::string>());
    if (const TextRefusal refusal = poolNameFault(pool.name)) return badName(refusal);
    for (const char* name : {"dice", "target"}) {
        if (auto error = field(name, Kind::Number, value)) return error;
        const std::optional<std::int16_t> number = wholeNumber(*value);
        if (!number) return fault(RefusalKind::OutOfRange, name);
        (std::string_view(name) == "dice" ? pool.dice : pool.target) = *number;
    }
    if (auto error = field("mode", Kind::Text, value)) return error;
    const std::optional<engine::DieMode> mode = engine::dieModeNamed(value->get<std::string>());
    if (!mode) return fault(RefusalKind::WrongField, "mode");
    pool.mode = *mode;
    if (auto error = field("openTest", Kind::Boolean, value)) return error;
    pool.openTest = value->get<bool>();
    return {};
}

// What a field of a pool must be, in the English sentence.
std::string fieldWants(const std::string& field) {
    if (field == "name") return "a text";
    if (field == "mode") return "\"D6\" or \"D8\"";
    if (field == "openTest") return "true or false";
    return "a whole number";
}

}  // namespace

std::string poolsFileRefusalText(const PoolsFileRefusal& refusal) {
    using Kind = PoolsFileRefusal::Kind;
    const std::string which = "Pool " + std::to_string(refusal.position);
    const std::string where = "line " + std::to_string(refusal.line) + ", column " +
                              std::to_string(refusal.column) + ": ";
    switch (refusal.kind) {
        case Kind::None:
            return {};
        case Kind::TooLarge:
            return "The file is larger than 1 MB, more than any pools file.";
        case Kind::NotJson:
            return "The file is not JSON (" + where + refusal.detail + ").";
        case Kind::TooDeep:
            return "The file is not JSON (" + where + "the values nest too deep).";
        case Kind::NotPoolsFile:
            return "The file is not a pools file (its \"format\" is not \"" + std::string(kFormat) +
                   "\").";
        case Kind::NewVersion:
            return "The pools file is of a version this program does not know (only version " +
                   std::to_string(kVersion) + ").";
        case Kind::NoPoolsList:
            return "The pools file has no \"pools\" list.";
        case Kind::TooManyPools:
            return "The pools file holds " + std::to_string(refusal.count) +
                   " pools; at most 1000 can be imported at once.";
        case Kind::NotAnObject:
            return which + " is not an object.";
        case Kind::NoField:
            return which + " has no \"" + refusal.field + "\".";
        case Kind::WrongField:
            return which + ": \"" + refusal.field + "\" must be " + fieldWants(refusal.field) + ".";
        case Kind::OutOfRange:
            return which + ": \"" + refusal.field +
                   "\" must be a whole number from -32768 to 32767.";
        case Kind::BadName:
            return which + ": \"name\": " + poolNameRefusalText(refusal.name);
    }
    return {};
}

PoolsFileReading readPoolsFile(const std::string& text) {
    using Kind = PoolsFileRefusal::Kind;
    PoolsFileReading reading;
    if (text.size() > kMaxPoolsFileBytes) {
        reading.refusal.kind = Kind::TooLarge;
        return reading;
    }
    // The parser passes over one byte order mark itself.
    const std::optional<Json> document = readDocument(text, reading.refusal);
    if (!document) return reading;
    const Json* format = member(*document, "format");
    if (!format || !format->is_string() || format->get<std::string>() != kFormat) {
        reading.refusal.kind = Kind::NotPoolsFile;
        return reading;
    }
    const Json* version = member(*document, "version");
    if (!version || !version->is_number() || version->get<double>() != kVersion) {
        reading.refusal.kind = Kind::NewVersion;
        return reading;
    }
    const Json* pools = member(*document, "pools");
    if (!pools || !pools->is_array()) {
        reading.refusal.kind = Kind::NoPoolsList;
        return reading;
    }
    if (pools->size() > kMaxPoolsInFile) {
        reading.refusal = {.kind = Kind::TooManyPools, .count = pools->size()};
        return reading;
    }
    for (std::size_t i = 0; i < pools->size(); ++i) {
        Pool pool;
        if (PoolsFileRefusal refusal = readPool((*pools)[i], i + 1, pool)) {
            reading.refusal = std::move(refusal);
            reading.pools.clear();
            return reading;
        }
        reading.pools.push_back(std::move(pool));
    }
    return reading;
}

PoolsFileLoad loadPoolsFile(const std::filesystem::path& path) {
    PoolsFileLoad load;
    errno = 0;
    std::ifstream in(path, std::ios::binary);
    // One byte past the largest pools file is enough to refuse a larger one.
    std::string text(kMaxPoolsFileBytes + 1, '\0');
    if (in) in.read(text.data(), static_cast<std::streamsize>(text.size()));
    // A short file ends the reading early (eof); anything else failed it.
    if (in.bad() || (in.fail() && !in.eof())) {
        const int error = errno != 0 ? errno : static_cast<int>(std::errc::io_error);
        load.readError = std::generic_category().message(error);
        return load;
    }
    text.resize(static_cast<std::size_t>(in.gcount()));
    load.reading = readPoolsFile(text);
    return load;
}

std::string writePoolsFile(const std::vector<Pool>& pools) {
    std::string out = "{\"format\": \"" + std::string(kFormat) +
                      "\", \"version\": " + std::to_string(kVersion) + ", \"pools\": [";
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
