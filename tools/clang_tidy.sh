#!/usr/bin/env bash
# Runs clang-tidy (checks in .clang-tidy) over the libraries without Qt and
# fails on any warning.
#
# A file found clean is remembered in a cache folder by a key made of
# everything its result depends on: clang-tidy's version, .clang-tidy, the
# target's compile flags and every file the compiler read for it (the
# build's own dependency file lists them, system headers included). Only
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

# The dependency file the build wrote for a source, if it was compiled.
depfile_of() {
  local source=$1
  find "$build/$(dirname "$source")" -path "*/CMakeFiles/*.dir/$(basename "$source").o.d" 2>/dev/null | head -n1
}

# The files a dependency file names, one a line, as absolute paths.
dependencies_of() {
  local depfile=$1 object_dir
  # Paths in it are relative to the target's folder in the build.
  object_dir=$(dirname "$depfile")
  object_dir=${object_dir%%/CMakeFiles/*}
  sed -e '1s/^[^:]*://' -e 's/\\$//' "$depfile" | tr ' ' '\n' | sed '/^$/d' |
    while read -r path; do
      case $path in
        /*) printf '%s\n' "$path" ;;
        *) printf '%s\n' "$object_dir/$path" ;;
      esac
    done
}

declare -A key_of=()
to_check=()
for source in "${sources[@]}"; do
  depfile=$(depfile_of "$source")
  if [ -z "$depfile" ]; then
    to_check+=("$source")
    continue
  fi
  flags="$(dirname "$depfile")/flags.make"
  # The flags name the clone's folder: a fresh clone elsewhere is the same.
  key=$( { echo "$common"; echo "$source"; sed "s|$root|@ROOT@|g" "$flags";
           dependencies_of "$depfile" | xargs -d '\n' sha256sum 2>&1 | cut -d' ' -f1; } |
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
  xargs -P "$(nproc)" -I{} bash -c 'check_one "$@"' _ {} "$build" >>"$log" 2>&1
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
