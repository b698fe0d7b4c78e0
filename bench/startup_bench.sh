#!/usr/bin/env bash
# korvessan-roll's start-up as a whole process, which is its whole cost to a
# chat bot that runs it per request: `korvessan-roll 10 4` beside Debian's
# rolldice rolling the same ten dice (`rolldice 10d6`), the goal, and a C++
# program that only prints one line, built and linked as korvessan-roll is,
# the floor. Timed together by hyperfine over many runs; prints the medians
# and korvessan-roll's ratio to each.
#   bench/startup_bench.sh [BUILD_DIR]        (default build/release)
set -euo pipefail
cd "$(dirname "$0")/.."
source tools/common.sh
install_missing_packages hyperfine rolldice >&2
build=${1:-build/release}
roll="$build/korvessan-roll"
line="$build/bench/one_line"
rolldice=/usr/games/rolldice
for program in "$roll" "$line" "$rolldice"; do
  [ -x "$program" ] || { echo "startup_bench: no $program; build $build first" >&2; exit 1; }
done

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# Its own folder, so that no settings file of a developer's is read.
cp "$roll" "$work/korvessan-roll"
hyperfine --shell=none --warmup 50 --runs 1000 --export-json "$work/times.json" \
  "$work/korvessan-roll 10 4" "$rolldice 10d6" "$line" >"$work/report" 2>&1 ||
  { cat "$work/report"; exit 1; }
medians=$(grep -o '"median": [0-9.e-]*' "$work/times.json" | awk '{print $2}')
read -r roll_median rolldice_median line_median <<<"$(echo $medians)"
awk -v r="$roll_median" -v d="$rolldice_median" -v l="$line_median" 'BEGIN {
  printf "korvessan-roll 10 4: %.2f ms\nrolldice 10d6: %.2f ms\none-line C++ program: %.2f ms\n",
         r * 1000, d * 1000, l * 1000
  printf "ratio to rolldice: %.2fx\nratio to the one-line program: %.2fx\n", r / d, r / l }'
