#!/usr/bin/env bash
# Makes the Windows installer, build/packages/korvessan-dice-VERSION-setup.exe,
# with Debian's NSIS from a Windows build that has the window program
# (./test.sh's Windows stage, or: tools/build_qt_windows.sh, then
# KORVESSAN_WINDOWS_QT=<its folder> cmake --preset windows && cmake --build
# --preset windows).
#   tools/package_windows.sh [BUILD_DIR]     (default build/windows)
set -euo pipefail
cd "$(dirname "$0")/.."
source tools/common.sh

build=${1:-build/windows}
script="$build/korvessan-dice.nsi"
if [ ! -f "$script" ] || [ ! -f "$build/korvessan-dice.exe" ]; then
  echo "package_windows: $build has no window program for Windows; build it with a Qt for" \
       "Windows first (tools/build_qt_windows.sh, then KORVESSAN_WINDOWS_QT=<its folder>)" >&2
  exit 1
fi
install_missing_packages nsis >&2
mkdir -p build/packages
# The script names its output relative to where makensis runs.
(cd build/packages && makensis -V2 -NOCD "$(realpath "../../$script")")
installer=$(sed -n 's/^OutFile "\(.*\)"$/\1/p' "$script")
echo "package_windows: build/packages/$installer ($(du -h "build/packages/$installer" | cut -f1))"
