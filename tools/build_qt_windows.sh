#!/usr/bin/env bash
# Builds a static Qt for 64-bit Windows from Debian's own Qt source packages,
# with Debian's mingw-w64, so that the window program can be cross-built and
# run under Wine. Only what the program needs from qtbase: Core, Gui,
# Widgets, Test, the Windows platform plugin and the offscreen one for
# tests.
#
# The result goes to a cache folder outside the tree, named after the Qt
# version and a hash of the configuration, and is reused: a second run
# prints the folder and returns at once. The folder is the last line on
# standard output; everything else goes to standard error.
#
# Before building, it looks for a prebuilt archive of exactly this
# configuration in the folder KORVESSAN_PREBUILT_DIR names: a file named
# after the cache folder with ".tar.xz" added, as --archive writes it. A
# matching archive is unpacked and checked instead of building (seconds
# instead of 40 minutes); a missing or unusable one is said in one line,
# and the Qt is built as usual.
#
#   tools/build_qt_windows.sh              build (or find, or unpack) it
#   tools/build_qt_windows.sh --path       only print where it is or would be
#   tools/build_qt_windows.sh --archive [FOLDER]
#                                          write the built Qt as an archive
#                                          into FOLDER (default: the current
#                                          one), for KORVESSAN_PREBUILT_DIR
#
# Cost on a 2-core machine: about 40 minutes of both cores the first time
# (ccache makes a rebuild after a cache loss much shorter); 130 MB installed.
set -euo pipefail
cd "$(dirname "$0")/.."
source tools/common.sh

say() { echo "build_qt_windows: $*" >&2; }

prefix=$(qt_windows_prefix)
name=$(basename "$prefix")
if [ "${1:-}" = "--path" ]; then
  echo "$prefix"
  exit 0
fi
if [ "${1:-}" = "--archive" ]; then
  [ -f "$prefix/.complete" ] || { say "no complete Qt for Windows in $prefix to archive"; exit 1; }
  out_dir=$(realpath "${2:-.}")
  say "archiving $prefix into $out_dir/$name.tar.xz"
  write_reproducible_archive "$(dirname "$prefix")" "$name" "$out_dir/$name.tar.xz"
  say "wrote $out_dir/$name.tar.xz ($(du -h "$out_dir/$name.tar.xz" | cut -f1))"
  exit 0
fi
if [ -f "$prefix/.complete" ]; then
  say "Qt $KORVESSAN_QT_VERSION for Windows is ready in $prefix"
  echo "$prefix"
  exit 0
fi

# A prebuilt archive of this very configuration: unpacked beside the final
# folder, checked, and only then moved into place, so that a bad archive
# never leaves a half-filled cache folder behind.
if [ -n "${KORVESSAN_PREBUILT_DIR:-}" ]; then
  archive="$KORVESSAN_PREBUILT_DIR/$name.tar.xz"
  if [ ! -f "$archive" ]; then
    say "no prebuilt archive $archive for this configuration: building instead"
  else
    install_missing_packages xz-utils >&2
    if unpack_prebuilt "$archive" "$prefix" .complete lib/cmake/Qt6/Qt6Config.cmake \
         lib/libQt6Core.a lib/libQt6Widgets.a; then
      say "Qt $KORVESSAN_QT_VERSION for Windows unpacked from $archive into $prefix"
      echo "$prefix"
      exit 0
    fi
    say "the prebuilt archive $archive does not hold this configuration's Qt: building instead"
  fi
fi

install_missing_packages "${KORVESSAN_WINDOWS_QT_PACKAGES[@]}" >&2

host_version=$(dpkg-query -W -f='${Version}' qt6-base-dev)
case $host_version in
  "$KORVESSAN_QT_VERSION"+*) ;;
  *)
    say "the host Qt is $host_version, but this build needs $KORVESSAN_QT_VERSION:"
    say "the Qt for Windows must match the host Qt, whose tools (moc, rcc, uic) it uses."
    exit 1
    ;;
esac

say "building Qt $KORVESSAN_QT_VERSION for Windows into $prefix"
say "this is the one long step of the project: about 40 minutes on 2 cores."
started=$SECONDS
work=$(mktemp -d "${TMPDIR:-/tmp}/korvessan-qt.XXXXXX")
trap 'rm -rf "$work"' EXIT
# qtbase is kept once installed (.qtbase-complete), so a run that stops
# after it resumes there.
if [ ! -f "$prefix/.qtbase-complete" ]; then
  rm -rf "$prefix"
fi
mkdir -p "$prefix"

# --- Sources: Debian's own source packages (tools/common.sh).
say "reading Debian's source package lists"
debian_sources_open "$work" || exit 1
fetch_source() { fetch_debian_source "$work" "$1"; }

# --- The toolchain Qt is built with: the project's own, kept beside the
# installed Qt, since Qt's qt.toolchain.cmake loads it again whenever a
# module is built on top.
cp cmake/mingw-w64-x86_64.cmake "$prefix/mingw-w64-toolchain.cmake"

launcher=()
if command -v ccache >/dev/null; then
  launcher=(-DCMAKE_C_COMPILER_LAUNCHER=ccache -DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
fi

if [ ! -f "$prefix/.qtbase-complete" ]; then
  say "fetching the source package qt6-base ($host_version)"
  fetch_source "qt6-base=$host_version" || exit 1
  base_src=$(find "$work/src" -maxdepth 1 -type d -name 'qt6-base-*' | head -n1)
  say "configuring qtbase"
  cmake -G Ninja -S "$base_src" -B "$work/build-base" \
    -DCMAKE_TOOLCHAIN_FILE="$prefix/mingw-w64-toolchain.cmake" \
    -DCMAKE_INSTALL_PREFIX="$prefix" "${launcher[@]}" \
    -DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake \
    "${KORVESSAN_QT_CONFIGURATION[@]}" >"$work/configure-base.log" 2>&1 ||
    { tail -n 40 "$work/configure-base.log" >&2; say "configuring qtbase failed"; exit 1; }

  say "building qtbase (about 35 minutes; a line every 100 of its steps)"
  # Ninja's "[n/m]" lines become a short progress report; the whole log stays
  # in the work folder for the error report.
  progress='/^\[[0-9]+\/[0-9]+\]/ { split(substr($1, 2, length($1) - 2), n, "/"); if (n[1] % 100 == 0)
    printf "build_qt_windows:   qtbase step %s of %s\n", n[1], n[2] > "/dev/stderr" }'
  if ! cmake --build "$work/build-base" --parallel "$(nproc)" 2>&1 |
       tee "$work/build-base.log" | awk "$progress"; then
    grep -A20 -m3 'error' "$work/build-base.log" >&2 || tail -n 40 "$work/build-base.log" >&2
    say "building qtbase failed"
    exit 1
  fi
  cmake --install "$work/build-base" >"$work/install-base.log" 2>&1
  say "qtbase done after $((SECONDS - started)) s"

  touch "$prefix/.qtbase-complete"
fi

touch "$prefix/.complete"
say "Qt $KORVESSAN_QT_VERSION for Windows built in $(( (SECONDS - started) / 60 )) min $(( (SECONDS - started) % 60 )) s: $(du -sh "$prefix" | cut -f1) in $prefix"
echo "$prefix"
