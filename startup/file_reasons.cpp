/*
 * Builds the sentence for a link that leads nowhere and takes it apart again, both from the same
 * two constants so that they cannot drift apart.
 */
#include "startup/file_reasons.h"

namespace startup {

namespace {

constexpr std::string_view kLinkStart = "it is a symbolic link to ";
constexpr std::string_view kLinkEnd = ", which does not exist";

}  // namespace

std::string danglingLinkReason(const std::string& to) {
    return std::string(kLinkStart) + to + std::string(kLinkEnd);
}

std::optional<std::string> danglingLinkTarget(std::string_view reason) {
    // The length test keeps the two removals below from overrunning; a sentence with nothing
    // between its halves yields an empty target, not nullopt.
    if (reason.size() < kLinkStart.size() + kLinkEnd.size() || !reason.starts_with(kLinkStart) ||
        !reason.ends_with(kLinkEnd)) {
        return std::nullopt;
    }
    reason.remove_prefix(kLinkStart.size());
    reason.remove_suffix(kLinkEnd.size());
    return std::string(reason);
}

}  // namespace startup
