#!/usr/bin/env bash
# The real program on its own Xvfb: the odds window's Plan tab, reached and
# worked with the keyboard alone. At least 2 successes at 90% against 4
# needs 7 dice; Use puts them into the main window, whose rolls after it
# the roll log shows as 7 dice. The tab is photographed with its shaded
# table.
#   plan_e2e.sh KORVESSAN-DICE CONTROL_PLACE
set -euo pipefail
source "$(dirname "$0")/../e2e/xvfb_lib.sh"
e2e_start_with_roll_tool "$1" "$2"
roll_tool=$E2E_ROLL_TOOL

xdotool key ctrl+o
odds=$(e2e_wait_window 20 '^Odds - Korvessan Dice Roller$')
[ -n "$odds" ] || e2e_fail "Ctrl+O opened no odds window"
xdotool windowfocus --sync "$odds"
# The tab by its mnemonic, then the goal's first box by its label's.
xdotool key alt+l
xdotool sleep 0.3
xdotool key alt+a ctrl+a
xdotool type --delay 20 "2"
xdotool sleep 0.5
shot="${E2E_SCREENSHOTS:-$E2E_TMP}/plan-tab.png"
import -silent -window root "$shot"
xdotool key alt+u

# The table's darkest shade, for the near-certain pools, is on the screen
# inside the odds window.
eval "$(xdotool getwindowgeometry --shell "$odds")"
colours=$(convert "$shot" -crop "${WIDTH}x${HEIGHT}+$X+$Y" +repage -unique-colors -depth 8 txt:- |
  grep -o '#[0-9A-F]\{6\}' | sort -u)
grep -qx '#104E8B' <<<"$colours" || e2e_fail "the Plan tab shows no shaded table"

# Alt+U clicks Use as a mnemonic does, a moment later (Qt's animated
# click): a roll may come before it. So the main window rolls until a roll
# shows Use's dice; a Use that put nothing there shows none.
xdotool windowfocus --sync "$E2E_WINDOW"
pool=""
for _ in $(seq 1 20); do
  logged=$("$roll_tool" --history 2>/dev/null | wc -l || true)
  xdotool key ctrl+r
  for _ in $(seq 1 50); do
    [ "$("$roll_tool" --history 2>/dev/null | wc -l || true)" -gt "$logged" ] && break
    xdotool sleep 0.1
  done
  pool=$("$roll_tool" --history 1 2>/dev/null | cut -f3 || true)
  [ "$pool" = "7 D6 vs 4" ] && break
done
[ "$pool" = "7 D6 vs 4" ] || e2e_fail "after Use the roll was $(printf '%q' "$pool")"
echo "Plan tab: 2 successes at 90% against 4 need 7 dice; Use put them in the main window"
