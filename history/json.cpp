#include "history/json.h"

#include "base/utf8.h"

namespace history {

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
