# Helpers for tests at a real korvessan-table on loopback: the server on a
# free port, a room made as the page makes it, and the room's rolls read
# from its log as the game master reads it. Python's standard library
# speaks HTTP for them.
# shellcheck shell=bash

# Skips the test where there is no Python to speak HTTP with.
e2e_require_python() {
  if ! command -v python3 >/dev/null 2>&1; then
    echo "SKIPPED: python3 is not installed"
    exit 77
  fi
}

# Starts SERVER on 127.0.0.1, port 0 (it takes a free one and says which),
# with its data in FOLDER; sets E2E_TABLE_PORT and E2E_TABLE_PID (xvfb_lib's
# e2e_stop stops it; a script without it stops it by that PID).
e2e_start_table() {
  "$1" --listen 127.0.0.1:0 --data "$2" 2>"$2.log" &
  E2E_TABLE_PID=$!
  E2E_TABLE_PORT=""
  local _
  for _ in $(seq 1 200); do
    E2E_TABLE_PORT=$(sed -n 's/.*listening on 127\.0\.0\.1:\([0-9]*\).*/\1/p' "$2.log" | head -n1)
    [ -n "$E2E_TABLE_PORT" ] && return 0
    sleep 0.05
  done
  echo "the table server did not start:"
  cat "$2.log"
  exit 1
}

# Makes a room named NAME; sets E2E_ROOM_CODE, E2E_GM_TOKEN and
# E2E_ROOM_LINK.
e2e_create_room() {
  read -r E2E_ROOM_CODE E2E_GM_TOKEN < <(python3 - "$E2E_TABLE_PORT" "$1" <<'PY'
import json, sys, urllib.request
port, name = sys.argv[1:]
request = urllib.request.Request(
    f"http://127.0.0.1:{port}/api/rooms", data=json.dumps({"name": name}).encode(),
    headers={"Content-Type": "application/json"}, method="POST")
with urllib.request.urlopen(request, timeout=10) as answer:
    room = json.load(answer)
print(room["room"], room["gmToken"])
PY
  )
  E2E_ROOM_LINK="http://127.0.0.1:$E2E_TABLE_PORT/r/$E2E_ROOM_CODE"
}

# The rolls of room CODE as TOKEN's seat reads them, oldest first, one line
# each: "PLAYER NAME DICE".
e2e_room_rolls() {
  python3 - "$E2E_TABLE_PORT" "$1" "$2" <<'PY'
import json, sys, urllib.request
port, code, token = sys.argv[1:]
request = urllib.request.Request(f"http://127.0.0.1:{port}/api/rooms/{code}/log?from=1&limit=500",
                                 headers={"Authorization": "Bearer " + token})
with urllib.request.urlopen(request, timeout=10) as answer:
    records = json.load(answer)["records"]
for r in records:
    if r["type"] == "record" and r["record"]["type"] == "roll":
        roll = r["record"]
        print(roll["player"], roll["name"], roll["request"]["dice"])
PY
}

# Opens the main window's Table menu (Alt+A) and its item ITEM (an access
# key), fills the dialog titled TITLE box by box through its captions'
# access keys (KEY VALUE ...), presses Return, and waits for the Table
# window; sets E2E_TABLE_WINDOW. Under a window manager the dialog is
# activated, on a bare X server given the focus.
#   e2e_table_dialog j 'Join Table' s "$server" r "$code" y Ada
e2e_table_dialog() {
  local item=$1 title=$2 dialog
  shift 2
  xdotool key alt+a
  xdotool sleep 0.5
  xdotool key "$item"
  dialog=$(e2e_wait_window 30 "^$title\$") || true
  [ -n "$dialog" ] || e2e_fail "Table > $title opened no dialog"
  xdotool "${E2E_ACTIVATE:-windowfocus}" --sync "$dialog"
  xdotool sleep 0.3
  while [ $# -gt 1 ]; do
    xdotool key "alt+$1" ctrl+a
    xdotool type --delay 20 "$2"
    shift 2
  done
  xdotool key Return
  E2E_TABLE_WINDOW=$(e2e_wait_window 30 '^Table - Korvessan Dice Roller$') || true
  [ -n "$E2E_TABLE_WINDOW" ] || e2e_fail "$title showed no Table window"
}
