// The roll evaluation with a request and faces chosen by the fuzzer: either
// a failure with no result, or a result that recounts from its totals.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <functional>

#include "engine/roll.h"
#include "fuzz_support.h"

namespace {

// Plays the input's bytes as generator values, then 0 (face 1) for ever.
class BytesSource final : public engine::UniformSource {
  public:
    // Keeps only a pointer to the bytes, so they must outlive the source.
    BytesSource(const std::uint8_t* data, std::size_t size) : m_data(data), m_size(size) {}
    double next() override {
        if (m_pos + 2 > m_size) return 0.0;
        // Two bytes, low one first, make a value from 0 up to but not including 1: the bytes 0x00
        // 0x80 give 32768 / 65536 = 0.5. A lone last byte is not used.
        unsigned value = m_data[m_pos] | static_cast<unsigned>(m_data[m_pos + 1]) << 8;
        m_pos += 2;
        return value / 65536.0;
    }

  private:
    const std::uint8_t* m_data;
    std::size_t m_size;
    std::size_t m_pos = 0;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // The first eight bytes hold the request; the rest become the dice.
    if (size < 8) return 0;
    std::string_view input(reinterpret_cast<const char*>(data), size);
    engine::RollRequest request;
    std::int16_t dice = 0, target = 0, over = 0;
    std::memcpy(&dice, data, 2);
    std::memcpy(&target, data + 2, 2);
    std::memcpy(&over, data + 4, 2);
    // The remainder keeps its sign, so counts run from -599 to 599 and zero and negative ones are
    // tried too.
    request.diceCount = static_cast<std::int16_t>(dice % 600);  // keeps each run fast
    // Adds 0 to 0.75 in quarters: a target of 4 with data[6] = 6 gives 4.5.
    request.targetNumber = target + (data[6] % 4) * 0.25;
    request.mode = (data[7] & 1) ? engine::DieMode::D8 : engine::DieMode::D6;
    request.allowSuccess = (data[7] & 2) != 0;
    request.overNum = (data[7] & 4) ? over : static_cast<std::int16_t>(over % 8);
    BytesSource source(data + 8, size - 8);

    engine::RollOutcome outcome = engine::evaluateRoll(request, source);
    const engine::RollResult& r = outcome.result;
    if (!outcome.ok()) {
        if (!r.totals.empty() || r.successes != 0 || r.highest != 0) {
            fuzz::fail("a failed roll kept a partial result", input);
        }
        return 0;
    }
    // A negative count turns into a huge size here, so a roll that accepted one fails this check.
    if (r.totals.size() != static_cast<std::size_t>(request.diceCount)) fuzz::fail("count", input);
    if (!std::is_sorted(r.totals.begin(), r.totals.end(), std::greater<>())) {
        fuzz::fail("totals not high to low", input);
    }
    // Relies on the order checked above; no dice means a highest of 0.
    int highest = r.totals.empty() ? 0 : r.totals.front();
    if (r.highest != highest) fuzz::fail("highest does not recount", input);
    long successes = 0;
    for (int total : r.totals) {
        if (total < 0) fuzz::fail("negative total", input);
        successes += total >= request.targetNumber;
        if (request.allowSuccess) {
            // Meeting the target earns one success, and each full overNum beyond it one more:
            // total 11, target 4 and overNum 3 give 1 + floor(7 / 3) = 3.
            long bonus =
                static_cast<long>(std::floor((total - request.targetNumber) / request.overNum));
            // With a positive overNum, a total under the target gives a negative bonus, which must
            // not take successes away.
            successes += std::max(0L, bonus);
        }
    }
    if (successes != r.successes) fuzz::fail("successes do not recount", input);
    const int lowest = request.mode == engine::DieMode::D8 ? 0 : 1;
    // Checked one way only: lowest faces throughout without the flag pass.
    if (r.allLowest &&
        std::any_of(r.totals.begin(), r.totals.end(), [lowest](int t) { return t != lowest; })) {
        fuzz::fail("all-lowest with a total that is not the lowest face", input);
    }
    return 0;
}
