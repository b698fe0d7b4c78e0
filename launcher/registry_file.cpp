/*
 * Answers the registry calls from the text of an export file. open reads and parses the whole text
 * each time, moves the values of the one key asked for into m_open and gives out a handle; query
 * looks only in there, so an open key keeps its values until close even if the file changes. Key
 * paths and value names are folded to upper case both when stored and when looked up, so their
 * case does not matter. A line that cannot be understood is skipped, and parsing goes on after it.
 */
#include "launcher/registry_file.h"

#include <fstream>
#include <sstream>

#include "base/ascii.h"

namespace launcher {

namespace {

// Files larger than this are not registry exports we wrote; refusing them
// keeps a stray large file from stalling the dialog.
constexpr std::size_t kMaxFileSize = std::size_t{4} * 1024 * 1024;
constexpr std::size_t kMaxValueSize = std::size_t{64} * 1024;

using base::trim;

std::string rootKeyName(KeyHandle root) {
    switch (root) {
        case 0x80000000:
            return "HKEY_CLASSES_ROOT";
        case kHKeyCurrentUser:
            return "HKEY_CURRENT_USER";
        case kHKeyLocalMachine:
            return "HKEY_LOCAL_MACHINE";
        case 0x80000003:
            return "HKEY_USERS";
        default:
            return {};
    }
}

// Example: "hklm\Software\X\" becomes "HKEY_LOCAL_MACHINE\SOFTWARE\X". Folding comes first so that
// the short root names match in any case; substr(4) keeps the backslash after them.
std::string canonicalKeyPath(std::string_view path) {
    std::string upper = base::asciiUpper(trim(path));
    if (upper.rfind("HKLM\\", 0) == 0) upper = "HKEY_LOCAL_MACHINE" + upper.substr(4);
    if (upper.rfind("HKCU\\", 0) == 0) upper = "HKEY_CURRENT_USER" + upper.substr(4);
    // Strip trailing separators and blanks together, so that the path of a
    // section and the path asked for later always meet ("A\\B \\" is "A\\B").
    while (!upper.empty() &&
           (upper.back() == '\\' || upper.back() == ' ' || upper.back() == '\t')) {
        upper.pop_back();
    }
    return upper;
}

// Reads a quoted string starting at text[pos] == '"'; sets pos past the
// closing quote. False when it is not closed.
bool readQuoted(std::string_view text, std::size_t& pos, std::string& out) {
    out.clear();
    ++pos;
    while (pos < text.size()) {
        char c = text[pos++];
        if (c == '"') return true;
        if (c == '\\' && pos < text.size()) c = text[pos++];
        // Past the limit characters are dropped but still read, so that pos ends behind the
        // closing quote.
        if (out.size() < kMaxValueSize) out.push_back(c);
    }
    return false;
}

int hexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// high holds the first digit of a pair and is -1 between pairs: "4d,00" gives 0x4D and 0x00.
// Backslashes are skipped because joined lines keep theirs. A digit left without its partner makes
// the result false.
bool parseHexBytes(std::string_view text, std::vector<unsigned char>& out) {
    int high = -1;
    for (char c : text) {
        if (c == ',' || c == ' ' || c == '\t' || c == '\\') continue;
        int digit = hexDigit(c);
        if (digit < 0) return false;
        if (high < 0) {
            high = digit;
        } else {
            if (out.size() >= kMaxValueSize) return false;
            out.push_back(static_cast<unsigned char>(high * 16 + digit));
            high = -1;
        }
    }
    return high < 0;
}

bool parseData(std::string_view text, RegistryValue& value) {
    text = trim(text);
    if (!text.empty() && text.front() == '"') {
        std::size_t pos = 0;
        std::string s;
        if (!readQuoted(text, pos, s)) return false;
        value.type = kRegSz;
        value.data.assign(s.begin(), s.end());
        // The stored size counts this ending zero, so an empty string has size 1 and getKeyValue
        // does not throw for it.
        value.data.push_back(0);
        return true;
    }
    std::string upper = base::asciiUpper(text.substr(0, 6));
    if (upper == "DWORD:") {
        std::string_view digits = text.substr(6);
        if (digits.empty() || digits.size() > 8) return false;
        std::uint32_t number = 0;
        for (char c : digits) {
            int d = hexDigit(c);
            if (d < 0) return false;
            number = number * 16 + static_cast<std::uint32_t>(d);
        }
        value.type = kRegDword;
        // Lowest byte first, the order in which getKeyValue puts them together: dword:0000012c is
        // stored as 2C 01 00 00.
        value.data = {static_cast<unsigned char>(number), static_cast<unsigned char>(number >> 8),
                      static_cast<unsigned char>(number >> 16),
                      static_cast<unsigned char>(number >> 24)};
        return true;
    }
    if (base::asciiUpper(text.substr(0, 4)) == "HEX:") {
        value.type = 3;  // REG_BINARY
        return parseHexBytes(text.substr(4), value.data);
    }
    if (base::asciiUpper(text.substr(0, 4)) == "HEX(") {
        std::size_t close = text.find("):");
        // Past this test close is 5 to 12, so the type has one to eight digits: "hex(2):" has
        // close at 5.
        if (close == std::string_view::npos || close <= 4 || close > 12) return false;
        std::uint32_t type = 0;
        for (char c : text.substr(4, close - 4)) {
            int d = hexDigit(c);
            if (d < 0) return false;
            type = type * 16 + static_cast<std::uint32_t>(d);
        }
        value.type = type;
        return parseHexBytes(text.substr(close + 2), value.data);
    }
    return false;
}

// Export files from the registry editor are UTF-16; keep what is ASCII.
std::string fromUtf16IfMarked(std::string_view text) {
    if (text.size() >= 2 && static_cast<unsigned char>(text[0]) == 0xFF &&
        static_cast<unsigned char>(text[1]) == 0xFE) {
        std::string out;
        // Two bytes make one code unit, low byte first; a single byte left at the end is dropped.
        for (std::size_t i = 2; i + 1 < text.size(); i += 2) {
            unsigned code = static_cast<unsigned char>(text[i]) |
                            static_cast<unsigned>(static_cast<unsigned char>(text[i + 1])) << 8;
            out.push_back(code < 0x80 ? static_cast<char>(code) : '?');
        }
        return out;
    }
    if (text.substr(0, 3) == "\xEF\xBB\xBF") text.remove_prefix(3);
    return std::string(text);
}

}  // namespace

RegistryTree parseRegistryText(std::string_view raw) {
    std::string text = fromUtf16IfMarked(raw);
    RegistryTree tree;
    // Null while there is no key to take values: lines before the first heading, such as an
    // export's title line, are dropped.
    std::map<std::string, RegistryValue>* section = nullptr;

    std::size_t pos = 0;
    while (pos < text.size()) {
        // A logical line: physical lines joined where one ends with "\".
        std::string line;
        for (;;) {
            std::size_t end = text.find_first_of("\r\n", pos);
            std::string_view piece = std::string_view(text).substr(
                pos, end == std::string::npos ? std::string::npos : end - pos);
            pos = end == std::string::npos ? text.size() : end + 1;
            if (end != std::string::npos && text[end] == '\r' && pos < text.size() &&
                text[pos] == '\n') {
                ++pos;
            }
            std::string_view trimmed = trim(piece);
            // Written as "4d," a byte takes three characters, so a value of the full 64 KiB
            // (196,608 characters) still fits. Pieces beyond the limit are dropped, yet pos moves
            // on past them.
            if (line.size() < kMaxValueSize * 4) line += trimmed;
            if (!trimmed.empty() && trimmed.back() == '\\' && pos < text.size()) continue;
            break;
        }
        std::string_view l = trim(line);
        if (l.empty() || l.front() == ';') continue;

        if (l.front() == '[') {
            std::size_t close = l.rfind(']');
            if (close == std::string_view::npos) {
                // Values under a broken heading must not land in the key before it.
                section = nullptr;
                continue;
            }
            std::string_view name = l.substr(1, close - 1);
            if (!name.empty() && name.front() == '-') {
                section = nullptr;  // a deletion, not a key
                continue;
            }
            // Creates the key even if no values follow, so that open finds it; a repeated heading
            // adds to the same key.
            section = &tree[canonicalKeyPath(name)];
            continue;
        }
        if (section == nullptr) continue;

        std::string name;
        std::size_t p = 0;
        if (l.front() == '@') {
            p = 1;
        } else if (l.front() == '"') {
            if (!readQuoted(l, p, name)) continue;
        } else {
            continue;
        }
        std::string_view rest = trim(l.substr(p));
        if (rest.empty() || rest.front() != '=') continue;
        RegistryValue value;
        // A later value of the same name replaces the earlier one; data that cannot be parsed
        // leaves the earlier one in place.
        if (parseData(rest.substr(1), value)) (*section)[base::asciiUpper(name)] = std::move(value);
    }
    return tree;
}

long RegistryFile::open(KeyHandle root, const std::string& subKey, std::uint32_t access,
                        KeyHandle* key) {
    (void)access;
    std::string rootName = rootKeyName(root);
    if (rootName.empty() || key == nullptr) return kErrorFileNotFound;

    std::string content;
    if (m_inMemory) {
        content = m_text;
    } else {
        std::ifstream file(m_path, std::ios::binary);
        if (!file) return kErrorFileNotFound;
        char block[16 * 1024];
        // A short last block makes read fail, so gcount decides whether its bytes are still taken.
        while (file.read(block, sizeof block) || file.gcount() > 0) {
            content.append(block, static_cast<std::size_t>(file.gcount()));
            if (content.size() > kMaxFileSize) return kErrorFileNotFound;
        }
    }

    RegistryTree tree = parseRegistryText(content);
    // Only a key with a heading of its own is found, not the parents that its path implies.
    auto found = tree.find(canonicalKeyPath(rootName + "\\" + subKey));
    if (found == tree.end()) return kErrorFileNotFound;
    *key = m_next++;
    m_open[*key] = std::move(found->second);
    return kErrorSuccess;
}

long RegistryFile::query(KeyHandle key, const std::string& valueName, std::uint32_t* type,
                         unsigned char* data, std::uint32_t* size) {
    auto k = m_open.find(key);
    if (k == m_open.end()) return 6;  // ERROR_INVALID_HANDLE
    auto v = k->second.find(base::asciiUpper(valueName));
    if (v == k->second.end()) return kErrorFileNotFound;
    const RegistryValue& value = v->second;
    if (type) *type = value.type;
    auto needed = static_cast<std::uint32_t>(value.data.size());
    if (size == nullptr) return data ? 87 /* ERROR_INVALID_PARAMETER */ : kErrorSuccess;
    // The caller learns the type and the needed size even when the data does not fit: 1500 bytes
    // for a room of 1024 set *size to 1500, and nothing is copied.
    if (data != nullptr && needed > *size) {
        *size = needed;
        return kErrorMoreData;
    }
    if (data != nullptr && needed > 0) std::copy(value.data.begin(), value.data.end(), data);
    *size = needed;
    return kErrorSuccess;
}

// erase returns how many entries it removed, so closing a handle twice gives 6, the invalid handle
// error.
long RegistryFile::close(KeyHandle key) { return m_open.erase(key) ? kErrorSuccess : 6; }

}  // namespace launcher
