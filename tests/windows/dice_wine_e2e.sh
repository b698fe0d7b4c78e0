#!/usr/bin/env bash
# The Windows window program under Wine, on an Xvfb of its own with a window
# manager: type a pool, roll with Ctrl+R and press the copy button; open
# About and Options from the menu and start System Info through a registry
# entry written for the test; save with Esc and read velk.ini back with
# GetPrivateProfileStringA; open the odds window.
#   dice_wine_e2e.sh KORVESSAN-DICE.EXE PROFILE_VALUE.EXE MARKER_TOOL.EXE CONTROL_PLACE.EXE
# Uses WINEPREFIX when set (the Windows stage's prefix), else one of its own.
# E2E_SCREENSHOT, when set, names a PNG file to keep the last screenshot in.
set -euo pipefail
source "$(dirname "$0")/../e2e/xvfb_lib.sh"
source "$(dirname "$0")/wine_lib.sh"

wine_require_tools
program=$1 profile_value=$2 marker_tool=$3
export E2E_CONTROL_PLACE=$4

e2e_start_xvfb
wine_setup

mkdir -p "$E2E_TMP/app" "$E2E_TMP/system tools"
cp "$program" "$E2E_TMP/app/korvessan-dice.exe"
cp "$marker_tool" "$E2E_TMP/system tools/msinfo32.exe"
wine reg add 'HKLM\SOFTWARE\Microsoft\Shared Tools\MSINFO' /v PATH \
  /d "$(windows_path "$E2E_TMP/system tools/msinfo32.exe")" /f >/dev/null 2>&1

wine_start_program "$E2E_TMP/app" korvessan-dice.exe
screenshot() { import -silent -window root "${E2E_SCREENSHOT:-$E2E_TMP/screen.png}"; }

# The focus starts in the dice box with its text selected: typing replaces.
xdotool type --delay 50 "5"
xdotool key ctrl+r
e2e_click_control cmdCopy
# Wine hands the text to X with its CR LF turned into LF.
expected="^([0-9]{2,} ){5}"$'\r?\n'"#D:5 TN:4 H#:[0-9]+ S:[0-9]+\$"
e2e_wait_for_clipboard "$expected" ||
  { screenshot; e2e_fail "clipboard held $(printf '%q' "$E2E_CLIPBOARD")"; }
echo "rolled and copied: $(printf '%q' "$E2E_CLIPBOARD")"

wine_open_about
xdotool key alt+s
marker="$E2E_TMP/system tools/msinfo32.exe.started"
for _ in $(seq 1 100); do [ -f "$marker" ] && break; xdotool sleep 0.1; done
[ -f "$marker" ] || { screenshot; e2e_fail "System Info did not start the registered tool"; }
echo "System Info started the tool named in the registry"

settings="$E2E_TMP/app/velk.ini"
close_about_and_wait_for_settings "$settings"
for key in AllowSuccess OverNum; do
  value=$(wine "$profile_value" "$(windows_path "$settings")" Settings "$key" 2>/dev/null)
  echo "velk.ini through GetPrivateProfileStringA: $key=$value"
  case $key:$value in
    "AllowSuccess:0" | "OverNum:6") ;;
    *) e2e_fail "GetPrivateProfileStringA read $key as '$value'" ;;
  esac
done

xdotool windowactivate --sync "$E2E_WINDOW"
xdotool key ctrl+o
odds=$(e2e_wait_window 30 '^Odds - Korvessan Dice Roller$') || true
[ -n "$odds" ] || { screenshot; e2e_fail "Ctrl+O opened no odds window"; }
xdotool sleep 1
screenshot
echo "odds window open; screenshot taken"
