#!/usr/bin/env bash
# The real program on its own Xvfb and its own session and AT-SPI buses,
# heard as a screen reader hears it: a listener registered for changes of
# accessible names prints every name announced. The roll log's session
# line, the odds summary and the Plan tab's answer must each be heard as
# they change, in their own words.
#   screen_reader_e2e.sh KORVESSAN-DICE CONTROL_PLACE
# with E2E_ATSPI_LISTENER naming tests/support/atspi_listener.
set -euo pipefail
source "$(dirname "$0")/../e2e/xvfb_lib.sh"
export E2E_CONTROL_PLACE=$2

e2e_require_tools
e2e_in_own_session "$@"

e2e_start_xvfb
heard="$E2E_TMP/heard.txt"
"$E2E_ATSPI_LISTENER" 120 >"$heard" 2>&1 &
listener=$!
trap 'kill "$listener" 2>/dev/null || true; e2e_stop' EXIT
for _ in $(seq 1 100); do grep -qx listening "$heard" && break; xdotool sleep 0.1; done
grep -qx listening "$heard" || e2e_fail "the listener did not start: $(cat "$heard")"
e2e_start_program "$1"

# Waits up to ten seconds for a name matching the extended regular
# expression to be heard.
e2e_wait_to_hear() {
  local _
  for _ in $(seq 1 100); do
    grep -Eq "^name: $1\$" "$heard" && return 0
    xdotool sleep 0.1
  done
  e2e_fail "never heard \"$1\"; heard:"$'\n'"$(cat "$heard")"
}

xdotool key ctrl+l
log=$(e2e_wait_window 20 '^Roll Log - Korvessan Dice Roller$')
[ -n "$log" ] || e2e_fail "Ctrl+L opened no roll log"
xdotool windowfocus --sync "$E2E_WINDOW"
xdotool key ctrl+r
e2e_wait_to_hear 'This session: 1 roll, luck [0-9]+% on average \(too few rolls to tell\)'
echo "heard the roll log's session line"

xdotool key ctrl+o
odds=$(e2e_wait_window 20 '^Odds - Korvessan Dice Roller$')
[ -n "$odds" ] || e2e_fail "Ctrl+O opened no odds window"
xdotool windowfocus --sync "$E2E_WINDOW"
xdotool key ctrl+n
xdotool type --delay 20 "3"
e2e_wait_to_hear 'At least one success: 87\.50%\\nExpected successes: 1\.50\\nChance of Rule of One!: 0\.46%'
echo "heard the odds summary of 3 dice"

xdotool windowfocus --sync "$odds"
xdotool key alt+l
e2e_wait_to_hear '4 dice give 93\.75% for at least 1 success against 4\.'
echo "heard the Plan tab's answer"
