#!/usr/bin/env bash
# korvessan-roll on Linux and korvessan-roll.exe under Wine must read the
# same settings from every file of the profile reader's shared cases.
# Usage: roll_settings_parity.sh LINUX_ROLL WINDOWS_ROLL WRITE_PROFILE_CASES
set -euo pipefail
linux_roll=$1 windows_roll=$2 writer=$3
here=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
"$writer" "$work"

# The settings as the tool reports them with its odds.
settings_of() { grep -o '"allow_success":[a-z]*,"over":-\?[0-9]*' | head -n1; }

compared=0 differ=0
while IFS=$'\t' read -r name _section _key; do
  file="$work/$name.ini"
  linux=$("$linux_roll" --settings "$file" --odds --json 0 4 | settings_of)
  # Wine sees the Linux root as drive Z:; the tool gets an absolute path.
  windows=$("$here/../../tools/wine_run.sh" "$windows_roll" --settings "Z:${file//\//\\}" \
            --odds --json 0 4 | tr -d '\r' | settings_of)
  if [ "$linux" != "$windows" ] || [ -z "$linux" ]; then
    echo "DIFFER $name: linux '$linux' windows '$windows'"
    differ=$((differ + 1))
  fi
  compared=$((compared + 1))
done <"$work/cases.txt"
echo "$compared settings files compared, $differ differ"
[ "$differ" -eq 0 ]
