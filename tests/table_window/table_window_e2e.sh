#!/usr/bin/env bash
# The real program at a real table, on its own Xvfb: korvessan-roll of the
# same user rolls first, then Table > Join Table takes the same seat, Ctrl+R
# rolls at the table and the main window shows the table's answer, Ctrl+J
# shows the Table window, whose Copy button copies the room's link. The
# room's log, read from the server, holds both rolls as one player's.
#   table_window_e2e.sh KORVESSAN-DICE CONTROL_PLACE
# with E2E_TABLE_SERVER naming korvessan-table; E2E_SCREENSHOT, when set,
# names a PNG file to keep the last screenshot in.
set -euo pipefail
source "$(dirname "$0")/../e2e/xvfb_lib.sh"
source "$(dirname "$0")/../e2e/table_lib.sh"
e2e_require_python
e2e_require_tools
e2e_start_xvfb
export E2E_CONTROL_PLACE=$2
roll_tool="$(dirname "$1")/korvessan-roll"

e2e_start_table "$E2E_TABLE_SERVER" "$E2E_TMP/table"
e2e_create_room Thursday
port=$E2E_TABLE_PORT code=$E2E_ROOM_CODE link=$E2E_ROOM_LINK
# "player:dice" for each roll of the room.
rolls() { e2e_room_rolls "$code" "$E2E_GM_TOKEN" | awk '{ print $1 ":" $3 }' | paste -sd' '; }

e2e_start_program "$1"
# This shell is the program's user from here on: korvessan-roll keeps its
# seat where the program looks for it.
export HOME="$E2E_TMP/home"
unset XDG_DATA_HOME
"$roll_tool" --table "$link" --name Ada 3 4 >"$E2E_TMP/roll.txt" ||
  e2e_fail "korvessan-roll did not roll: $(cat "$E2E_TMP/roll.txt")"
grep -q " player 1$" "$E2E_TMP/roll.txt" || e2e_fail "korvessan-roll: $(cat "$E2E_TMP/roll.txt")"

# Table > Join Table, from the keyboard.
xdotool windowfocus --sync "$E2E_WINDOW"
e2e_table_dialog j 'Join Table' s "http://127.0.0.1:$port" r "$code" y Ada
table=$E2E_TABLE_WINDOW
echo "joined the room from Table > Join Table; the Table window opened"

# 6 dice against 5, rolled at the table; the answer shows as a roll does.
xdotool windowfocus --sync "$E2E_WINDOW"
xdotool key ctrl+n ctrl+a
xdotool type --delay 20 "6"
xdotool key ctrl+t ctrl+a
xdotool type --delay 20 "5"
xdotool key ctrl+r
for _ in $(seq 1 100); do
  seen=$(rolls)
  [ "$seen" = "1:3 1:6" ] && break
  xdotool sleep 0.1
done
[ "$seen" = "1:3 1:6" ] ||
  e2e_fail "the room's rolls are '$seen', not korvessan-roll's and the window's as player 1"
# The Table window may stand over the main window on a small screen.
xdotool windowraise "$E2E_WINDOW"
xdotool sleep 0.3
e2e_click_control cmdCopy
e2e_wait_for_clipboard "^([0-9]{2,} ){6}"$'\r\n'"#D:6 TN:5 H#:[0-9]+ S:[0-9]+\$" ||
  e2e_fail "the main window shows $(printf '%q' "$E2E_CLIPBOARD") for the table's roll"
echo "rolled at the table as the seat korvessan-roll took: $seen; shown $(printf '%q' "$E2E_CLIPBOARD")"

# Ctrl+J brings the Table window; its Copy button (Alt+O) copies the link.
xdotool windowfocus --sync "$E2E_WINDOW"
xdotool key ctrl+j
xdotool sleep 0.5
xdotool windowfocus --sync "$table"
xdotool key alt+o
e2e_wait_for_clipboard "^${link}\$" ||
  e2e_fail "the Table window's Copy gave $(printf '%q' "$E2E_CLIPBOARD"), not $link"
echo "the Table window shows the room's link: $E2E_CLIPBOARD"
import -silent -window root "${E2E_SCREENSHOT:-$E2E_TMP/screen.png}"
