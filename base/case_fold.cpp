/*
 * Folds text in one pass: ASCII letters are lowered by arithmetic, and other code points are
 * looked up by binary search in a sorted table. What has no entry is copied through.
 */
#include "base/case_fold.h"

#include <algorithm>
#include <iterator>

#include "base/utf8.h"

namespace base {

namespace {

// A code point and what it folds to: one to three code points, the unused
// ones 0.
struct Folding {
    char32_t from;
    char32_t to[3];
};

constexpr Folding kFoldings[] = {
#include "base/case_fold_table.inc"
};

// Checked while compiling, because lower_bound on an unsorted table would miss entries silently.
static_assert(std::is_sorted(std::begin(kFoldings), std::end(kFoldings),
                             [](const Folding& a, const Folding& b) { return a.from < b.from; }),
              "the table is searched by halves");

const Folding* foldingOf(char32_t c) {
    const Folding* found =
        std::lower_bound(std::begin(kFoldings), std::end(kFoldings), c,
                         [](const Folding& folding, char32_t code) { return folding.from < code; });
    // lower_bound gives the first entry not below `c`, which may be a later code point or the end.
    return found != std::end(kFoldings) && found->from == c ? found : nullptr;
}

}  // namespace

std::string foldCase(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i]);
        if (lead < 0x80) {
            out += static_cast<char>(lead >= 'A' && lead <= 'Z' ? lead + ('a' - 'A') : lead);
            ++i;
            continue;
        }
        const Utf8Char c = decodeUtf8(text, i);
        // One bad byte is copied and decoding starts again at the next, so well-formed text after
        // it still folds.
        if (c.bytes == 0) {
            out += text[i++];
            continue;
        }
        if (const Folding* folding = foldingOf(c.code)) {
            for (char32_t to : folding->to) {
                if (to != 0) appendUtf8(out, to);
            }
        } else {
            out += text.substr(i, c.bytes);
        }
        i += c.bytes;
    }
    return out;
}

}  // namespace base
