#!/usr/bin/env bash
# The real program on its own Xvfb: type a pool, roll with Ctrl+R, press the
# copy button at its place, and read the clipboard; then open the odds
# window with Ctrl+O and check in a screenshot what the two windows drew.
#   main_window_e2e.sh KORVESSAN-DICE CONTROL_PLACE
set -euo pipefail
source "$(dirname "$0")/../e2e/xvfb_lib.sh"
export E2E_CONTROL_PLACE=$2

e2e_require_tools
e2e_start_xvfb
e2e_start_program "$1"

# The focus starts in the dice box with its text selected: typing replaces.
xdotool type --delay 20 "5"
xdotool key ctrl+r
e2e_click_control cmdCopy

expected="^([0-9]{2,} ){5}"$'\r\n'"#D:5 TN:4 H#:[0-9]+ S:[0-9]+\$"
e2e_wait_for_clipboard "$expected" || e2e_fail "clipboard held $(printf '%q' "$E2E_CLIPBOARD")"
echo "clipboard: $(printf '%q' "$E2E_CLIPBOARD")"

# A shortcut button takes the focus when clicked; a click back into its box
# selects the whole text, so the digit typed next replaces the value.
e2e_click_control cmdNumDie_3
e2e_click_control txtNumDice
xdotool type --delay 20 "8"
printf 'none' | xclip -i -selection clipboard
xdotool key ctrl+a ctrl+c
xdotool sleep 0.2
dice=$(xclip -o -selection clipboard 2>/dev/null || true)
[ "$dice" = "8" ] || e2e_fail "after a shortcut button and a click into the box, typing 8 gave '$dice'"
echo "shortcut button, click into the box, 8 typed: the box reads $dice"

xdotool windowfocus --sync "$E2E_WINDOW"
xdotool key ctrl+o
odds=$(e2e_wait_window 20 '^Odds - Korvessan Dice Roller$')
[ -n "$odds" ] || e2e_fail "Ctrl+O opened no odds window"
xdotool sleep 0.5
import -silent -window root "$E2E_TMP/screen.png"

# What the program drew, read back from the screenshot: the colours a
# control of each window paints, inside that control's own place.
colours_in() {  # PNG LEFT TOP WIDTH HEIGHT
  convert "$1" -crop "$4x$5+$2+$3" +repage -unique-colors -depth 8 txt:- 2>/dev/null |
    grep -o '#[0-9A-F]\{6\}' | sort -u
}
read -r left top width height < <(e2e_place velk txtHighest)
highest=$(colours_in "$E2E_TMP/screen.png" $((E2E_LEFT + left)) $((E2E_CLIENT_TOP + top)) "$width" "$height")
grep -qx '#000000' <<<"$highest" && grep -qx '#C0C000' <<<"$highest" ||
  e2e_fail "the highest-total box is not drawn yellow on black: $(echo $highest)"
eval "$(xdotool getwindowgeometry --shell "$odds")"
chart=$(colours_in "$E2E_TMP/screen.png" "$X" "$Y" "$WIDTH" "$HEIGHT")
grep -qx '#209FDF' <<<"$chart" || e2e_fail "the odds window shows no chart bars"
echo "odds window open; the screenshot shows the highest total yellow on black and the chart's bars"
