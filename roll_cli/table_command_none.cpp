// The shared table is not built here (no libsodium for this platform yet).
#include "roll_cli/table_command.h"

namespace roll_cli {

namespace {
constexpr const char* kNotInThisBuild = "the shared table is not in this build of korvessan-roll";
}

Output runTableRoll(const Options&, const engine::RollRequest&, const Environment& environment,
                    history::RollLog&) {
    return refused(2, kNotInThisBuild, environment.lineEnd);
}

Output runVerify(const Options&, const Environment& environment, history::RollLog&) {
    return refused(2, kNotInThisBuild, environment.lineEnd);
}

}  // namespace roll_cli
