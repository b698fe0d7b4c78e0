// Any bytes as a pools file: read all or nothing, refused in UTF-8 words,
// and whatever is read writes back to a UTF-8 file that reads as the same
// pools.
#include <cstdint>
#include <string>

#include "base/utf8.h"
#include "fuzz_support.h"
#include "history/pool.h"
#include "history/pools_file.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string input(reinterpret_cast<const char*>(data), size);
    const history::PoolsFileReading reading = history::readPoolsFile(input);
    if (reading.refusal) {
        if (!reading.pools.empty()) fuzz::fail("a refused file gave pools", input);
        if (!base::isUtf8(history::poolsFileRefusalText(reading.refusal))) {
            fuzz::fail("a refusal is not UTF-8", input);
        }
        if (!base::isUtf8(reading.refusal.detail))
            fuzz::fail("a refusal's words are not UTF-8", input);
        return 0;
    }
    if (reading.pools.size() > history::kMaxPoolsInFile) fuzz::fail("too many pools taken", input);
    for (const history::Pool& pool : reading.pools) {
        if (!history::poolNameRefusal(pool.name).empty()) fuzz::fail("a refused name taken", input);
    }
    const std::string written = history::writePoolsFile(reading.pools);
    if (!base::isUtf8(written)) fuzz::fail("a written file is not UTF-8", input);
    const history::PoolsFileReading again = history::readPoolsFile(written);
    if (again.refusal) fuzz::fail("a written file is refused", input);
    if (again.pools != reading.pools) fuzz::fail("a written file reads differently", input);
    return 0;
}
