#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test: the release build's
# tests (widgets offscreen, real windows on an Xvfb of their own), static
# analysis, the same tests under AddressSanitizer and
# UndefinedBehaviorSanitizer, and a short run of every fuzz target.
# Exits non-zero on any failure.
set -euo pipefail
cd "$(dirname "$0")"
source tools/common.sh

# Each stage's time, printed at the end (also when a stage fails), so that
# CI's margin shows in every run.
stage_start=$SECONDS
stage_name=""
stage_names=()
stage_times=()
end_stage() {
  if [ -n "$stage_name" ]; then
    stage_names+=("$stage_name")
    stage_times+=("$((SECONDS - stage_start))")
    echo "=== $stage_name took $((SECONDS - stage_start)) s"
  fi
  stage_name=""
}
stage() {
  end_stage
  echo "=== $1"
  stage_name=$1
  stage_start=$SECONDS
}
print_stage_times() {
  local status=$? i
  if [ -n "$stage_name" ]; then
    stage_names+=("$stage_name (stopped here)")
    stage_times+=("$((SECONDS - stage_start))")
  fi
  echo "=== stage times"
  for i in "${!stage_names[@]}"; do
    printf '%6d s  %s\n' "${stage_times[$i]}" "${stage_names[$i]}"
  done
  printf '%6d s  total\n' "$SECONDS"
  return $status
}
# Whatever a stage started is stopped by its cleanup, then the times print.
cleanups=()
on_exit() {
  local status=$? cleanup
  for cleanup in "${cleanups[@]}"; do eval "$cleanup"; done
  (exit $status)
  print_stage_times
}
trap on_exit EXIT

stage "packages"
install_missing_packages "${KORVESSAN_PACKAGES[@]}" "${KORVESSAN_TEST_PACKAGES[@]}" \
  "${KORVESSAN_PACKAGE_TOOLS[@]}"

export QT_QPA_PLATFORM=offscreen
# ccache hits whatever folder the clone is in (CI and fresh clones differ).
export CCACHE_BASEDIR="$PWD" CCACHE_NOHASHDIR=1
export XDG_RUNTIME_DIR="${XDG_RUNTIME_DIR:-$(mktemp -d)}"
chmod 700 "$XDG_RUNTIME_DIR"

stage "release build"
build_release

stage "release tests"
ctest --preset release -j "$(nproc)"

stage "clang-tidy"
tools/clang_tidy.sh build/release

stage "sanitizer build"
cmake --preset sanitize
cmake --build --preset sanitize -j "$(nproc)"

stage "sanitizer tests"
ASAN_OPTIONS=detect_leaks=1 \
UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
LSAN_OPTIONS="suppressions=$PWD/tools/lsan.supp" \
  ctest --preset sanitize -j "$(nproc)"

stage "fuzzing"
fuzz_seconds=${KORVESSAN_FUZZ_SECONDS:-10}
mapfile -t fuzz_targets <fuzz/targets.txt
for target in "${fuzz_targets[@]}"; do
  work=$(mktemp -d)
  # New inputs go to the scratch folder; the committed seeds stay as they are.
  if ! build/sanitize/fuzz/${target}_fuzz -max_total_time="$fuzz_seconds" -timeout=10 \
       -rss_limit_mb=2048 -artifact_prefix="$work/" "$work" "fuzz/corpus/$target" \
       >"$work/log" 2>&1; then
    tail -n 40 "$work/log"
    echo "fuzz target $target failed; the input is in $work" >&2
    exit 1
  fi
  echo "$target: $(grep -E '^Done' "$work/log")"
  rm -rf "$work"
done

stage "debian packages"
# The tests ran above in two builds already; the package build checks the
# packaging and Debian's flags, so it skips them (debian/rules still runs
# them in any build without nocheck, as Debian's builders do).
DEB_BUILD_OPTIONS="nocheck ${DEB_BUILD_OPTIONS:-}" tools/build_packages.sh
tools/check_packages.sh

# The Windows code paths, cross-built with mingw-w64 and run under Wine.
# KORVESSAN_SKIP_WINDOWS=1 skips this locally; CI never skips it.
if [ "${KORVESSAN_SKIP_WINDOWS:-0}" = 1 ] && [ -z "${CI:-}" ]; then
  stage "windows (skipped: KORVESSAN_SKIP_WINDOWS=1)"
else
  # The window program needs a static Qt for Windows, built once into a
  # cache folder. CI builds it when it is missing; a developer's first run
  # stays short and says how to get it.
  # A prebuilt archive (KORVESSAN_PREBUILT_DIR, which .ci/run sets where
  # the project's CI keeps one) is unpacked in seconds; without one, CI
  # builds the Qt.
  qt_prefix=$(qt_windows_prefix)
  qt_archive="${KORVESSAN_PREBUILT_DIR:-/nonexistent}/$(basename "$qt_prefix").tar.xz"
  if [ ! -f "$qt_prefix/.complete" ] && { [ -n "${CI:-}" ] || [ -f "$qt_archive" ]; }; then
    stage "qt for windows (once; then kept in $qt_prefix)"
    tools/build_qt_windows.sh >/dev/null
  fi
  if [ -f "$qt_prefix/.complete" ]; then
    export KORVESSAN_WINDOWS_QT=$qt_prefix
  else
    unset KORVESSAN_WINDOWS_QT
    echo "The window program for Windows is skipped: no Qt for Windows in $qt_prefix." \
         "tools/build_qt_windows.sh builds it once (about 40 minutes on 2 cores)."
  fi

  # SQLite for the roll log: a minute the first time, then from its cache.
  stage "sqlite for windows"
  KORVESSAN_WINDOWS_SQLITE=$(tools/build_sqlite_windows.sh)
  export KORVESSAN_WINDOWS_SQLITE

  stage "libsodium for windows"
  KORVESSAN_WINDOWS_SODIUM=$(tools/build_sodium_windows.sh)
  export KORVESSAN_WINDOWS_SODIUM

  stage "windows build"
  cmake --preset windows
  cmake --build --preset windows -j "$(nproc)"

  stage "windows tests under Wine"
  WINEPREFIX=$(mktemp -d)
  export WINEPREFIX
  # The prefix and its wineserver go away however the stage ends.
  cleanups+=('/usr/lib/wine/wineserver -k 2>/dev/null || true; rm -rf "$WINEPREFIX"')
  tools/wine_run.sh wineboot --init >/dev/null 2>&1 || true
  ctest --preset windows -j "$(nproc)"
  tests/windows/roll_settings_parity.sh build/release/korvessan-roll \
    build/windows/korvessan-roll.exe build/release/tests/windows/write_profile_cases
  tests/windows/roll_table_wine.sh build/release/korvessan-table build/windows/korvessan-roll.exe
  if [ -n "${KORVESSAN_WINDOWS_QT:-}" ]; then
    # The window program at the Linux table, with a window of its own.
    E2E_SCREENSHOT="$PWD/build/windows/wine-table-screenshot.png" \
      tests/windows/dice_table_wine.sh build/release/korvessan-table build/windows/korvessan-dice.exe \
      build/windows/korvessan-roll.exe build/windows/tests/control_place.exe
  fi

  if [ -n "${KORVESSAN_WINDOWS_QT:-}" ]; then
    stage "windows installer"
    tools/package_windows.sh build/windows
    tests/windows/installer_wine_test.sh build/packages/korvessan-dice-*-setup.exe \
      build/windows/tests/control_place.exe
  fi
fi

end_stage
echo "All stages passed."
