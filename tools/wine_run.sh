#!/usr/bin/env bash
# Runs a Windows program under Wine: Debian's wine64, a prefix of this run's
# own (WINEPREFIX, else one made here), no debug chatter, no display needed.
set -euo pipefail
if [ -z "${WINEPREFIX:-}" ]; then
  WINEPREFIX=$(mktemp -d)
  export WINEPREFIX
  trap 'rm -rf "$WINEPREFIX"' EXIT
fi
export WINEDEBUG=-all
export WINEDLLOVERRIDES="mscoree,mshtml="
unset DISPLAY
/usr/lib/wine/wine64 "$@"
