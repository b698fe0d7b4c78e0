#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test. Exits non-zero on
# any failure.
set -euo pipefail
cd "$(dirname "$0")"
source tools/common.sh

install_missing_packages
build_release

# Widget tests need no display; tests that want a real X server start
# their own Xvfb.
export QT_QPA_PLATFORM=offscreen
export XDG_RUNTIME_DIR="${XDG_RUNTIME_DIR:-$(mktemp -d)}"
ctest --preset release -j "$(nproc)"
