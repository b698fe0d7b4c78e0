#!/usr/bin/env bash
# The real program on its own Xvfb: enter a pool, save it with Ctrl+S under
# the proposed name, go elsewhere, and roll it with Ctrl+1; the boxes show
# the pool again and the roll log holds the roll under the pool's name.
# Then the Pools menu and the Manage Pools dialog are photographed.
#   pools_e2e.sh KORVESSAN-DICE CONTROL_PLACE
set -euo pipefail
source "$(dirname "$0")/../e2e/xvfb_lib.sh"
e2e_start_with_roll_tool "$1" "$2"
roll_tool=$E2E_ROLL_TOOL

read_clipboard() { xclip -o -selection clipboard 2>/dev/null || true; }
box_text() {  # the text of the box Ctrl+N (dice) or Ctrl+T (target) goes to
  printf 'none' | xclip -i -selection clipboard
  xdotool key "$1" ctrl+a ctrl+c
  xdotool sleep 0.2
  read_clipboard
}

# 7 dice against 5: the focus starts in the dice box, its text selected.
xdotool type --delay 20 "7"
xdotool key Tab
xdotool type --delay 20 "5"
xdotool key ctrl+s
ask=$(e2e_wait_window 20 '^Save Pool$')
[ -n "$ask" ] || e2e_fail "Ctrl+S asked for no name"
xdotool windowfocus --sync "$ask"
xdotool key Return
for _ in $(seq 1 50); do
  pools=$("$roll_tool" --pools 2>/dev/null || true)
  [ -n "$pools" ] && break
  xdotool sleep 0.1
done
[ "$pools" = $'7 D6 vs 5\t7\t5\tD6\t0' ] || e2e_fail "saved pools: $(printf '%q' "$pools")"
echo "Ctrl+S saved: $pools"

# Elsewhere, then Ctrl+1.
xdotool windowfocus --sync "$E2E_WINDOW"
xdotool key ctrl+n
xdotool type --delay 20 "2"
xdotool key ctrl+1
for _ in $(seq 1 50); do
  logged=$("$roll_tool" --history 1 2>/dev/null | cut -f2,3 || true)
  [ "$logged" = $'7 D6 vs 5\t7 D6 vs 5' ] && break
  xdotool sleep 0.1
done
[ "$logged" = $'7 D6 vs 5\t7 D6 vs 5' ] || e2e_fail "Ctrl+1 logged $(printf '%q' "$logged")"
dice=$(box_text ctrl+n)
target=$(box_text ctrl+t)
[ "$dice/$target" = "7/5" ] || e2e_fail "after Ctrl+1 the boxes hold $dice and $target"
echo "Ctrl+1 rolled the pool and logged it under its name"

# The menu open, for the picture; then the dialog.
read -r _ _ _ client_height < <(e2e_place velk client)
eval "$(xdotool getwindowgeometry --shell "$E2E_WINDOW")"
xdotool key Escape alt+p
xdotool sleep 0.5
import -silent -window root "${E2E_SCREENSHOTS:-$E2E_TMP}/pools-menu.png"
xdotool key Escape
xdotool windowfocus --sync "$E2E_WINDOW"
xdotool key alt+p m
dialog=$(e2e_wait_window 20 '^Pools - Korvessan Dice Roller$')
[ -n "$dialog" ] || e2e_fail "Manage Pools opened no dialog"
xdotool sleep 0.5
import -silent -window root "${E2E_SCREENSHOTS:-$E2E_TMP}/pools-dialog.png"
xdotool windowfocus --sync "$dialog"
xdotool key Escape
for _ in $(seq 1 50); do
  xdotool search --onlyvisible --name '^Pools - Korvessan Dice Roller$' >/dev/null 2>&1 || break
  xdotool sleep 0.1
done
xdotool search --onlyvisible --name '^Pools - Korvessan Dice Roller$' >/dev/null 2>&1 &&
  e2e_fail "Esc did not close Manage Pools"
echo "the Pools menu and Manage Pools opened and closed"
