#!/usr/bin/env bash
# korvessan-roll.exe under Wine at a table served by the Linux
# korvessan-table on loopback: it joins, rolls, keeps its seat's token (a
# second roll is the same player) and checks the room's log over HTTP.
# Usage: roll_table_wine.sh LINUX_TABLE_SERVER WINDOWS_ROLL
set -euo pipefail
server=$1 windows_roll=$2
here=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d)
server_pid=""
cleanup() {
  [ -n "$server_pid" ] && kill -TERM "$server_pid" 2>/dev/null && wait "$server_pid" || true
  rm -rf "$work"
}
trap cleanup EXIT
trap 'echo "FAILED at line $LINENO: $BASH_COMMAND"' ERR

# Port 0: the server takes a free one and says which.
"$server" --listen 127.0.0.1:0 --data "$work/data" 2>"$work/server.log" &
server_pid=$!
port=""
for _ in $(seq 1 200); do
  port=$(sed -n 's/.*listening on 127\.0\.0\.1:\([0-9]*\).*/\1/p' "$work/server.log" | head -n1)
  [ -n "$port" ] && break
  sleep 0.05
done
[ -n "$port" ] || { echo "the server did not start"; cat "$work/server.log"; exit 1; }

# A room, made as the page makes it.
created=$(python3 - "$port" <<'PY'
import json, sys, urllib.request
port = sys.argv[1]
request = urllib.request.Request(
    f"http://127.0.0.1:{port}/api/rooms", data=json.dumps({"name": "Wine night"}).encode(),
    headers={"Content-Type": "application/json"}, method="POST")
with urllib.request.urlopen(request, timeout=10) as answer:
    room = json.load(answer)
print(room["room"], room["gmToken"])
PY
)
read -r code gm_token <<<"$created"
link="http://127.0.0.1:$port/r/$code"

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
log=$(python3 - "$port" "$code" "$gm_token" <<'PY'
import json, sys, urllib.request
port, code, token = sys.argv[1:]
request = urllib.request.Request(f"http://127.0.0.1:{port}/api/rooms/{code}/log?from=1&limit=500",
                                 headers={"Authorization": "Bearer " + token})
with urllib.request.urlopen(request, timeout=10) as answer:
    records = json.load(answer)["records"]
print(" ".join(str(r["record"]["player"]) for r in records if r["record"]["type"] == "roll"))
PY
)
[ "$log" = "1 1" ] || { echo "rolls by players '$log', not '1 1'"; exit 1; }

# Checked from Windows: nothing revealed yet, so nothing proven (status 3).
status=0
roll --verify "$link" --token "$gm_token" >"$work/verify.txt" || status=$?
cat "$work/verify.txt"
[ "$status" -eq 3 ] || { echo "--verify said $status, not 3"; exit 1; }
echo "korvessan-roll.exe rolled twice at a Linux table as one player and checked its log"
