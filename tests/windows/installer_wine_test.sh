#!/usr/bin/env bash
# The Windows installer under Wine: a silent install puts both programs, the
# license, a Start menu entry and an uninstall entry in place; the installed
# program starts, rolls and keeps its settings; a silent uninstall leaves
# nothing behind but those settings.
#   installer_wine_test.sh korvessan-dice-VERSION-setup.exe CONTROL_PLACE.EXE
# Uses WINEPREFIX when set, else one of its own.
set -euo pipefail
source "$(dirname "$0")/../e2e/xvfb_lib.sh"
source "$(dirname "$0")/wine_lib.sh"

e2e_require_tools
setup=$(realpath "$1")
export E2E_CONTROL_PLACE=$2
e2e_start_xvfb
wine_setup
uninstall_key='HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall\KorvessanDiceRoller'
folder="$WINEPREFIX/drive_c/Program Files/Korvessan Dice Roller"
shortcut="$WINEPREFIX/drive_c/ProgramData/Microsoft/Windows/Start Menu/Programs/Korvessan Dice Roller.lnk"

wine "$setup" /S
for file in korvessan-dice.exe korvessan-roll.exe LICENSE.txt uninstall.exe; do
  [ -f "$folder/$file" ] || e2e_fail "the installer did not install $file"
done
[ -f "$shortcut" ] || e2e_fail "no Start menu entry"
wine reg query "$uninstall_key" /v UninstallString >/dev/null 2>&1 ||
  e2e_fail "no entry in the list of installed programs"
echo "installed: $(cd "$folder" && ls | tr '\n' ' ')"

roll=$(cd "$folder" && wine korvessan-roll.exe 5 4 2>&1 | tr -d '\r' | head -n1)
[[ $roll =~ ^([0-9]{2,} ){5}$ ]] || e2e_fail "the installed korvessan-roll.exe printed '$roll'"

# The installed window program starts, rolls, and saves its settings with
# Esc in About and Options: beside it, since Wine lets it write there.
# Settings left by an earlier run in the same Wine prefix would pass the
# check below before this run has saved anything.
rm -f "$folder"/velk.ini*
wine_start_program "$folder" korvessan-dice.exe
xdotool type --delay 50 "3"
printf 'none' | xclip -i -selection clipboard
xdotool key ctrl+r ctrl+n ctrl+a ctrl+c
e2e_wait_for_clipboard '^3$' ||
  e2e_fail "the installed program did not take its input ('$E2E_CLIPBOARD')"
wine_open_about
close_about_and_wait_for_settings "$folder/velk.ini"
kill "$E2E_APP_PID" 2>/dev/null || true
wait "$E2E_APP_PID" 2>/dev/null || true
echo "the installed program started, rolled and saved its settings"

wine "$folder/uninstall.exe" /S
# The uninstaller runs on from a copy of itself: wait for it.
for _ in $(seq 1 100); do
  [ ! -e "$folder/korvessan-dice.exe" ] && [ ! -e "$folder/uninstall.exe" ] && break
  sleep 0.2
done
left=$(cd "$folder" 2>/dev/null && ls -A | tr '\n' ' ' || true)
[ "$left" = "velk.ini " ] || e2e_fail "the uninstaller left '$left' (only velk.ini should stay)"
[ ! -e "$shortcut" ] || e2e_fail "the Start menu entry stayed"
! wine reg query "$uninstall_key" >/dev/null 2>&1 || e2e_fail "the uninstall entry stayed"
echo "uninstalled: only the user's velk.ini stayed"
