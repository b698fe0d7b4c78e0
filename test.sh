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
  finish_clang_tidy
  pause_clang_tidy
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
  # Every cleanup runs, and the times print, whatever fails on the way (with
  # -e, the "(exit $status)" below would end the shell before they print).
  set +e
  for cleanup in "${cleanups[@]}"; do eval "$cleanup"; done
  (exit $status)
  print_stage_times
}
trap on_exit EXIT

# clang-tidy's pass (tools/clang_tidy.sh) reads only the release build's
# compile database and the sources, and a cold one takes both cores for
# minutes. So it runs in the background, started after the release build,
# while the stages that mostly wait run (the tests, Wine, the installer:
# waiting_stage), in the idle scheduling class so that they come first; the
# other stages stop it until they end (even an idle task slows a build that
# shares its core). Its verdict stops the run at the first stage after it
# ends; the last stage lets it finish.
tidy_pid=""
tidy_log=""
tidy_started=0
start_clang_tidy() {
  tidy_log=$(mktemp)
  tidy_started=$SECONDS
  # A process group of its own (job control on for this one job), to stop
  # and go on as one. Not a session of its own: the kernel shares the cores
  # fairly between sessions, whatever their tasks' class.
  set -m
  chrt --idle 0 tools/clang_tidy.sh build/release >"$tidy_log" 2>&1 &
  tidy_pid=$!
  set +m
  cleanups+=('if [ -n "$tidy_pid" ]; then kill -TERM -- "-$tidy_pid" 2>/dev/null; kill -CONT -- "-$tidy_pid" 2>/dev/null || true; fi')
}
# Stops the background pass until a waiting stage (or the end) lets it go on.
pause_clang_tidy() {
  if [ -n "$tidy_pid" ]; then kill -STOP -- "-$tidy_pid" 2>/dev/null || true; fi
}
resume_clang_tidy() {
  if [ -n "$tidy_pid" ]; then kill -CONT -- "-$tidy_pid" 2>/dev/null || true; fi
}
# The background pass's output and verdict once it has ended (with "wait":
# once it ends); a failure stops the run.
finish_clang_tidy() {
  local status=0
  [ -n "$tidy_pid" ] || return 0
  if [ "${1:-}" != wait ] && kill -0 "$tidy_pid" 2>/dev/null; then
    return 0
  fi
  resume_clang_tidy
  wait "$tidy_pid" || status=$?
  tidy_pid=""
  cat "$tidy_log"
  rm -f "$tidy_log"
  if [ "$status" -ne 0 ]; then
    end_stage
    stage_name="clang-tidy (in the background since the release build)"
    stage_start=$tidy_started
    exit 1
  fi
}
# A stage that leaves the cores idle much of its time: the background
# clang-tidy goes on meanwhile.
waiting_stage() {
  stage "$1"
  resume_clang_tidy
}

stage "packages"
install_missing_packages "${KORVESSAN_PACKAGES[@]}" "${KORVESSAN_TEST_PACKAGES[@]}" \
  "${KORVESSAN_PACKAGE_TOOLS[@]}"

export QT_QPA_PLATFORM=offscreen
# ccache hits whatever folder the clone is in (CI and fresh clones differ).
# Its depend mode takes the headers from the compiler's dependency output
# instead of running the preprocessor once more before each compile that
# misses, which cost a cold build a twentieth of its time.
export CCACHE_BASEDIR="$PWD" CCACHE_NOHASHDIR=1 CCACHE_DEPEND=1
export XDG_RUNTIME_DIR="${XDG_RUNTIME_DIR:-$(mktemp -d)}"
chmod 700 "$XDG_RUNTIME_DIR"

stage "release build"
build_release

start_clang_tidy

waiting_stage "release tests"
ctest --preset release -j "$(nproc)"

stage "sanitizer build"
configure_preset sanitize
cmake --build --preset sanitize -j "$(nproc)"

waiting_stage "sanitizer tests"
ASAN_OPTIONS=detect_leaks=1 \
UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
LSAN_OPTIONS="suppressions=$PWD/tools/lsan.supp" \
  ctest --preset sanitize -j "$(nproc)"

stage "fuzzing"
fuzz_seconds=${KORVESSAN_FUZZ_SECONDS:-10}
mapfile -t fuzz_targets <fuzz/targets.txt
# A fuzz target runs on one core for its whole time: as many run at once as
# there are cores, each for the full time.
fuzz_work=()
fuzz_pids=()
fuzz_one() {
  local status=0
  # New inputs go to the scratch folder; the committed seeds stay as they are.
  build/sanitize/fuzz/${1}_fuzz -max_total_time="$fuzz_seconds" -timeout=10 \
    -rss_limit_mb=2048 -artifact_prefix="$2/" "$2" "fuzz/corpus/$1" >"$2/log" 2>&1 || status=$?
  echo "$status" >"$2/status"
}
fuzz_running() {
  local pid count=0
  for pid in "${fuzz_pids[@]}"; do
    if kill -0 "$pid" 2>/dev/null; then count=$((count + 1)); fi
  done
  echo "$count"
}
for target in "${fuzz_targets[@]}"; do
  while [ "$(fuzz_running)" -ge "$(nproc)" ]; do wait -n "${fuzz_pids[@]}" || true; done
  work=$(mktemp -d)
  fuzz_work+=("$work")
  fuzz_one "$target" "$work" &
  fuzz_pids+=($!)
done
wait "${fuzz_pids[@]}"
for i in "${!fuzz_targets[@]}"; do
  target=${fuzz_targets[$i]} work=${fuzz_work[$i]}
  if [ "$(cat "$work/status")" != 0 ]; then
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

  # SQLite for the roll log and libsodium for the table: half a minute the
  # first time, then from their caches. Made side by side: SQLite's one
  # source takes one core, libsodium's configure script mostly one too.
  # What they need is installed first, by one apt at a time.
  stage "sqlite and libsodium for windows"
  install_missing_packages "${KORVESSAN_WINDOWS_SQLITE_PACKAGES[@]}" \
    "${KORVESSAN_WINDOWS_SODIUM_PACKAGES[@]}"
  sqlite_out=$(mktemp)
  tools/build_sqlite_windows.sh >"$sqlite_out" &
  sqlite_pid=$!
  KORVESSAN_WINDOWS_SODIUM=$(tools/build_sodium_windows.sh)
  wait "$sqlite_pid"
  KORVESSAN_WINDOWS_SQLITE=$(tail -n1 "$sqlite_out")
  rm -f "$sqlite_out"
  export KORVESSAN_WINDOWS_SQLITE KORVESSAN_WINDOWS_SODIUM

  stage "windows build"
  configure_preset windows
  cmake --build --preset windows -j "$(nproc)"

  waiting_stage "windows tests under Wine"
  WINEPREFIX=$(mktemp -d)
  export WINEPREFIX
  # The prefix and its wineserver go away however the stage ends.
  cleanups+=('/usr/lib/wine/wineserver -k 2>/dev/null || true; rm -rf "$WINEPREFIX"')
  tools/wine_run.sh wineboot --init >/dev/null 2>&1 || true
  ctest --preset windows -j "$(nproc)"
  # The tests' Wine session ends before the next program starts one: a
  # program that starts while the server is shutting down is refused
  # ("recvmsg: Connection reset by peer").
  /usr/lib/wine/wineserver -w 2>/dev/null || true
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
    waiting_stage "windows installer"
    tools/package_windows.sh build/windows
    tests/windows/installer_wine_test.sh build/packages/korvessan-dice-*-setup.exe \
      build/windows/tests/control_place.exe
  fi
fi

stage "clang-tidy (what the stages left of it)"
finish_clang_tidy wait

end_stage
echo "All stages passed."
