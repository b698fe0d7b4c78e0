#!/usr/bin/env bash
# Remakes the README's pictures from the built program on a virtual X server
# of its own: docs/odds-window.png, the main window and the odds window side
# by side, and docs/plan-tab.png, the odds window's Plan tab. Needs a release build (./run.sh or ./test.sh) and
# Xvfb, xdotool and ImageMagick (all in tools/common.sh's list).
#   tools/make_screenshot.sh [PROGRAM]
set -euo pipefail
cd "$(dirname "$0")/.."
program=$(realpath "${1:-build/release/korvessan-dice}")
work=$(mktemp -d)
trap 'kill $(jobs -p) 2>/dev/null || true; rm -rf "$work"' EXIT

# A fresh program folder, so that the settings are the defaults, and a home
# of its own, so that the roll is not added to the user's roll log.
cp "$program" "$work/korvessan-dice"
mkdir "$work/home"
Xvfb :97 -screen 0 1280x800x24 -nolisten tcp >/dev/null 2>&1 &
export DISPLAY=:97 XDG_RUNTIME_DIR="$work" XDG_CURRENT_DESKTOP= LANG=C.UTF-8 HOME="$work/home"
unset QT_QPA_PLATFORM XDG_DATA_HOME XDG_CONFIG_HOME
sleep 1
"$work/korvessan-dice" >/dev/null 2>&1 &
main=$(xdotool search --sync --onlyvisible --name '^Korvessan Dice Roller$' | head -n1)
xdotool windowfocus --sync "$main"
# Seven dice against a target number of 5, rolled once, then the odds.
xdotool type --delay 40 7
xdotool key Tab
xdotool type --delay 40 5
xdotool key ctrl+r ctrl+o
odds=$(xdotool search --sync --onlyvisible --name '^Odds - Korvessan Dice Roller$' | head -n1)
sleep 1
import -silent -window root "$work/root.png"
# The desktop is black: trimming it leaves the two windows.
convert "$work/root.png" -trim +repage -bordercolor black -border 8 docs/odds-window.png
echo "wrote docs/odds-window.png ($(identify -format '%wx%h' docs/odds-window.png))"

# The Plan tab, asked for at least 2 successes: the odds window alone.
xdotool windowfocus --sync "$odds"
xdotool key alt+l
sleep 0.3
xdotool key alt+a ctrl+a
xdotool type --delay 40 2
sleep 1
import -silent -window "$odds" docs/plan-tab.png
echo "wrote docs/plan-tab.png ($(identify -format '%wx%h' docs/plan-tab.png))"
