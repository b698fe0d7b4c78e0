#!/usr/bin/env bash
# The generated bash completion script, sourced into bash: options complete
# from their first letters, and only the options that take a FILE complete
# file names.
#   completion_test.sh COMPLETION-SCRIPT
set -euo pipefail
source "$1"

complete_words() {
  COMP_WORDS=(korvessan-roll "$@")
  COMP_CWORD=$#
  COMPREPLY=()
  _korvessan_roll
  echo "${COMPREPLY[*]:-}"
}
expect() {
  local got
  got=$(complete_words "${@:2}")
  [ "$got" = "$1" ] || { echo "FAILED: completing '${*:2}' gave '$got', not '$1'"; exit 1; }
}

expect "--over" --ov
expect "--allow-success" --all
expect "--no-synopsis --no-allow-success" --no-
expect "" --over ""
cd "$(mktemp -d)"
touch velk.ini
expect "velk.ini" --settings v
echo "completion: options and files complete as declared"
