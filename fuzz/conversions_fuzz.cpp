// Any text through the number conversions and both box normalisers.
#include <cmath>
#include <cstdint>
#include <string>

#include "engine/conversions.h"
#include "fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string_view text(reinterpret_cast<const char*>(data), size);

    double value = engine::LeadingNumber(text);
    if (!std::isfinite(value)) fuzz::Fail("LeadingNumber gave a value that is not finite", text);

    if (auto whole = engine::ToInt16(value)) {
        std::string normal = engine::NumberText(*whole);
        if (engine::NormaliseEntryText(normal) != normal) {
            fuzz::Fail("NumberText(ToInt16(LeadingNumber)) is not a fixed point", text);
        }
    }
    std::string entry = engine::NormaliseEntryText(text);
    if (engine::NormaliseEntryText(entry) != entry) fuzz::Fail("entry rule not idempotent", text);
    if (!engine::ToInt16(engine::LeadingNumber(entry))) fuzz::Fail("entry out of range", text);

    for (const char* separator : {".", ","}) {
        std::string over = engine::NormaliseOverNumText(text, separator);
        if (engine::LeadingNumber(over) == 0.0) fuzz::Fail("OverNum box reads 0", text);
        if (engine::NormaliseOverNumText(over, separator) != over) {
            fuzz::Fail("OverNum rule not idempotent", text);
        }
    }
    return 0;
}
