// Any text through the number conversions and both box normalisers.
#include <cmath>
#include <cstdint>
#include <string>

#include "engine/conversions.h"
#include "fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string_view text(reinterpret_cast<const char*>(data), size);

    // Holds for all input, the empty text included, since libFuzzer may pass a size of 0.
    double value = engine::leadingNumber(text);
    if (!std::isfinite(value)) fuzz::fail("LeadingNumber gave a value that is not finite", text);

    // A value that toInt16 turns down skips this check; one it takes must have a text that the
    // entry rule leaves alone.
    if (auto whole = engine::toInt16(value)) {
        std::string normal = engine::numberText(*whole);
        if (engine::normaliseEntryText(normal) != normal) {
            fuzz::fail("numberText(toInt16(LeadingNumber)) is not a fixed point", text);
        }
    }
    std::string entry = engine::normaliseEntryText(text);
    if (engine::normaliseEntryText(entry) != entry) fuzz::fail("entry rule not idempotent", text);
    // Whatever was typed, the normalised entry has to read back as a number that toInt16 accepts.
    if (!engine::toInt16(engine::leadingNumber(entry))) fuzz::fail("entry out of range", text);

    for (const char* separator : {".", ","}) {
        std::string over = engine::normaliseOverNumText(text, separator);
        // The over number is a divisor when bonus successes are counted, so neither separator may
        // leave a zero here.
        if (engine::leadingNumber(over) == 0.0) fuzz::fail("OverNum box reads 0", text);
        if (engine::normaliseOverNumText(over, separator) != over) {
            fuzz::fail("OverNum rule not idempotent", text);
        }
    }
    return 0;
}
