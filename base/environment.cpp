/*
 * Copies the value out of getenv's storage; unset and empty variables read alike.
 */
#include "base/environment.h"

#include <cstdlib>

namespace base {

std::string environmentVariable(const char* name) {
    const char* value = std::getenv(name);  // NOLINT(concurrency-mt-unsafe)
    return value ? value : "";
}

}  // namespace base
