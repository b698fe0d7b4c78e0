#!/usr/bin/env bash
# korvessan-dice.exe under Wine at a table served by the Linux
# korvessan-table on loopback, on an Xvfb of its own with a window manager:
# Table > Join Table from the keyboard, Ctrl+R rolls there, and the room's
# log, read from the server, holds the roll as the new player's; the Linux
# korvessan-roll checks that log, and korvessan-roll.exe of the same user
# sits in the same seat, from the token the window program kept.
#   dice_table_wine.sh LINUX_TABLE_SERVER KORVESSAN-DICE.EXE KORVESSAN-ROLL.EXE CONTROL_PLACE.EXE
# The Linux korvessan-roll is the one beside LINUX_TABLE_SERVER. Uses
# WINEPREFIX when set (the Windows stage's prefix), else one of its own.
# E2E_SCREENSHOT, when set, names a PNG file to keep the last screenshot in.
set -euo pipefail
source "$(dirname "$0")/../e2e/xvfb_lib.sh"
source "$(dirname "$0")/wine_lib.sh"
source "$(dirname "$0")/../e2e/table_lib.sh"

wine_require_tools
e2e_require_python
server=$1 program=$2 windows_roll=$3
export E2E_CONTROL_PLACE=$4
linux_roll="$(dirname "$server")/korvessan-roll"

e2e_start_xvfb
wine_setup
screenshot() { import -silent -window root "${E2E_SCREENSHOT:-$E2E_TMP/screen.png}"; }

e2e_start_table "$server" "$E2E_TMP/table"
e2e_create_room "Wine night"
port=$E2E_TABLE_PORT code=$E2E_ROOM_CODE gm_token=$E2E_GM_TOKEN link=$E2E_ROOM_LINK
# "player:name" for each roll of the room.
rolls() { e2e_room_rolls "$code" "$gm_token" | awk '{ print $1 ":" $2 }' | paste -sd' '; }

mkdir -p "$E2E_TMP/app"
cp "$program" "$E2E_TMP/app/korvessan-dice.exe"
wine_start_program "$E2E_TMP/app" korvessan-dice.exe

# Table > Join Table from the keyboard.
e2e_table_dialog j 'Join Table' s "http://127.0.0.1:$port" r "$code" y Wanda
echo "korvessan-dice.exe joined the Linux table's room $code"

xdotool windowactivate --sync "$E2E_WINDOW"
xdotool sleep 0.3
xdotool key ctrl+r
seen=""
for _ in $(seq 1 100); do
  seen=$(rolls)
  [ -n "$seen" ] && break
  xdotool sleep 0.1
done
[ "$seen" = "1:Wanda" ] || { screenshot; e2e_fail "the room's rolls are '$seen', not one of Wanda's"; }
echo "the server recorded the roll: $seen"

# Checked from the server's log by the Linux checker: nothing revealed
# yet, so nothing proven (status 3), and the roll is in the chain.
status=0
"$linux_roll" --verify "$link" --token "$gm_token" >"$E2E_TMP/verify.txt" || status=$?
cat "$E2E_TMP/verify.txt"
[ "$status" -eq 3 ] || e2e_fail "--verify said $status, not 3"
grep -q '^seq 2 Wanda' "$E2E_TMP/verify.txt" || e2e_fail "the checker did not find Wanda's roll"

# korvessan-roll.exe of the same Windows user sits in the window's seat.
second=$("$(dirname "$0")/../../tools/wine_run.sh" "$windows_roll" --table "$link" --name Wanda 3 4 |
         tr -d '\r') || e2e_fail "korvessan-roll.exe did not roll: $second"
echo "$second"
grep -q " player 1$" <<<"$second" || e2e_fail "korvessan-roll.exe did not sit in the window's seat"
[ "$(rolls)" = "1:Wanda 1:Wanda" ] || e2e_fail "the room's rolls are '$(rolls)'"

xdotool windowactivate --sync "$E2E_WINDOW"
xdotool key ctrl+j
xdotool sleep 1
screenshot
echo "korvessan-dice.exe rolled at a Linux table, and korvessan-roll.exe took its seat"
