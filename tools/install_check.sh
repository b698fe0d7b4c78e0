#!/usr/bin/env bash
# Installs the packages of build/packages/ (tools/build_packages.sh) with apt
# into a freshly made minimal Debian 12 root, runs `korvessan-roll 5 4`
# there, starts korvessan-dice on an Xvfb inside that root until its window
# maps, then removes both packages and checks that nothing of them is left
# but the per-user settings. Needs root (debootstrap and chroot) and
# Debian's archive; takes a few minutes, most of them downloads.
#   tools/install_check.sh
set -euo pipefail
cd "$(dirname "$0")/.."
source tools/common.sh
source tools/debian_root.sh

packages=(build/packages/korvessan-dice_*_amd64.deb build/packages/korvessan-roll_*_amd64.deb)
for deb in "${packages[@]}"; do
  [ -f "$deb" ] || { echo "install_check: no $deb; run tools/build_packages.sh" >&2; exit 1; }
done

step() { echo "install_check: $*"; }
make_debian_root install_check
root=$DEBIAN_ROOT

mkdir -p "$root/tmp/debs"
cp "${packages[@]}" "$root/tmp/debs/"
step "apt install ./korvessan-dice_*.deb ./korvessan-roll_*.deb"
in_root sh -c 'apt-get update && apt-get install -y --no-install-recommends /tmp/debs/*.deb' \
  >"$root/tmp/apt.log" 2>&1 ||
  { tail -n 30 "$root/tmp/apt.log"; exit 1; }
grep -E '^(Setting up korvessan|[0-9]+ upgraded)' "$root/tmp/apt.log" | sed 's/^/  /'

step "korvessan-roll 5 4"
in_root korvessan-roll 5 4 | sed 's/^/  /'

step "starting korvessan-dice on an Xvfb in the root"
in_root apt-get install -y --no-install-recommends xvfb xauth xdotool >/dev/null 2>&1
in_root sh -c 'Xvfb :7 -screen 0 1024x768x24 -nolisten tcp >/dev/null 2>&1 &
  xvfb=$!
  sleep 2
  DISPLAY=:7 XDG_RUNTIME_DIR=/tmp korvessan-dice >/tmp/dice.log 2>&1 &
  dice=$!
  window=$(DISPLAY=:7 timeout 30 xdotool search --sync --onlyvisible --name "^Korvessan Dice Roller$" | head -n1)
  status=1
  if [ -n "$window" ]; then
    echo "  window mapped: $(DISPLAY=:7 xdotool getwindowname "$window") ($(DISPLAY=:7 xdotool getwindowgeometry "$window" | grep Geometry | sed "s/ *Geometry: //"))"
    status=0
  fi
  kill $dice $xvfb
  exit $status' || { cat "$root/tmp/dice.log"; echo "install_check: no window" >&2; exit 1; }

# What a user leaves: settings in the per-user folder, as a save would.
mkdir -p "$root/root/.config/korvessan-dice"
printf '[Settings]\r\nAllowSuccess= 1 \r\nOverNum=6\r\n' >"$root/root/.config/korvessan-dice/velk.ini"

step "apt remove korvessan-dice korvessan-roll"
in_root apt-get remove -y korvessan-dice korvessan-roll >/dev/null 2>&1
left=$(in_root dpkg -l 'korvessan-*' 2>/dev/null | grep '^[a-z][a-z] ' | grep -v '^un' || true)
[ -z "$left" ] || { echo "$left"; echo "install_check: packages left installed" >&2; exit 1; }
leftovers=$(cd "$root" && find . -xdev \( -path ./proc -o -path ./sys -o -path ./dev -o -path ./tmp \
              -o -path ./var/cache/apt -o -path ./var/log \) -prune -o -iname '*korvessan*' -print)
[ "$leftovers" = "./root/.config/korvessan-dice" ] ||
  { echo "$leftovers"; echo "install_check: files left behind" >&2; exit 1; }
step "removed; left behind: only ~/.config/korvessan-dice (the user's settings)"
step "passed"
