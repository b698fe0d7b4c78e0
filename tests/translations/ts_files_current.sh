#!/usr/bin/env bash
# The .ts files hold exactly what lupdate makes of the code now: no text of
# the windows left out (it would show in English in every language) and
# none kept that the code no longer has.
#   ts_files_current.sh LUPDATE SOURCE_LIST TS_FILE...
set -euo pipefail
lupdate=$1
sources=$2
shift 2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
copies=()
for ts in "$@"; do
  cp "$ts" "$work/"
  copies+=("$work/$(basename "$ts")")
done
"$lupdate" -silent -locations none -no-obsolete -I "$(dirname "$0")/../.." "@$sources" \
  -ts "${copies[@]}" >"$work/lupdate.log" 2>&1 || { cat "$work/lupdate.log"; exit 1; }
status=0
for ts in "$@"; do
  if ! diff -u "$ts" "$work/$(basename "$ts")"; then
    status=1
  fi
done
if [ $status -ne 0 ]; then
  echo "the .ts files are not what lupdate makes of the code: run" \
       "'cmake --build <build folder> --target update_translations' and translate what is new" >&2
fi
exit $status
