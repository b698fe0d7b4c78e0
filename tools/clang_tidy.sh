#!/usr/bin/env bash
# Runs clang-tidy (checks in .clang-tidy) over the libraries without Qt and
# fails on any warning. A clean run is remembered by a hash of the sources,
# so an unchanged tree costs nothing the next time.
# Usage: tools/clang_tidy.sh BUILD_DIR   (a build with compile_commands.json)
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build/release}

# The Windows halves, and the halves for a build without the table, are not
# in this build's compile database.
mapfile -t sources < <(ls base/*.cpp engine/*.cpp startup/*.cpp launcher/*.cpp storage/*.cpp history/*.cpp roll_cli/*.cpp \
                          table_core/*.cpp table_client/*.cpp table/*.cpp app/roll_main.cpp app/table_main.cpp |
                          grep -v -e '_windows\.cpp$' -e '_none\.cpp$')
mapfile -t headers < <(ls base/*.h engine/*.h startup/*.h launcher/*.h storage/*.h history/*.h roll_cli/*.h \
                          table_core/*.h table_client/*.h table/*.h)

hash=$( { clang-tidy --version; cat .clang-tidy "${sources[@]}" "${headers[@]}"; } | sha256sum | cut -d' ' -f1)
stamp="$build/clang-tidy.stamp"
if [ -f "$stamp" ] && [ "$(cat "$stamp")" = "$hash" ]; then
  echo "clang-tidy: no change since the last clean run"
  exit 0
fi

log="$build/clang-tidy.log"
if printf '%s\n' "${sources[@]}" |
   xargs -P "$(nproc)" -n 3 clang-tidy -p "$build" --quiet >"$log" 2>&1 &&
   ! grep -qE "(warning|error):" "$log"; then
  echo "$hash" >"$stamp"
  echo "clang-tidy: ${#sources[@]} files clean"
else
  grep -E "(warning|error):" -A3 "$log" || cat "$log"
  echo "clang-tidy: warnings in the project's code" >&2
  exit 1
fi
