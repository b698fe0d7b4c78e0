#!/usr/bin/env bash
# Builds a static libsodium for 64-bit Windows from Debian's own libsodium
# source package (the version of the host's libsodium-dev), with Debian's
# mingw-w64, for the shared table's hashes and random bytes in the Windows
# programs. A few minutes, once.
#
# Like SQLite's, the result goes to a cache folder of its own outside the
# tree, named after the version and a hash of the flags, and is reused; a
# prebuilt archive of exactly that folder in KORVESSAN_PREBUILT_DIR is
# unpacked instead of building. The folder is the last line on standard
# output; everything else goes to standard error.
#
#   tools/build_sodium_windows.sh              build (or find, or unpack) it
#   tools/build_sodium_windows.sh --path       only print where it is or would be
#   tools/build_sodium_windows.sh --archive [FOLDER]
set -euo pipefail
cd "$(dirname "$0")/.."
source tools/common.sh

say() { echo "build_sodium_windows: $*" >&2; }

install_missing_packages "${KORVESSAN_WINDOWS_SODIUM_PACKAGES[@]}" >&2
prefix=$(sodium_windows_prefix)
windows_library_cached "libsodium for Windows" "$prefix" "include/sodium.h lib/libsodium.a" "$@" && exit 0

version=$(dpkg-query -W -f='${Version}' libsodium-dev)
say "building libsodium $version for Windows into $prefix"
started=$SECONDS
work=$(mktemp -d "${TMPDIR:-/tmp}/korvessan-sodium.XXXXXX")
trap 'rm -rf "$work"' EXIT
debian_sources_open "$work" || exit 1
fetch_debian_source "$work" "libsodium=$version" || exit 1
src=$(find "$work/src" -maxdepth 1 -type d -name 'libsodium-*' | head -n1)

rm -rf "$prefix"
# Debian's source comes without a generated configure (its build runs
# autoreconf, as this does).
if [ ! -x "$src/configure" ]; then
  (cd "$src" && autoreconf -fi >"$work/autoreconf.log" 2>&1) ||
    { tail -n 30 "$work/autoreconf.log" >&2; say "autoreconf failed"; exit 1; }
fi
# The sources' own configure, as a cross build; only the static library.
(cd "$src" && CC=x86_64-w64-mingw32-gcc-posix CFLAGS="${KORVESSAN_SODIUM_FLAGS[*]}" \
   ./configure --host=x86_64-w64-mingw32 --prefix="$prefix" --disable-shared --enable-static \
     --disable-dependency-tracking >"$work/configure.log" 2>&1 &&
   make -j "$(nproc)" >"$work/make.log" 2>&1 && make install >"$work/install.log" 2>&1) ||
  { tail -n 30 "$work/configure.log" "$work/make.log" >&2; rm -rf "$prefix"
    say "building libsodium failed"; exit 1; }
# What CMake needs is the header folder and the archive.
rm -rf "$prefix/lib/pkgconfig" "$prefix/lib/libsodium.la"
touch "$prefix/.complete"
say "libsodium for Windows built in $((SECONDS - started)) s in $prefix"
echo "$prefix"
