#!/usr/bin/env bash
# Builds the Debian packages korvessan-dice and korvessan-roll the Debian
# way (dpkg-buildpackage, debhelper, Debian's default build flags, the
# tests that need no X server) from the files git tracks, in a scratch
# copy, and puts them in build/packages/.
#   tools/build_packages.sh        then: apt install ./build/packages/*.deb
set -euo pipefail
cd "$(dirname "$0")/.."
source tools/common.sh
install_missing_packages "${KORVESSAN_PACKAGES[@]}" "${KORVESSAN_PACKAGE_TOOLS[@]}"

version=$(dpkg-parsechangelog -S Version)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
src="$work/korvessan-dice-$version"
mkdir -p "$src"
# The working tree as git sees it: tracked files and new ones not ignored.
git ls-files -z --cached --others --exclude-standard | xargs -0 tar -cf - | tar -xf - -C "$src"

if ! (cd "$src" && DEB_BUILD_OPTIONS="parallel=$(nproc) ${DEB_BUILD_OPTIONS:-}" \
        dpkg-buildpackage -us -uc -b >"$work/build.log" 2>&1); then
  tail -n 60 "$work/build.log"
  echo "build_packages: dpkg-buildpackage failed" >&2
  exit 1
fi
rm -rf build/packages
mkdir -p build/packages
mv "$work"/*.deb "$work"/*.changes "$work"/*.buildinfo build/packages/
cp "$work/build.log" build/packages/build.log
echo "build_packages: $(cd build/packages && ls ./*.deb | tr '\n' ' ')"
