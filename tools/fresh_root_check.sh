#!/usr/bin/env bash
# Runs ./test.sh as a new machine would: the committed tree (`git archive
# HEAD`, so no .git, nothing untracked, no build folder) in a freshly made
# minimal Debian 12 root, which has no git, curl, python3 or pkill. Shows
# that ./test.sh installs everything it uses. Run by hand before resolving
# an issue that changes what gets installed; not run by ./test.sh. Needs
# root and the mirror apt is configured with; about 10 to 20 minutes, most
# of them downloads and the cold builds.
#   tools/fresh_root_check.sh [NAME=VALUE ...]   variables for ./test.sh,
#                                                such as KORVESSAN_SKIP_WINDOWS=1
set -euo pipefail
cd "$(dirname "$0")/.."
source tools/common.sh
source tools/debian_root.sh

for setting in "$@"; do
  [[ $setting == *=* ]] || { echo "fresh_root_check: not NAME=VALUE: $setting" >&2; exit 2; }
done
command -v git >/dev/null 2>&1 || { echo "fresh_root_check: git archive needs git here" >&2; exit 1; }

make_debian_root fresh_root_check
mkdir -p "$DEBIAN_ROOT/src/korvessan"
git archive --format=tar HEAD | tar -xf - -C "$DEBIAN_ROOT/src/korvessan"
echo "fresh_root_check: ./test.sh from git archive $(git rev-parse --short HEAD) in the root"

log="${TMPDIR:-/tmp}/fresh_root_check.log"
started=$SECONDS
status=0
in_root "$@" sh -c 'cd /src/korvessan && ./test.sh' >"$log" 2>&1 || status=$?
tail -n 30 "$log"
echo "fresh_root_check: ./test.sh exited with $status after $((SECONDS - started)) s (whole log: $log)"
exit "$status"
