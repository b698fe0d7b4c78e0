#!/usr/bin/env bash
# 2,000 seeded random keystrokes and clicks inside the main window and the
# About dialog of the real program, on an Xvfb of the test's own. Afterwards
# the program must be alive, both entry boxes must hold normal form, a roll
# must give a well-formed result text, and a saved settings file must have
# its exact three lines. Set MONKEY_SEED to replay a run.
#   monkey_e2e.sh KORVESSAN-DICE CONTROL_PLACE
set -euo pipefail
source "$(dirname "$0")/xvfb_lib.sh"
export E2E_CONTROL_PLACE=$2

e2e_require_tools
seed=${MONKEY_SEED:-$(( $(date +%s) % 1000000 ))}
echo "monkey seed: $seed (replay with MONKEY_SEED=$seed)"
RANDOM=$seed

e2e_start_xvfb
export KORVESSAN_REGISTRY_FILE="$E2E_TMP/no-registry.reg"
export KORVESSAN_SYSINFO_FALLBACK=off
e2e_start_program "$1"
eval "$(xdotool getwindowgeometry --shell "$E2E_WINDOW")"
main_x=$X main_y=$Y main_w=$WIDTH main_h=$HEIGHT
# The dialog's client area on the screen, and the middle of its number box.
read -r dialog_x dialog_y dialog_w dialog_h < <(e2e_place frmAbout client)
read -r left top width height < <(e2e_place frmAbout txtOverNum)
over_x=$((dialog_x + left + width / 2)) over_y=$((dialog_y + top + height / 2))

alive() { kill -0 "$E2E_APP_PID" 2>/dev/null || e2e_fail "the program died (seed $seed)"; }

# The program's windows other than the main one (dialogs, message boxes).
others() { xdotool search --onlyvisible --pid "$E2E_APP_PID" 2>/dev/null | grep -vx "$E2E_WINDOW" || true; }

# The monkey plays in the main window, the About dialog and their message
# boxes only (a language it chooses from the menu renames the dialog, which
# is then closed with Esc, which saves, like any other). Anything else (the
# odds window, reachable through the menu, and
# above all its Save Chart file dialog, which can delete files anywhere the
# test may write) is closed before the next chunk of events.
leave_only_own_windows() {
  local attempt win name stray
  for attempt in 1 2 3 4 5; do
    stray=""
    for win in $(others); do
      name=$(xdotool getwindowname "$win" 2>/dev/null || true)
      case $name in
        "About Korvessan Dice Roller" | "Korvessan Dice Roller") ;;
        *) stray=$win ;;
      esac
    done
    [ -z "$stray" ] && return 0
    xdotool windowfocus --sync "$stray" key Escape 2>/dev/null || true
    xdotool sleep 0.2
  done
}

list_windows() {
  local win
  for win in $(others); do printf "'%s' " "$(xdotool getwindowname "$win" 2>/dev/null)"; done
}

focus_top() {
  local top
  top=$(others | tail -n1)
  xdotool windowfocus "${top:-$E2E_WINDOW}" 2>/dev/null || true
}

keys=(0 1 2 3 4 5 6 7 8 9 minus plus period comma a x space Tab shift+Tab Return Escape
      BackSpace Delete Home End Left Right Up Down ctrl+n ctrl+t ctrl+r ctrl+a ctrl+c ctrl+v
      ctrl+x ctrl+z alt+r alt+n alt+t alt+s shift+Home shift+End)

events=2000
chunk=25
for ((done_events = 0; done_events < events; done_events += chunk)); do
  alive
  leave_only_own_windows
  focus_top
  script=""
  for ((i = 0; i < chunk; i++)); do
    if ((RANDOM % 3 == 0)); then
      if ((RANDOM % 2 == 0)); then
        x=$((main_x + RANDOM % main_w)) y=$((main_y + RANDOM % main_h))
      else
        x=$((dialog_x + RANDOM % dialog_w)) y=$((dialog_y + RANDOM % dialog_h))
      fi
      script+="mousemove $x $y click --delay 5 1"$'\n'
    else
      script+="key --delay 5 ${keys[RANDOM % ${#keys[@]}]}"$'\n'
    fi
  done
  printf '%s' "$script" >"$E2E_TMP/chunk"
  timeout 60 xdotool "$E2E_TMP/chunk" || e2e_fail "xdotool stalled (seed $seed)"
done
alive
leave_only_own_windows
echo "sent $events events"
for kept in "$XDG_RUNTIME_DIR" "$E2E_TMP/app/korvessan-dice" "$E2E_TMP/home"; do
  [ -e "$kept" ] || e2e_fail "the monkey got out of the program's windows: $kept is gone (seed $seed)"
done

check_settings_file() {
  local file="$E2E_TMP/app/velk.ini"
  [ -f "$file" ] || return 0
  local content
  content=$(cat "$file"; echo x)
  local pattern=$'^\\[Settings\\]\r\nAllowSuccess= [01] \r\nOverNum=-?[0-9]+(\\.[0-9]+)?\r\nx$'
  [[ $content =~ $pattern ]] || e2e_fail "velk.ini is not in its three-line form: $(printf '%q' "$content")"
}

# Close whatever the monkey left open. Esc is OK for the dialog and closes a
# message; a dialog that cannot save its number gets a 6 typed over it.
for attempt in $(seq 1 30); do
  win=$(others | tail -n1)
  [ -z "$win" ] && break
  xdotool windowfocus --sync "$win" 2>/dev/null || true
  # Message boxes carry the program's title; the other window is the About
  # dialog, in whatever language the monkey may have chosen from the menu.
  if [ "$(xdotool getwindowname "$win" 2>/dev/null)" != "Korvessan Dice Roller" ] && ((attempt > 3)); then
    # Not --sync (nor below): a --sync move was seen waiting for ever with
    # the pointer already where it was sent.
    xdotool mousemove "$over_x" "$over_y" click 1 key ctrl+a type 6
  fi
  xdotool key Escape
  xdotool sleep 0.2
done
[ -z "$(others)" ] || e2e_fail "could not close the windows the monkey opened: $(list_windows)"
alive
check_settings_file

xdotool windowfocus --sync "$E2E_WINDOW"
read_clipboard() { xclip -o -selection clipboard 2>/dev/null || true; }
normal_form() { [[ $1 =~ ^(0|-?[1-9][0-9]{0,4})$ ]] && (($1 >= -32768 && $1 <= 32767)); }

# The dice box is never disabled: copy its text.
printf 'none' | xclip -i -selection clipboard
xdotool key ctrl+n ctrl+a ctrl+c
xdotool sleep 0.2
dice=$(read_clipboard)
normal_form "$dice" || e2e_fail "dice box holds '$dice' (seed $seed)"

# Points per bonus success 6 (so no setting makes the roll fail), then 3 dice.
xdotool mousemove $((main_x + 30)) $((main_y + 10)) click 1
xdotool sleep 0.3 key Up Return
dialog=""
for _ in $(seq 1 50); do
  dialog=$(others | head -n1)
  [ -n "$dialog" ] && break
  xdotool sleep 0.1
done
[ -n "$dialog" ] || e2e_fail "About and Options did not open from the menu"
xdotool windowfocus --sync "$dialog"
xdotool mousemove "$over_x" "$over_y" click 1 key ctrl+a type 6
xdotool key Escape
xdotool sleep 0.3
[ -z "$(others)" ] || e2e_fail "the dialog did not close with Esc: $(list_windows)"
check_settings_file
[ -f "$E2E_TMP/app/velk.ini" ] || e2e_fail "Esc did not save velk.ini"

xdotool windowfocus --sync "$E2E_WINDOW"
xdotool key ctrl+n ctrl+a 3

# Roll and copy; Synopsis and Open Test are in unknown states, so toggle
# them until the summary form shows (at most four tries cover all states).
summary=""
for toggle in none chkSynopsis chkOpenTest chkSynopsis; do
  [ "$toggle" = none ] || e2e_click_control "$toggle"
  xdotool windowfocus --sync "$E2E_WINDOW"
  printf 'none' | xclip -i -selection clipboard
  xdotool key ctrl+r
  e2e_click_control cmdCopy
  xdotool sleep 0.2
  text=$(read_clipboard)
  [ -z "$(others)" ] || e2e_fail "the roll showed a warning (seed $seed)"
  dice_list='([0-9]{2,} ){3}'
  with_summary="^${dice_list}"$'\r\n'"#D:3 TN:(-?[0-9]+) H#:[0-9]+ S:[0-9]+\$"
  without_summary="^(${dice_list}| H#:[0-9]+)\$"
  if [[ $text =~ $with_summary ]]; then
    summary=$text
    target=${BASH_REMATCH[2]}
    break
  fi
  [[ $text =~ $without_summary ]] || e2e_fail "malformed result text $(printf '%q' "$text")"
done
[ -n "$summary" ] || e2e_fail "no summary line in any switch state"
normal_form "$target" || e2e_fail "target box holds '$target' (seed $seed)"
alive
echo "alive; dice box '$dice', target box '$target'; result $(printf '%q' "$summary")"
