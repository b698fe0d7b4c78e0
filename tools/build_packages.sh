#!/usr/bin/env bash
# Builds the Debian packages korvessan-dice, korvessan-roll and
# korvessan-table the Debian
# way (dpkg-buildpackage, debhelper, Debian's default build flags, the
# tests that need no X server) from a scratch copy of the source tree, and
# puts them in build/packages/. Works from a release tarball as from a
# checkout: git is not needed.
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
# The source tree as it stands, less what builds, packaging runs and editors
# leave behind (the same as .gitignore names, and debhelper's own files).
tar --exclude=./build --exclude=./.git --exclude=./.cache --exclude='*.swp' \
    --exclude=./compile_commands.json --exclude=./obj-x86_64-linux-gnu \
    --exclude=./debian/.debhelper --exclude=./debian/tmp --exclude=./debian/files \
    --exclude=./debian/korvessan-dice --exclude=./debian/korvessan-roll \
    --exclude=./debian/korvessan-table \
    --exclude='./debian/*.substvars' --exclude='./debian/*.debhelper.log' \
    -cf - . | tar -xf - -C "$src"
# In a checkout, say which files git does not know: they are packaged too.
if command -v git >/dev/null 2>&1 && [ -d .git ]; then
  untracked=$(git ls-files --others --exclude-standard)
  if [ -n "$untracked" ]; then
    echo "build_packages: these files are not tracked by git; they are packaged as they stand:"
    printf '%s\n' "$untracked" | sed 's/^/  /'
  fi
fi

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
