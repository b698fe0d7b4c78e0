#!/usr/bin/env bash
# Installs what is missing, builds the program and starts it.
#   ./run.sh            start it on the current display
#   ./run.sh --xvfb     start it on a virtual X server (no display needed)
# Any other arguments are passed to the program (a settings file to read).
set -euo pipefail
cd "$(dirname "$0")"
source tools/common.sh

install_missing_packages "${KORVESSAN_PACKAGES[@]}"
build_release

program="build/release/korvessan-dice"
if [ "${1:-}" = "--xvfb" ]; then
  shift
  exec xvfb-run -a -s "-screen 0 1024x768x24" "$program" "$@"
fi
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  echo "No display found. Run it on a desktop, or use: ./run.sh --xvfb" >&2
  echo "The program is built at $program." >&2
  exit 1
fi
exec "$program" "$@"
