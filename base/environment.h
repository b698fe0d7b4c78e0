// Reading the process environment, the one place that does it.
#pragma once

#include <string>

namespace base {

// The value of the environment variable `name`; empty when it is not set.
// Read on the user-interface thread or at start-up only: the C library's
// environment is not safe against a concurrent setenv.
std::string environmentVariable(const char* name);

}  // namespace base
