// The one source of each korvessan_pch_<set> target
// (cmake/PrecompiledHeaders.cmake): empty, so that the target makes its
// precompiled headers and nothing else.
