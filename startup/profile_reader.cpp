#include "startup/profile_reader.h"

#include <sys/stat.h>

#include <cstdio>
#include <cstring>
#include <memory>
#include <string_view>

#include "base/ascii.h"

namespace startup {

namespace {

// Longest line kept; the rest of a longer line is skipped unread into
// memory. Values are cut to 4095 characters anyway.
constexpr std::size_t kMaxLineKept = std::size_t{64} * 1024;

// What the system reader trims around lines, names and values: blank, tab,
// the line-feed family (LF, VT, FF, CR) and Ctrl+Z, the old end-of-file mark.
constexpr std::string_view kBlanks = " \t\n\v\f\r\x1a";

std::string_view trim(std::string_view s) { return base::trim(s, kBlanks); }

// A name or value as far as the system reader's C-string work sees it.
std::string_view upToNul(std::string_view s) { return s.substr(0, s.find('\0')); }

std::size_t copyOut(std::string_view text, char* buffer, std::size_t size) {
    if (buffer == nullptr || size == 0) return 0;
    std::size_t n = text.size() < size - 1 ? text.size() : size - 1;
    // An empty view may have no storage at all; memcpy must not see it.
    if (n > 0) std::memcpy(buffer, text.data(), n);
    buffer[n] = '\0';
    return n;
}

// Reads a file line by line in blocks, so that a file of any size or
// content costs only what is read before the answer is known.
class LineReader {
  public:
    explicit LineReader(std::FILE* file) : m_file(file) {}

    // The next line without its end, cut at kMaxLineKept. A NUL is an
    // ordinary byte here: the system reader splits, trims and finds "=" on
    // whole lines, and only its comparisons and its copy stop at a NUL.
    bool next(std::string& line) {
        line.clear();
        bool any = false;
        for (;;) {
            if (m_pos == m_len && !fill()) return any;
            any = true;
            char c = m_block[m_pos++];
            if (c == '\n') return true;
            if (c == '\r') {
                if (m_pos == m_len) fill();
                if (m_pos < m_len && m_block[m_pos] == '\n') ++m_pos;
                return true;
            }
            if (line.size() < kMaxLineKept) line.push_back(c);
        }
    }

  private:
    bool fill() {
        if (m_eof) return false;
        m_len = std::fread(m_block, 1, sizeof m_block, m_file);
        m_pos = 0;
        if (m_len == 0) m_eof = true;
        return m_len > 0;
    }

    std::FILE* m_file;
    char m_block[16 * 1024];
    std::size_t m_pos = 0;
    std::size_t m_len = 0;
    bool m_eof = false;
};

struct FileCloser {
    void operator()(std::FILE* f) const { std::fclose(f); }
};

}  // namespace

std::size_t portableProfileString(const std::string& section, const std::string& key,
                                  const std::string& defaultText, char* buffer, std::size_t size,
                                  const std::string& path) {
    const std::string_view wantedSection = trim(section);
    const std::string_view wantedKey = trim(key);

    // Only a plain file has an end: a device such as /dev/zero, or a pipe,
    // named on the command line would keep the reader waiting forever (a
    // pipe already on opening).
    struct stat info {};
    if (::stat(path.c_str(), &info) != 0 || !S_ISREG(info.st_mode)) {
        return copyOut(defaultText, buffer, size);
    }
    std::unique_ptr<std::FILE, FileCloser> file(std::fopen(path.c_str(), "rb"));
    if (!file) return copyOut(defaultText, buffer, size);

    auto reader = std::make_unique<LineReader>(file.get());
    std::string line;
    bool first = true;
    bool inSection = false;
    while (reader->next(line)) {
        std::string_view text = line;
        if (first && text.substr(0, 3) == "\xEF\xBB\xBF") text.remove_prefix(3);
        first = false;
        text = trim(text);
        if (text.empty()) continue;

        if (text.front() == '[') {
            // Only the first section of that name counts.
            std::string_view name = text.substr(1);
            std::size_t close = name.rfind(']');
            // The system reader ignores a "[" line without "]": it neither
            // starts a section nor ends the current one.
            if (close == std::string_view::npos) continue;
            if (inSection) break;
            inSection =
                base::equalsIgnoringCase(upToNul(trim(name.substr(0, close))), wantedSection);
            continue;
        }
        if (!inSection) continue;

        std::size_t eq = text.find('=');
        std::string_view name = upToNul(trim(text.substr(0, eq)));
        if (!base::equalsIgnoringCase(name, wantedKey)) continue;

        std::string_view value =
            eq == std::string_view::npos ? std::string_view{} : upToNul(trim(text.substr(eq + 1)));
        if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') &&
            value.back() == value.front()) {
            value = value.substr(1, value.size() - 2);
        }
        return copyOut(value, buffer, size);
    }
    return copyOut(defaultText, buffer, size);
}

}  // namespace startup
