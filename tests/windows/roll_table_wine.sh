#!/usr/bin/env bash
# korvessan-roll.exe under Wine at a table served by the Linux
# korvessan-table on loopback: it joins, rolls, keeps its seat's token (a
# second roll is the same player) and checks the room's log over HTTP.
# Usage: roll_table_wine.sh LINUX_TABLE_SERVER WINDOWS_ROLL
set -euo pipefail
server=$1 windows_roll=$2
here=$(cd "$(dirname "$0")" && pwd)
source "$here/../e2e/table_lib.sh"
work=$(mktemp -d)
cleanup() {
  [ -n "${E2E_TABLE_PID:-}" ] && kill -TERM "$E2E_TABLE_PID" 2>/dev/null && wait "$E2E_TABLE_PID" || true
  rm -rf "$work"
}
trap cleanup EXIT
trap 'echo "FAILED at line $LINENO: $BASH_COMMAND"' ERR

e2e_start_table "$server" "$work/data"
e2e_create_room "Wine night"
code=$E2E_ROOM_CODE gm_token=$E2E_GM_TOKEN link=$E2E_ROOM_LINK

# The tool's per-user data folder (the token's and the log's) is the
# prefix's own.
export WINEPREFIX="${WINEPREFIX:-$work/wine}"
roll() { "$here/../../tools/wine_run.sh" "$windows_roll" "$@" | tr -d '\r'; }

first=$(roll --table "$link" --name Ada --label Sneak 7 5)
echo "$first"
grep -q '#D:7 TN:5' <<<"$first" || { echo "no result text"; exit 1; }
grep -q 'seq 2' <<<"$first" || { echo "not the room's first roll"; exit 1; }
second=$(roll --table "$link" --name Ada 3 4)
echo "$second"
grep -q 'seq 3' <<<"$second" || { echo "the second roll is not next"; exit 1; }

# Both rolls are Ada's: the second came with the kept token, as player 1.
log=$(e2e_room_rolls "$code" "$gm_token" | awk '{ print $1 }' | paste -sd' ')
[ "$log" = "1 1" ] || { echo "rolls by players '$log', not '1 1'"; exit 1; }

# Checked from Windows: nothing revealed yet, so nothing proven (status 3).
status=0
roll --verify "$link" --token "$gm_token" >"$work/verify.txt" || status=$?
cat "$work/verify.txt"
[ "$status" -eq 3 ] || { echo "--verify said $status, not 3"; exit 1; }
echo "korvessan-roll.exe rolled twice at a Linux table as one player and checked its log"
