#!/usr/bin/env bash
# The real program on its own Xvfb: open About and Options from the menu,
# press System Info with a registry file naming a script of ours (it must
# start), then naming a missing program (the message must appear), and
# close the dialog with Esc, which saves the settings file.
#   about_dialog_e2e.sh KORVESSAN-DICE CONTROL_PLACE
set -euo pipefail
source "$(dirname "$0")/../e2e/xvfb_lib.sh"
export E2E_CONTROL_PLACE=$2

e2e_require_tools
e2e_start_xvfb

tool_dir="$E2E_TMP/system tools"
mkdir -p "$tool_dir"
marker="$E2E_TMP/started"
cat >"$tool_dir/sys info" <<SCRIPT
#!/bin/sh
echo started >"$marker"
SCRIPT
chmod +x "$tool_dir/sys info"

write_registry() {
  printf 'Windows Registry Editor Version 5.00\r\n\r\n[HKEY_LOCAL_MACHINE\\SOFTWARE\\Microsoft\\Shared Tools\\MSINFO]\r\n"PATH"="%s"\r\n' \
    "$1" >"$E2E_TMP/registry.reg"
}
write_registry "$tool_dir/sys info"
export KORVESSAN_REGISTRY_FILE="$E2E_TMP/registry.reg"
export KORVESSAN_SYSINFO_FALLBACK=off

e2e_start_program "$1"

# Shortcuts menu (its title is at the menu bar's left), then its last item.
xdotool mousemove --sync $((E2E_LEFT + 30)) $((E2E_CLIENT_TOP - 10)) click 1
xdotool sleep 0.3 key Up Return
dialog=$(e2e_wait_window 30 '^About Korvessan Dice Roller$')
xdotool windowfocus --sync "$dialog"

xdotool key alt+s
for _ in $(seq 1 50); do [ -f "$marker" ] && break; xdotool sleep 0.1; done
[ -f "$marker" ] || e2e_fail "System Info did not start the tool"

write_registry "$E2E_TMP/no such program"
xdotool windowfocus --sync "$dialog"
xdotool key alt+s
message=""
for _ in $(seq 1 50); do
  for w in $(xdotool search --onlyvisible --name '^Korvessan Dice Roller$' 2>/dev/null); do
    [ "$w" != "$E2E_WINDOW" ] && message=$w
  done
  [ -n "$message" ] && break
  xdotool sleep 0.1
done
[ -n "$message" ] || e2e_fail "no message for a missing program"
xdotool windowfocus --sync "$message"
# A message box copies its caption and text with Ctrl+C.
printf 'none' | xclip -i -selection clipboard
xdotool key ctrl+c
e2e_wait_for_clipboard "System Information Is Unavailable At This Time" ||
  e2e_fail "the message box says $(printf '%q' "$E2E_CLIPBOARD")"
xdotool key Return
xdotool sleep 0.3
xdotool windowfocus --sync "$dialog"
xdotool key Escape

e2e_wait_for_default_settings "$E2E_TMP/app/velk.ini" 50 || e2e_fail "velk.ini was not saved as expected"
echo "System Info started the tool, then said it is unavailable; Esc saved the settings."
