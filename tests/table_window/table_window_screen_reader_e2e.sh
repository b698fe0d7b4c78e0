#!/usr/bin/env bash
# The Table window as a screen reader finds it: the real program on its own
# Xvfb and its own session and AT-SPI buses creates a table at a real
# korvessan-table (Table > Create Table), rolls there and shows the Table
# window; every control in it, read over AT-SPI, has a name, the game
# master's commands and both links by their own names, and the feed's
# cells are read as they show.
#   table_window_screen_reader_e2e.sh KORVESSAN-DICE CONTROL_PLACE
# with E2E_ATSPI_TREE naming tests/support/atspi_tree and E2E_TABLE_SERVER
# naming korvessan-table.
set -euo pipefail
source "$(dirname "$0")/../e2e/xvfb_lib.sh"
source "$(dirname "$0")/../e2e/table_lib.sh"
export E2E_CONTROL_PLACE=$2

e2e_require_tools
e2e_require_python
e2e_in_own_session "$@"

e2e_start_xvfb
e2e_start_table "$E2E_TABLE_SERVER" "$E2E_TMP/table"
port=$E2E_TABLE_PORT

# The program speaks to the AT-SPI bus from its start, as it does when a
# screen reader runs.
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
e2e_start_program "$1"

# Table > Create Table, from the keyboard.
e2e_table_dialog c 'Create Table' s "http://127.0.0.1:$port" t Thursday y Gamemaster

# The game master's seat is kept where korvessan-roll keeps seats: the
# room's code is in the file's name, the token in the file.
tokens="$E2E_TMP/home/.local/share/korvessan-dice/table-tokens"
for _ in $(seq 1 100); do
  [ -n "$(ls "$tokens" 2>/dev/null)" ] && break
  xdotool sleep 0.1
done
seat=$(ls "$tokens" 2>/dev/null | head -n1)
[ -n "$seat" ] || e2e_fail "the game master's seat was not kept in $tokens"
code=${seat##*_}
gm_token=$(cat "$tokens/$seat")
rolls() { e2e_room_rolls "$code" "$gm_token" | wc -l; }

xdotool windowfocus --sync "$E2E_WINDOW"
xdotool key ctrl+r
for _ in $(seq 1 100); do
  [ "$(rolls)" = 1 ] && break
  xdotool sleep 0.1
done
[ "$(rolls)" = 1 ] || e2e_fail "the roll did not reach the table"
xdotool key ctrl+j
xdotool sleep 0.5

tree="$E2E_TMP/tree.txt"
"$E2E_ATSPI_TREE" 'Table - Korvessan Dice Roller' 30 >"$tree" 2>&1 ||
  e2e_fail "the Table window was not found over AT-SPI: $(cat "$tree")"
echo "--- the Table window over AT-SPI:"
cat "$tree"

# Every control a player works with is named.
unnamed=$(awk -F'\t' '$1 ~ /^(push button|combo box|text|entry|password text|table|list|list box|check box|radio button|page tab)$/ && $2 == ""' "$tree")
[ -z "$unnamed" ] || e2e_fail "controls without a name: $unnamed"
# Each by its own name.
for name in 'Table - Korvessan Dice Roller' 'At the table as Gamemaster.' 'Link for players' \
            'Copy the link for players' "Game master's link" "Copy the game master's link" \
            'People at the table' 'Reveal' 'Ask a player' \
            'Remove a player' 'Lock the table' 'Close the table' 'Feed'; do
  awk -F'\t' -v n="$name" '$2 == n { found = 1 } END { exit !found }' "$tree" ||
    e2e_fail "nothing in the Table window is named \"$name\""
done
# Qt names a combo box on Linux by its choice, and gives it its caption's
# label as its label (the caption is its buddy).
awk -F'\t' '$1 == "combo box" && $2 == "Public" { found = 1 } END { exit !found }' "$tree" ||
  e2e_fail "the visibility's box is not read as its choice, Public"
# The feed is read cell by cell: the roll's player, and its pool.
awk -F'\t' '$2 == "Gamemaster" && $1 ~ /cell/ { found = 1 } END { exit !found }' "$tree" ||
  e2e_fail "no cell of the feed is read as \"Gamemaster\""
awk -F'\t' '$2 ~ / D6 vs / && $1 ~ /cell/ { found = 1 } END { exit !found }' "$tree" ||
  e2e_fail "no cell of the feed is read as the roll's pool"
echo "every control of the Table window is named over AT-SPI, and the feed is read cell by cell"
