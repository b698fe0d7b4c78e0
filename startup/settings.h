// The two settings of the success rule, as one value with the defaults a
// missing settings file gives.
#pragma once

#include <cstdint>

#include "engine/roll.h"

namespace startup {

struct Settings {
    // Whether die totals above the target number earn bonus successes.
    bool allowSuccess = false;
    // How many points above the target number earn one bonus success; any
    // 16-bit value, 0 and negatives included, as the file gives it.
    std::int16_t overNum = engine::kDefaultOverNum;
    friend bool operator==(const Settings&, const Settings&) = default;
};

}  // namespace startup
