#!/usr/bin/env bash
# Checks the packages in build/packages/ (tools/build_packages.sh): lintian
# with no error and no warning, the desktop entry and the AppStream file
# validated, each package's file list, and the packaged korvessan-roll run
# from the unpacked tree.
set -euo pipefail
cd "$(dirname "$0")/.."
packages=build/packages
fail() { echo "check_packages: $*" >&2; exit 1; }

lintian --fail-on error,warning \
  "$packages"/korvessan-dice_*.changes || fail "lintian reports errors or warnings"

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
for package in korvessan-dice korvessan-roll korvessan-table; do
  dpkg-deb -c "$packages/${package}_"*_amd64.deb | awk '{print $6}' | sed 's|^\./|/|' |
    grep -v '/$' | sort >"$work/$package.files"
  dpkg-deb -x "$packages/${package}_"*_amd64.deb "$work/root"
done

expect_files() {
  local package=$1
  shift
  local file
  for file in "$@"; do
    grep -qx "$file" "$work/$package.files" || fail "$package lacks $file"
  done
}
expect_files korvessan-dice /usr/games/korvessan-dice \
  /usr/share/applications/korvessan-dice.desktop \
  /usr/share/metainfo/org.korvessan.dice.metainfo.xml \
  /usr/share/man/man6/korvessan-dice.6.gz /usr/share/doc/korvessan-dice/copyright \
  /usr/share/icons/hicolor/{16x16,22x22,24x24,32x32,48x48,64x64,128x128,256x256}/apps/korvessan-dice.png
expect_files korvessan-roll /usr/games/korvessan-roll \
  /usr/share/man/man6/korvessan-roll.6.gz \
  /usr/share/bash-completion/completions/korvessan-roll /usr/share/doc/korvessan-roll/copyright
if grep -q korvessan-roll "$work/korvessan-dice.files" ||
   grep -q 'games/korvessan-dice' "$work/korvessan-roll.files"; then
  fail "a program is in the other's package"
fi
if dpkg-deb -f "$packages"/korvessan-roll_*_amd64.deb Depends | grep -qi qt; then
  fail "korvessan-roll depends on Qt"
fi
expect_files korvessan-table /usr/sbin/korvessan-table \
  /usr/share/man/man8/korvessan-table.8.gz /usr/share/doc/korvessan-table/copyright
grep -q 'lib/systemd/system/korvessan-table.service$' "$work/korvessan-table.files" ||
  fail "korvessan-table lacks its systemd unit"
for package in korvessan-dice korvessan-roll; do
  if dpkg-deb -f "$packages/${package}_"*_amd64.deb Depends Recommends Suggests |
     grep -q korvessan-table; then
    fail "$package names korvessan-table"
  fi
done
if dpkg-deb -f "$packages"/korvessan-table_*_amd64.deb Depends | grep -qi qt; then
  fail "korvessan-table depends on Qt"
fi

desktop-file-validate "$work/root/usr/share/applications/korvessan-dice.desktop" ||
  fail "desktop-file-validate"
appstreamcli validate --no-net --pedantic \
  "$work/root/usr/share/metainfo/org.korvessan.dice.metainfo.xml" || fail "appstreamcli"

# The packaged roller, from the unpacked tree, with its settings in a home
# of its own.
output=$(HOME="$work/home" XDG_CONFIG_HOME= "$work/root/usr/games/korvessan-roll" 5 4)
[[ $output =~ ^([0-9]{2,}\ ){5}$'\n'"#D:5 TN:4 H#:"[0-9]+" S:"[0-9]+$ ]] ||
  fail "the packaged korvessan-roll printed: $output"
odds=$("$work/root/usr/games/korvessan-roll" --odds 2 4 | head -n1)
[ "$odds" = $'0\t0.250000000000000\t1.00000000000000' ] || fail "odds printed: $odds"
echo "check_packages: lintian, desktop-file-validate and appstreamcli clean; file lists as"
echo "expected; the packaged korvessan-roll rolled: $(printf '%s' "$output" | tail -n1)"
