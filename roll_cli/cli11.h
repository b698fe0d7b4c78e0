// CLI11 without the C++ streams' start-up.
//
// CLI11's headers include <iostream>, which in GNU's C++ library gives the
// program a static object that sets up the eight standard streams and the
// classic locale before main: about 50,000 instructions and twenty pages
// touched at every start, for streams this program never uses. CLI11 names
// std::cout and std::cerr only as default arguments of App::exit and in the
// warnings of deprecated and retired options, none of which korvessan-roll
// calls. With that library, <iostream> is therefore taken as included, and
// the two streams are declared exactly as it declares them. Include this
// header, never <CLI/CLI.hpp> itself.
#pragma once

#include <version>

#if defined(__GLIBCXX__) && !defined(_GLIBCXX_IOSTREAM)
#define _GLIBCXX_IOSTREAM 1  // NOLINT(bugprone-reserved-identifier): <iostream>'s own guard
#include <istream>
#include <ostream>
// NOLINTBEGIN(cert-dcl58-cpp): the library's own declarations, repeated
// clang-format off
namespace std _GLIBCXX_VISIBILITY(default) {
_GLIBCXX_BEGIN_NAMESPACE_VERSION
extern ostream cout;
extern ostream cerr;
_GLIBCXX_END_NAMESPACE_VERSION
}  // namespace std
// clang-format on
// NOLINTEND(cert-dcl58-cpp)
#endif

#include <CLI/CLI.hpp>
