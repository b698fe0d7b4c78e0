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
    BytesSource(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}
    double Next() override {
        if (pos_ + 2 > size_) return 0.0;
        unsigned value = data_[pos_] | static_cast<unsigned>(data_[pos_ + 1]) << 8;
        pos_ += 2;
        return value / 65536.0;
    }

  private:
    const std::uint8_t* data_;
    std::size_t size_;
    std::size_t pos_ = 0;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 8) return 0;
    std::string_view input(reinterpret_cast<const char*>(data), size);
    engine::RollRequest request;
    std::int16_t dice = 0, target = 0, over = 0;
    std::memcpy(&dice, data, 2);
    std::memcpy(&target, data + 2, 2);
    std::memcpy(&over, data + 4, 2);
    request.DiceCount = static_cast<std::int16_t>(dice % 600);  // keeps each run fast
    request.TargetNumber = target + (data[6] % 4) * 0.25;
    request.Mode = (data[7] & 1) ? engine::DieMode::D8 : engine::DieMode::D6;
    request.AllowSuccess = (data[7] & 2) != 0;
    request.OverNum = (data[7] & 4) ? over : static_cast<std::int16_t>(over % 8);
    BytesSource source(data + 8, size - 8);

    engine::RollOutcome outcome = engine::EvaluateRoll(request, source);
    const engine::RollResult& r = outcome.result;
    if (!outcome.ok()) {
        if (!r.Totals.empty() || r.Successes != 0 || r.Highest != 0) {
            fuzz::Fail("a failed roll kept a partial result", input);
        }
        return 0;
    }
    if (r.Totals.size() != static_cast<std::size_t>(request.DiceCount)) fuzz::Fail("count", input);
    if (!std::is_sorted(r.Totals.begin(), r.Totals.end(), std::greater<>())) {
        fuzz::Fail("totals not high to low", input);
    }
    int highest = r.Totals.empty() ? 0 : r.Totals.front();
    if (r.Highest != highest) fuzz::Fail("highest does not recount", input);
    long successes = 0;
    for (int total : r.Totals) {
        if (total < 0) fuzz::Fail("negative total", input);
        successes += total >= request.TargetNumber;
        if (request.AllowSuccess) {
            long bonus =
                static_cast<long>(std::floor((total - request.TargetNumber) / request.OverNum));
            successes += std::max(0L, bonus);
        }
    }
    if (successes != r.Successes) fuzz::Fail("successes do not recount", input);
    const int lowest = request.Mode == engine::DieMode::D8 ? 0 : 1;
    if (r.AllLowest &&
        std::any_of(r.Totals.begin(), r.Totals.end(), [lowest](int t) { return t != lowest; })) {
        fuzz::Fail("all-lowest with a total that is not the lowest face", input);
    }
    return 0;
}
