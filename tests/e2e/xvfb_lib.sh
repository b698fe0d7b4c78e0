# Helpers for tests that run the real program on an X server of their own.
# shellcheck shell=bash

# Exit code that CTest reports as "skipped".
E2E_SKIP=77

e2e_require_tools() {
  local tool
  for tool in Xvfb xdotool xclip xwininfo; do
    if ! command -v "$tool" >/dev/null 2>&1; then
      echo "SKIPPED: $tool is not installed (apt-get install xvfb xdotool xclip x11-utils)"
      exit "$E2E_SKIP"
    fi
  done
}

# Starts Xvfb on a free display of its own choosing; sets DISPLAY.
e2e_start_xvfb() {
  E2E_TMP=$(mktemp -d)
  local fifo="$E2E_TMP/displayfd"
  mkfifo "$fifo"
  Xvfb -displayfd 3 -screen 0 1024x768x24 -noreset -nolisten tcp 3>"$fifo" >/dev/null 2>&1 &
  E2E_XVFB_PID=$!
  local number
  read -r -t 20 number <"$fifo" || { echo "Xvfb did not start"; exit 1; }
  export DISPLAY=":$number"
  export XDG_RUNTIME_DIR="$E2E_TMP/runtime"
  mkdir -m 700 -p "$XDG_RUNTIME_DIR"
  unset QT_QPA_PLATFORM
  trap e2e_stop EXIT
}

e2e_stop() {
  [ -n "${E2E_APP_PID:-}" ] && kill "$E2E_APP_PID" 2>/dev/null || true
  [ -n "${E2E_TABLE_PID:-}" ] && kill "$E2E_TABLE_PID" 2>/dev/null || true
  [ -n "${E2E_XVFB_PID:-}" ] && kill "$E2E_XVFB_PID" 2>/dev/null || true
  wait 2>/dev/null || true
  rm -rf "$E2E_TMP"
}

# What a test of what a screen reader hears begins with: skipped where
# there is no session bus or AT-SPI bus launcher, else the script runs
# again on a session bus of its own, on which the AT-SPI bus starts when
# first asked for.
#   e2e_in_own_session "$@"
e2e_in_own_session() {
  if ! command -v dbus-run-session >/dev/null 2>&1 ||
    [ ! -e /usr/share/dbus-1/services/org.a11y.Bus.service ]; then
    echo "SKIPPED: no session bus or AT-SPI bus launcher (apt-get install dbus at-spi2-core)"
    exit "$E2E_SKIP"
  fi
  if [ -z "${E2E_IN_SESSION:-}" ]; then
    E2E_IN_SESSION=1 exec dbus-run-session -- "$0" "$@"
  fi
}

# Where a control stands (left, top, width and height in pixels of its
# window's client area), from the windows' own tables of places through
# tests/support/control_place, which the test is given as E2E_CONTROL_PLACE.
#   e2e_place velk cmdCopy   e2e_place frmAbout txtOverNum
e2e_place() {
  [ -n "${E2E_CONTROL_PLACE:-}" ] || { echo "E2E_CONTROL_PLACE is not set"; exit 1; }
  "$E2E_CONTROL_PLACE" "$@" | tr -d '\r'
}

# Clicks the middle of a control of the main window.
e2e_click_control() {
  local left="" top="" width="" height=""
  read -r left top width height < <(e2e_place velk "$1") || true
  [ -n "$height" ] || e2e_fail "no place for the control $1 (is E2E_CONTROL_PLACE set?)"
  xdotool mousemove --sync $((E2E_LEFT + left + width / 2)) $((E2E_CLIENT_TOP + top + height / 2)) click 1
}

# The main window's client area, below its menu bar: E2E_CLIENT_TOP from
# the window's place and height.
e2e_find_client_top() {
  local _l _t _w client_height=""
  read -r _l _t _w client_height < <(e2e_place velk client) || true
  [ -n "$client_height" ] || e2e_fail "no place for the client area (is E2E_CONTROL_PLACE set?)"
  E2E_CLIENT_TOP=$(($1 + $2 - client_height))
}

# The first visible window whose title matches the regular expression
# TITLE, waited for up to SECONDS; prints nothing if none comes in time.
# Asked again every tenth of a second, not with xdotool's --sync: xdotool
# exits on the X error (BadWindow) it gets when a window it is looking at
# goes away during the search (a menu's popup closing as its item opens a
# dialog), and a --sync search ends with it, the dialog not yet found.
#   dialog=$(e2e_wait_window 30 '^Save Pool$')
e2e_wait_window() {
  local deadline=$((SECONDS + $1)) found
  while :; do
    found=$(xdotool search --onlyvisible --name "$2" 2>/dev/null | head -n1) || true
    if [ -n "$found" ]; then
      printf '%s\n' "$found"
      return 0
    fi
    [ "$SECONDS" -lt "$deadline" ] || return 0
    sleep 0.1
  done
}

# Copies the program into a folder of the test's own (its settings file
# lives beside it) and starts it; waits for its main window.
e2e_start_program() {
  local program=$1
  shift
  mkdir -p "$E2E_TMP/app" "$E2E_TMP/home"
  cp "$program" "$E2E_TMP/app/korvessan-dice"
  # Started in its own folder with a home of its own, so that anything it
  # saves (a monkey may well reach Save Chart), and its roll log, stay in the
  # test's folder.
  (cd "$E2E_TMP/app" && HOME="$E2E_TMP/home" XDG_DATA_HOME= exec ./korvessan-dice "$@") \
    >"$E2E_TMP/app.log" 2>&1 &
  E2E_APP_PID=$!
  E2E_WINDOW=$(e2e_wait_window 60 '^Korvessan Dice Roller$')
  [ -n "$E2E_WINDOW" ] || e2e_fail "the main window did not appear"
  xdotool windowfocus --sync "$E2E_WINDOW"
  # The window's client origin: the menu bar sits above the client area.
  eval "$(xdotool getwindowgeometry --shell "$E2E_WINDOW")"
  E2E_LEFT=$X
  e2e_find_client_top "$Y" "$HEIGHT"
}

# Waits up to ten seconds for the clipboard to match the regular expression;
# E2E_CLIPBOARD holds what it held last. Fails (status 1) on no match.
e2e_wait_for_clipboard() {
  local _
  for _ in $(seq 1 50); do
    E2E_CLIPBOARD=$(xclip -o -selection clipboard 2>/dev/null || true)
    [[ $E2E_CLIPBOARD =~ $1 ]] && return 0
    xdotool sleep 0.2
  done
  return 1
}

# Waits up to TENTHS tenths of a second for FILE to hold the default
# settings in their three lines. Fails (status 1) if it never does.
e2e_wait_for_default_settings() {
  local expected=$'[Settings]\r\nAllowSuccess= 0 \r\nOverNum=6\r\nx'
  local _
  for _ in $(seq 1 "$2"); do
    [ "$(cat "$1" 2>/dev/null; echo x)" = "$expected" ] && return 0
    xdotool sleep 0.1
  done
  return 1
}

e2e_fail() {
  echo "FAILED: $*"
  echo "--- program output:"
  cat "$E2E_TMP/app.log" 2>/dev/null || true
  exit 1
}

# What a test of the program and its korvessan-roll beside it begins with:
# the tools, an Xvfb, the program started; then this shell's HOME is the
# program's, so that E2E_ROLL_TOOL reads and writes the same roll log.
#   e2e_start_with_roll_tool KORVESSAN-DICE CONTROL_PLACE
e2e_start_with_roll_tool() {
  export E2E_CONTROL_PLACE=$2
  E2E_ROLL_TOOL="$(dirname "$1")/korvessan-roll"
  e2e_require_tools
  e2e_start_xvfb
  e2e_start_program "$1"
  export HOME="$E2E_TMP/home"
  unset XDG_DATA_HOME
}
