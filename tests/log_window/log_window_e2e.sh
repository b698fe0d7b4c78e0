#!/usr/bin/env bash
# The real program on its own Xvfb: roll three times, open the roll log with
# Ctrl+L, repeat the newest roll with Enter, and export the log through the
# file dialog; the log holds four rolls and the file their CSV.
#   log_window_e2e.sh KORVESSAN-DICE CONTROL_PLACE
set -euo pipefail
source "$(dirname "$0")/../e2e/xvfb_lib.sh"
e2e_start_with_roll_tool "$1" "$2"
roll_tool=$E2E_ROLL_TOOL

xdotool type --delay 20 "3"
for _ in 1 2 3; do xdotool key ctrl+r; done
xdotool key ctrl+l
log=$(e2e_wait_window 20 '^Roll Log - Korvessan Dice Roller$')
[ -n "$log" ] || e2e_fail "Ctrl+L opened no roll log"
xdotool windowfocus --sync "$log"

# The table has the focus: the newest roll, then Enter rolls it again.
xdotool key Home Return
rolls=""
for _ in $(seq 1 50); do
  rolls=$("$roll_tool" --history --json 2>/dev/null | grep -o '"source":"window"' | wc -l)
  [ "$rolls" = 4 ] && break
  xdotool sleep 0.1
done
[ "$rolls" = 4 ] || e2e_fail "the log holds $rolls rolls of the window, not 4"
echo "three rolls and a repeat are in the log"

xdotool windowfocus --sync "$log"
xdotool key alt+e
dialog=$(e2e_wait_window 20 '^Export the Roll Log$')
[ -n "$dialog" ] || e2e_fail "Export... opened no file dialog"
xdotool windowfocus --sync "$dialog"
xdotool key ctrl+a
xdotool type --delay 10 "$E2E_TMP/export.csv"
xdotool key Return
for _ in $(seq 1 50); do [ -s "$E2E_TMP/export.csv" ] && break; xdotool sleep 0.1; done
[ -s "$E2E_TMP/export.csv" ] || e2e_fail "no exported file"
lines=$(wc -l <"$E2E_TMP/export.csv")
head -n1 "$E2E_TMP/export.csv" | grep -q '^time,source,label,dice,target,mode,' ||
  e2e_fail "the export does not begin with the CSV header"
[ "$lines" = 5 ] || e2e_fail "the export has $lines lines, not a header and 4 rolls"
grep -c ',window,,3,4,D6,0,0,6,' "$E2E_TMP/export.csv" | grep -qx 4 ||
  e2e_fail "the export's rows are not the four rolls of 3 D6 against 4"
echo "exported: $(tr -d '\r' <"$E2E_TMP/export.csv" | tail -n1)"
