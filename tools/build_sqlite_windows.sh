#!/usr/bin/env bash
# Builds a static SQLite for 64-bit Windows from Debian's own sqlite3 source
# package (the version of the host's libsqlite3-dev), with Debian's
# mingw-w64, for the roll log of the Windows programs. About a minute: the
# amalgamation is made with the sources' own Tcl script, then compiled.
#
# Like the Qt for Windows, the result goes to a cache folder outside the
# tree named after the version and a hash of the flags, and is reused; a
# prebuilt archive of exactly that folder in KORVESSAN_PREBUILT_DIR is
# unpacked instead of building. The folder is the last line on standard
# output; everything else goes to standard error.
#
#   tools/build_sqlite_windows.sh              build (or find, or unpack) it
#   tools/build_sqlite_windows.sh --path       only print where it is or would be
#   tools/build_sqlite_windows.sh --archive [FOLDER]
set -euo pipefail
cd "$(dirname "$0")/.."
source tools/common.sh

say() { echo "build_sqlite_windows: $*" >&2; }

install_missing_packages "${KORVESSAN_WINDOWS_SQLITE_PACKAGES[@]}" >&2
prefix=$(sqlite_windows_prefix)
windows_library_cached "SQLite for Windows" "$prefix" "include/sqlite3.h lib/libsqlite3.a" "$@" && exit 0

version=$(dpkg-query -W -f='${Version}' libsqlite3-dev)
say "building SQLite $version for Windows into $prefix"
started=$SECONDS
work=$(mktemp -d "${TMPDIR:-/tmp}/korvessan-sqlite.XXXXXX")
trap 'rm -rf "$work"' EXIT
debian_sources_open "$work" || exit 1
fetch_debian_source "$work" "sqlite3=$version" || exit 1
src=$(find "$work/src" -maxdepth 1 -type d -name 'sqlite3-*' | head -n1)

# The amalgamation (one sqlite3.c) is made on this machine, by the sources'
# own configure and Tcl script; only its compilation is for Windows.
(cd "$src" && ./configure --disable-tcl >"$work/configure.log" 2>&1 &&
   make sqlite3.c >"$work/make.log" 2>&1) ||
  { tail -n 30 "$work/configure.log" "$work/make.log" >&2; say "making sqlite3.c failed"; exit 1; }

rm -rf "$prefix"
mkdir -p "$prefix/include" "$prefix/lib"
x86_64-w64-mingw32-gcc-posix "${KORVESSAN_SQLITE_FLAGS[@]}" -c "$src/sqlite3.c" \
  -o "$work/sqlite3.o" 2>"$work/compile.log" ||
  { tail -n 30 "$work/compile.log" >&2; say "compiling sqlite3.c failed"; exit 1; }
x86_64-w64-mingw32-ar rcs "$prefix/lib/libsqlite3.a" "$work/sqlite3.o"
cp "$src/sqlite3.h" "$src/sqlite3ext.h" "$prefix/include/"
touch "$prefix/.complete"
say "SQLite for Windows built in $((SECONDS - started)) s in $prefix"
echo "$prefix"
