# Helpers for tests that run the Windows window program under Wine on an
# Xvfb of their own (after xvfb_lib.sh's e2e_start_xvfb).
# shellcheck shell=bash

# The X tools and a window manager, or the test is skipped.
wine_require_tools() {
  e2e_require_tools
  if ! command -v openbox >/dev/null; then
    echo "SKIPPED: openbox is not installed (apt-get install openbox)"
    exit "$E2E_SKIP"
  fi
}

# A window manager (Wine's windows want one for focus and activation), and
# Wine's environment: WINEPREFIX when set, else a prefix of the test's own.
wine_setup() {
  # A step that fails under set -e says which one it was.
  trap 'echo "FAILED at line $LINENO: $BASH_COMMAND"' ERR
  openbox --sm-disable >/dev/null 2>&1 &
  export E2E_ACTIVATE=windowactivate
  export WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
  if [ -z "${WINEPREFIX:-}" ]; then
    export WINEPREFIX="$E2E_TMP/wine"
    wine wineboot --init >/dev/null 2>&1 || true
  fi
  # A shared prefix's Wine session may still be running from tests without
  # a display (its desktop then has no X driver, and no window could open):
  # wait until it has ended, so that this test's session starts on its X
  # server. These tests run alone, so nothing else is waited for.
  /usr/lib/wine/wineserver -w 2>/dev/null || true
}

wine() { /usr/lib/wine/wine64 "$@"; }

# Wine sees the Linux file system as drive Z:.
windows_path() { printf 'Z:%s' "${1//\//\\}"; }

# Starts FOLDER/PROGRAM.exe in FOLDER and waits for its main window; sets
# the same variables as e2e_start_program.
wine_start_program() {
  (cd "$1" && exec /usr/lib/wine/wine64 "$2") >"$E2E_TMP/app.log" 2>&1 &
  E2E_APP_PID=$!
  E2E_WINDOW=$(e2e_wait_window 120 '^Korvessan Dice Roller$') || true
  [ -n "$E2E_WINDOW" ] || e2e_fail "the main window did not appear"
  xdotool windowactivate --sync "$E2E_WINDOW"
  # xwininfo's absolute place: xdotool's is off by the frame here.
  local info
  info=$(xwininfo -id "$E2E_WINDOW")
  E2E_LEFT=$(sed -n 's/^ *Absolute upper-left X: *//p' <<<"$info")
  e2e_find_client_top "$(sed -n 's/^ *Absolute upper-left Y: *//p' <<<"$info")" \
    "$(sed -n 's/^ *Height: *//p' <<<"$info")"
}

# The places come from the Windows build's own control_place.exe.
e2e_place() {
  [ -n "${E2E_CONTROL_PLACE:-}" ] || { echo "E2E_CONTROL_PLACE is not set"; exit 1; }
  wine "$E2E_CONTROL_PLACE" "$@" 2>/dev/null | tr -d '\r'
}

# Opens About and Options through the menu (its last item); sets
# WINE_DIALOG to the dialog's window.
wine_open_about() {
  xdotool mousemove --sync $((E2E_LEFT + 30)) $((E2E_CLIENT_TOP - 10)) click 1
  xdotool sleep 0.5 key Up Return
  WINE_DIALOG=$(e2e_wait_window 30 '^About Korvessan Dice Roller$') || true
  [ -n "$WINE_DIALOG" ] || e2e_fail "the menu did not open About and Options"
  xdotool windowactivate --sync "$WINE_DIALOG"
}

# Presses Esc in About and Options until FILE holds the settings in their
# three lines. Under load, Wine may still be moving the focus when the key
# comes (starting System Info does that), so Esc is pressed again while the
# dialog is still open.
close_about_and_wait_for_settings() {
  local _
  for _ in $(seq 1 10); do
    if xdotool search --onlyvisible --name '^About Korvessan Dice Roller$' >/dev/null 2>&1; then
      xdotool windowactivate --sync "$WINE_DIALOG" 2>/dev/null || true
      xdotool sleep 0.3 key Escape
    fi
    e2e_wait_for_default_settings "$1" 20 && return 0
  done
  e2e_fail "Esc did not save $1 in its three lines"
}
