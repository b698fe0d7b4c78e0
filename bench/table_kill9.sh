#!/bin/sh
# What a crash of korvessan-table under load loses: the server on one core
# and bench/table_load on the other (as table_load.cpp says), the server
# killed with SIGKILL in the middle of the run and started again at once on
# the same data and port. The load program's clients come back to it as a
# page does (their token, since, and the rolls not come back sent again
# with their nonces) and it says whether any saw a roll twice or missed
# one; then every roll that anyone was told is looked for in the rooms'
# logs. It must lose none.
#
#   bench/table_kill9.sh BUILD_DIR [SECONDS_BEFORE_THE_KILL]
set -eu
build=${1:?the build folder, e.g. build/release}
before=${2:-10}
port=18471
data=$(mktemp -d)
acks=$data/acks.txt
trap 'rm -rf "$data"' EXIT

serve() {
    taskset -c 1 "$build/korvessan-table" --listen 127.0.0.1:$port --data "$data" \
        --threads 1 --luck-workers 1 --connections-per-address 100000 \
        --rooms-per-hour 100000 2>>"$data/server.log" &
    server=$!
    until grep -q "listening on 127.0.0.1:$port," "$data/server.log" 2>/dev/null; do
        sleep 0.1
    done
}

: >"$data/load.txt"
serve
taskset -c 0 "$build/bench/table_load" --port $port --seconds $((before + 5)) \
    --acks "$acks" >"$data/load.txt" 2>&1 &
load=$!
# The rooms are made and joined first, then the rolls.
until grep -q "clients joined" "$data/load.txt"; do sleep 0.2; done
sleep $((before + 2))
kill -KILL $server
wait $server || true
# The stop line of the next start is the one looked for.
: >"$data/server.log"
serve
status=0
wait $load || status=$?
cat "$data/load.txt"
echo "killed with SIGKILL after $before s of rolls; started again at once"
"$build/bench/table_load" --port $port --check "$acks" || status=$?
kill -TERM $server
wait $server || true
exit $status
