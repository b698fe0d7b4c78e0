// Every connection is an open file: the soft limit (often 1,024) is raised
// to the hard one at start.
#pragma once

#include <cstdint>

namespace table {

// The soft limit afterwards.
std::uint64_t raiseOpenFilesLimit();

}  // namespace table
