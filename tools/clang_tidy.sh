#!/usr/bin/env bash
# Runs clang-tidy (checks in .clang-tidy) over the libraries without Qt and
# fails on any warning.
#
# A file found clean is remembered in a cache folder by a key made of
# everything its result depends on: clang-tidy's version, .clang-tidy, the
# file's compile command and every file the compiler read for it (the
# build's own record of them, system headers included). Only
# files whose key is new are checked again, so a run after a small change,
# or a fresh clone of an unchanged tree, costs seconds instead of minutes.
# Usage: tools/clang_tidy.sh BUILD_DIR   (a build with compile_commands.json)
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD
build=$(cd "${1:-build/release}" && pwd)
cache=${KORVESSAN_CLANG_TIDY_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/korvessan/clang-tidy}
mkdir -p "$cache"

# The Windows halves, and the halves for a build without the table, are not
# in this build's compile database.
mapfile -t sources < <(ls base/*.cpp engine/*.cpp startup/*.cpp launcher/*.cpp storage/*.cpp history/*.cpp roll_cli/*.cpp \
                          table_core/*.cpp table_client/*.cpp table/*.cpp table_postgres/*.cpp table_redis/*.cpp app/roll_main.cpp app/table_main.cpp |
                          grep -v -e '_windows\.cpp$' -e '_none\.cpp$')

common=$( { clang-tidy --version; cat .clang-tidy; } | sha256sum | cut -d' ' -f1)

# The compile database without the precompiled headers: clang-tidy reads
# each source with what it includes itself (and cannot read GCC's
# precompiled headers).
database=$(mktemp -d)
trap 'rm -rf "$database"' EXIT
sed -E -e 's/ -Winvalid-pch//g' -e 's/ -include [^ ]*cmake_pch\.hxx//g' \
       -e 's/ -Xclang -include-pch -Xclang [^ ]*cmake_pch\.hxx\.pch//g' \
       -e 's/ -Xclang -include -Xclang [^ ]*cmake_pch\.hxx//g' \
       "$build/compile_commands.json" >"$database/compile_commands.json"

# Each source's folder and command in it, as CMake writes the database (a
# field a line).
declare -A folder_of=() command_of=()
while IFS=$'\t' read -r file folder command; do
  folder_of[$file]=$folder
  command_of[$file]=$command
done < <(awk '
  function value(line) { sub(/^ *"[a-z]+": "/, "", line); sub(/",?$/, "", line); return line }
  /^ *"directory": / { folder = value($0) }
  /^ *"command": / { command = value($0) }
  /^ *"file": / { print value($0) "\t" folder "\t" command }' "$database/compile_commands.json")

# The files the compiler read for a source when the build compiled it, one
# a line as absolute paths (none if it was not compiled): from Ninja's log
# of them, or from the dependency file beside the object. The precompiled
# headers are left out (the headers in them are listed).
dependencies_of() {
  local source=$1 folder command object
  folder=${folder_of[$source]:-}
  command=${command_of[$source]:-}
  [ -n "$command" ] || return 0
  object=${command#* -o }
  object=$folder/${object%% *}
  {
    if [ -f "$build/.ninja_deps" ]; then
      # Paths in it are relative to the build's top folder.
      ninja -C "$build" -t deps "${object#"$build"/}" 2>/dev/null |
        awk -v top="$build" 'NR == 1 && !/\(VALID\)/ { exit } NR > 1 && NF { print ($1 ~ /^\// ? "" : top "/") $1 }'
    elif [ -f "$object.d" ]; then
      # Paths in it are relative to the compiler's folder.
      sed -e '1s/^[^:]*://' -e 's/\\$//' "$object.d" | tr ' ' '\n' | sed '/^$/d' |
        while read -r path; do
          case $path in
            /*) printf '%s\n' "$path" ;;
            *) printf '%s\n' "$folder/$path" ;;
          esac
        done
    fi
  } | grep -v -E '\.(gch|pch)$' || true
}

declare -A key_of=()
to_check=()
for source in "${sources[@]}"; do
  dependencies=$(dependencies_of "$root/$source")
  if [ -z "$dependencies" ]; then
    to_check+=("$source")
    continue
  fi
  # The command names the clone's folder: a fresh clone elsewhere is the same.
  key=$( { echo "$common"; echo "$source"; echo "${command_of[$root/$source]}" | sed "s|$root|@ROOT@|g";
           printf '%s\n' "$dependencies" | xargs -d '\n' sha256sum 2>&1 | cut -d' ' -f1; } |
         sha256sum | cut -d' ' -f1)
  key_of[$source]=$key
  if [ ! -f "$cache/$key" ]; then
    to_check+=("$source")
  fi
done

if [ ${#to_check[@]} -eq 0 ]; then
  echo "clang-tidy: ${#sources[@]} files clean (all remembered from earlier runs)"
  exit 0
fi

log="$build/clang-tidy.log"
: >"$log"
failed=()
# One file a process, so that each file's verdict is its own.
check_one() {
  local out
  out=$(clang-tidy -p "$2" --quiet "$1" 2>&1) || true
  if grep -qE "(warning|error):" <<<"$out"; then
    printf '%s\n' "$out"
    echo "clang-tidy-failed: $1"
  fi
}
export -f check_one
printf '%s\n' "${to_check[@]}" |
  xargs -P "$(nproc)" -I{} bash -c 'check_one "$@"' _ {} "$database" >>"$log" 2>&1
mapfile -t failed < <(sed -n 's/^clang-tidy-failed: //p' "$log")

for source in "${to_check[@]}"; do
  if [ -n "${key_of[$source]:-}" ] && ! printf '%s\n' "${failed[@]}" | grep -qxF "$source"; then
    touch "$cache/${key_of[$source]}"
  fi
done
if [ ${#failed[@]} -gt 0 ]; then
  grep -E "(warning|error):" -A3 "$log" || cat "$log"
  echo "clang-tidy: warnings in ${failed[*]}" >&2
  exit 1
fi
echo "clang-tidy: ${#sources[@]} files clean (${#to_check[@]} checked now, the rest remembered)"
