#include "table_core/names.h"

#include <unicode/uchar.h>
#include <unicode/unorm2.h>
#include <unicode/ustring.h>
#include <unicode/utf16.h>

#include <cstdio>
#include <vector>

#include "base/case_fold.h"
#include "base/utf8.h"
#include "table_core/limits.h"

namespace table_core {
namespace {

std::string codePointText(UChar32 c) {
    char text[16];
    std::snprintf(text, sizeof text, "U+%04X", static_cast<unsigned>(c));
    return text;
}

std::string tooLong() {
    return "a name can have at most " + std::to_string(kMaxNameCharacters) + " characters";
}

bool isLineBreakOrControl(UChar32 c) {
    return u_charType(c) == U_CONTROL_CHAR || c == 0x2028 || c == 0x2029;
}

}  // namespace

Parsed<std::string> normaliseName(std::string_view name) {
    // No name longer than a message can be sent; the bound keeps ICU's
    // 32-bit lengths safe for any caller.
    if (name.size() > kMaxMessageBytes) return {std::nullopt, tooLong()};
    if (!base::isUtf8(name)) return {std::nullopt, "a name must be UTF-8 text"};
    // Any control character is refused before normalisation as well as
    // after, so that the message names the one that was sent.
    for (std::size_t at = 0; at < name.size();) {
        const base::Utf8Char c = base::decodeUtf8(name, at);
        if (isLineBreakOrControl(static_cast<UChar32>(c.code))) {
            return {std::nullopt, "a name cannot hold a control character or a line break (" +
                                      codePointText(static_cast<UChar32>(c.code)) + ")"};
        }
        at += c.bytes;
    }

    UErrorCode status = U_ZERO_ERROR;
    const UNormalizer2* nfkc = unorm2_getNFKCInstance(&status);
    if (U_FAILURE(status)) return {std::nullopt, "names cannot be checked: no Unicode data"};

    int32_t length = 0;
    u_strFromUTF8(nullptr, 0, &length, name.data(), static_cast<int32_t>(name.size()), &status);
    if (status == U_BUFFER_OVERFLOW_ERROR) status = U_ZERO_ERROR;
    std::vector<UChar> utf16(static_cast<std::size_t>(length) + 1);
    u_strFromUTF8(utf16.data(), static_cast<int32_t>(utf16.size()), &length, name.data(),
                  static_cast<int32_t>(name.size()), &status);
    if (U_FAILURE(status)) return {std::nullopt, "a name must be UTF-8 text"};

    int32_t normalisedLength = unorm2_normalize(nfkc, utf16.data(), length, nullptr, 0, &status);
    if (status == U_BUFFER_OVERFLOW_ERROR) status = U_ZERO_ERROR;
    std::vector<UChar> normalised(static_cast<std::size_t>(normalisedLength) + 1);
    normalisedLength = unorm2_normalize(nfkc, utf16.data(), length, normalised.data(),
                                        static_cast<int32_t>(normalised.size()), &status);
    if (U_FAILURE(status)) return {std::nullopt, "a name could not be normalised"};

    // Trim white space (Unicode's White_Space) at both ends, by code point.
    int32_t begin = 0;
    int32_t end = normalisedLength;
    while (begin < end) {
        UChar32 c = 0;
        int32_t next = begin;
        U16_NEXT(normalised.data(), next, end, c);
        if (!u_isUWhiteSpace(c)) break;
        begin = next;
    }
    while (end > begin) {
        UChar32 c = 0;
        int32_t previous = end;
        U16_PREV(normalised.data(), begin, previous, c);
        if (!u_isUWhiteSpace(c)) break;
        end = previous;
    }

    std::size_t characters = 0;
    for (int32_t at = begin; at < end;) {
        UChar32 c = 0;
        U16_NEXT(normalised.data(), at, end, c);
        // Compatibility mappings can make one (U+2474 to "(1)"), never a
        // control; checked all the same, since what is stored is this.
        if (isLineBreakOrControl(c)) {
            return {std::nullopt, "a name cannot hold a control character or a line break (" +
                                      codePointText(c) + ")"};
        }
        ++characters;
    }
    if (characters == 0) return {std::nullopt, "a name cannot be empty"};
    if (characters > kMaxNameCharacters) return {std::nullopt, tooLong()};

    int32_t utf8Length = 0;
    u_strToUTF8(nullptr, 0, &utf8Length, normalised.data() + begin, end - begin, &status);
    if (status == U_BUFFER_OVERFLOW_ERROR) status = U_ZERO_ERROR;
    std::string text(static_cast<std::size_t>(utf8Length), '\0');
    u_strToUTF8(text.data(), utf8Length, &utf8Length, normalised.data() + begin, end - begin,
                &status);
    // A string exactly filled is reported as not terminated; it needs no
    // terminator.
    if (status == U_STRING_NOT_TERMINATED_WARNING) status = U_ZERO_ERROR;
    if (U_FAILURE(status)) return {std::nullopt, "a name could not be normalised"};
    return {std::move(text), {}};
}

std::string nameKey(std::string_view normalisedName) { return base::foldCase(normalisedName); }

}  // namespace table_core
