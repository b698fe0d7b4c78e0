#!/usr/bin/env bash
# korvessan-roll's start-up as a whole process, which is its whole cost to a
# chat bot that runs it per request: `korvessan-roll 10 4` beside a C++
# program that only prints one line, built and linked the same way, timed by
# hyperfine over many runs. Prints both means and their ratio.
#   bench/startup_bench.sh [BUILD_DIR]        (default build/release)
set -euo pipefail
cd "$(dirname "$0")/.."
source tools/common.sh
install_missing_packages hyperfine >&2
build=${1:-build/release}
roll="$build/korvessan-roll"
line="$build/bench/one_line"
for program in "$roll" "$line"; do
  [ -x "$program" ] || { echo "startup_bench: no $program; build $build first" >&2; exit 1; }
done

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# Its own folder, so that no settings file of a developer's is read.
cp "$roll" "$work/korvessan-roll"
hyperfine --shell=none --warmup 50 --runs 500 --export-json "$work/times.json" \
  "$work/korvessan-roll 10 4" "$line" >"$work/report" 2>&1 ||
  { cat "$work/report"; exit 1; }
means=$(grep -o '"mean": [0-9.e-]*' "$work/times.json" | awk '{print $2}')
read -r roll_mean line_mean <<<"$(echo $means)"
awk -v r="$roll_mean" -v l="$line_mean" 'BEGIN {
  printf "korvessan-roll 10 4: %.2f ms\none-line C++ program: %.2f ms\nratio: %.2fx\n",
         r * 1000, l * 1000, r / l }'
