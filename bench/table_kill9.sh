#!/bin/sh
# What a crash of korvessan-table under load loses: the server on one core
# and bench/table_load on the other (as table_load.cpp says), the server
# killed with SIGKILL in the middle of the run, started again on the same
# data, and every roll that anyone was told looked for in the rooms' logs.
# It must lose none.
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
    sleep 1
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
wait $load || true
sed -n 1p "$data/load.txt"
echo "killed with SIGKILL after $before s of rolls; started again"
serve
status=0
"$build/bench/table_load" --port $port --check "$acks" || status=$?
kill -TERM $server
wait $server || true
exit $status
