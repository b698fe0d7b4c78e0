#!/usr/bin/env bash
# The real program on its own Xvfb: type a pool, roll with Ctrl+R, press the
# copy button at its place, and read the clipboard; then open the odds
# window with Ctrl+O and take a screenshot of both windows.
set -euo pipefail
source "$(dirname "$0")/../e2e/xvfb_lib.sh"

e2e_require_tools
e2e_start_xvfb
e2e_start_program "$1"

# The focus starts in the dice box with its text selected: typing replaces.
xdotool type --delay 20 "5"
xdotool key ctrl+r
# The copy button: left 240, top 5040, 495 x 375 units.
e2e_click_units $((240 + 495 / 2)) $((5040 + 375 / 2))

expected="^([0-9]{2,} ){5}"$'\r\n'"#D:5 TN:4 H#:[0-9]+ S:[0-9]+\$"
e2e_wait_for_clipboard "$expected" || e2e_fail "clipboard held $(printf '%q' "$E2E_CLIPBOARD")"
echo "clipboard: $(printf '%q' "$E2E_CLIPBOARD")"

# A shortcut button takes the focus when clicked; a click back into its box
# selects the whole text, so the digit typed next replaces the value.
# Button 3 of the dice: frame at 120, 120; button at 1200, 240, 375 x 255.
e2e_click_units $((120 + 1200 + 187)) $((120 + 240 + 127))
# The dice box: at 2520, 240 in the same frame, 1095 x 375.
e2e_click_units $((120 + 2520 + 547)) $((120 + 240 + 187))
xdotool type --delay 20 "8"
printf 'none' | xclip -i -selection clipboard
xdotool key ctrl+a ctrl+c
xdotool sleep 0.2
dice=$(xclip -o -selection clipboard 2>/dev/null || true)
[ "$dice" = "8" ] || e2e_fail "after a shortcut button and a click into the box, typing 8 gave '$dice'"
echo "shortcut button, click into the box, 8 typed: the box reads $dice"

xdotool windowfocus --sync "$E2E_WINDOW"
xdotool key ctrl+o
odds=$(timeout 20 xdotool search --sync --onlyvisible --name '^Odds - Korvessan Dice Roller$' | head -n1)
[ -n "$odds" ] || e2e_fail "Ctrl+O opened no odds window"
xdotool sleep 0.5
import -silent -window root "$E2E_TMP/odds.png"
size=$(identify -format '%wx%h' "$E2E_TMP/odds.png" 2>/dev/null || true)
[ "$size" = "1024x768" ] || e2e_fail "no screenshot of the odds window ($size)"
echo "odds window open; screenshot taken ($size)"
