#!/bin/sh
# Load figures of korvessan-table in one of its three ways of running, each
# process pinned to a core of its own (taskset), all on loopback and in a
# temporary folder removed afterwards:
#
#   sqlite    one server, rooms in its SQLite file
#   postgres  one server on a PostgreSQL cluster of its own (initdb here,
#             on a free port, fsync and synchronous_commit on as by default)
#   two       two servers on that one database, each room's members spread
#             over both (member m of room r on server (r + m) mod 2)
#
#   bench/table_servers.sh BUILD_DIR sqlite|postgres|two [ROLLS_A_ROOM_A_SECOND]
#
# It prints table_load's lines: rolls a second answered to every member,
# the delay from a roll's time to its last member's receiving it (median,
# 99th percentile, max), the CPU of each server, of PostgreSQL (its
# postmaster and every backend), of Redis when there is one, and of the
# load program, each as a percentage of one core.
#
# The environment may set: ROOMS (400), PER_ROOM (5), DICE (10), SECONDS
# of rolls (30); the cores, CORES="SERVER1 SERVER2 LOAD POSTGRES"
# (default "1 2 3 4"; PostgreSQL's processes share its one core), chosen
# among those `top` shows idle; BUS=redis to start a redis-server of its
# own (--save "" --appendonly no, on its core, the fifth of CORES, default
# 5) and give the servers `--bus redis://...`: the same two-server figures
# with the servers told of each other's rolls through Redis instead of
# reading the database every second. Without BUS, two servers find each
# other's rolls by that reading, which shows in the delay. ROOM_PER_SERVER=1
# puts every member of a room on one of the two servers (room r on server
# r mod 2), as a balancer that hashes the room's code does.
#
# As root (CI), PostgreSQL runs as the user postgres (or nobody).
set -eu
build=${1:?the build folder, e.g. build/release}
mode=${2:?sqlite, postgres or two}
rate=${3:-1}
case $mode in sqlite | postgres | two) ;; *)
    echo "table_servers.sh: the mode is sqlite, postgres or two, not $mode" >&2
    exit 2
    ;;
esac
case ${BUS:-} in "" | redis) ;; *)
    echo "table_servers.sh: BUS is redis or empty" >&2
    exit 2
    ;;
esac
if [ -n "${BUS:-}" ] && [ "$mode" = sqlite ]; then
    echo "table_servers.sh: a bus joins servers on PostgreSQL, not SQLite" >&2
    exit 2
fi
rooms=${ROOMS:-400}
per_room=${PER_ROOM:-5}
dice=${DICE:-10}
seconds=${SECONDS_OF_ROLLS:-30}
# shellcheck disable=SC2086 # one core a word
set -- ${CORES:-1 2 3 4 5}
server_core1=$1
server_core2=${2:-$1}
load_core=${3:-$1}
postgres_core=${4:-$1}
redis_core=${5:-$postgres_core}
build=$(cd "$build" && pwd)
pg_bin=$(pg_config --bindir 2>/dev/null || echo /usr/lib/postgresql/15/bin)

work=$(mktemp -d)
# PostgreSQL's user passes through it to its own folder.
chmod 711 "$work"
pids=""
postgres_pid=""
# shellcheck disable=SC2317 # run by the trap
cleanup() {
    for pid in $pids; do kill -TERM "$pid" 2>/dev/null || true; done
    for pid in $pids; do wait "$pid" 2>/dev/null || true; done
    if [ -n "$postgres_pid" ]; then
        $as_postgres "$pg_bin/pg_ctl" stop -D "$work/pg/data" -m fast >/dev/null 2>&1 ||
            kill -KILL "$postgres_pid" 2>/dev/null || true
    fi
    rm -rf "$work"
}
trap cleanup EXIT INT TERM

# A loopback port no socket uses now, below Linux's ephemeral ports (from
# 32768), which outgoing connections take.
free_port() {
    while :; do
        port=$((20000 + $(od -An -N2 -tu2 /dev/urandom) % 12000))
        [ -z "$(ss -Htan "sport = :$port")" ] && break
    done
    echo "$port"
}

as_postgres=""
if [ "$mode" != sqlite ]; then
    mkdir -p "$work/pg"
    if [ "$(id -u)" = 0 ]; then
        user=postgres
        getent passwd postgres >/dev/null || user=nobody
        chown "$user" "$work/pg"
        as_postgres="runuser -u $user --"
    fi
    $as_postgres "$pg_bin/initdb" -D "$work/pg/data" --auth=trust --username=korvessan \
        --encoding=UTF8 --locale=C --no-instructions >"$work/pg/initdb.log"
    # Each server holds a few connections; fsync and synchronous_commit
    # stay on, as a real table has them. Another port if the one chosen
    # was taken meanwhile.
    for attempt in 1 2 3; do
        pg_port=$(free_port)
        $as_postgres taskset -c "$postgres_core" "$pg_bin/postgres" -D "$work/pg/data" \
            -k "$work/pg" -h 127.0.0.1 -p "$pg_port" -c max_connections=100 \
            >"$work/pg/postgres.log" 2>&1 &
        starter=$!
        until "$pg_bin/pg_isready" -q -h 127.0.0.1 -p "$pg_port" ||
            ! kill -0 "$starter" 2>/dev/null; do
            sleep 0.1
        done
        kill -0 "$starter" 2>/dev/null && break
        [ "$attempt" = 3 ] && { cat "$work/pg/postgres.log" >&2; exit 1; }
    done
    # The postmaster itself (runuser waits as its parent), whose children
    # are the backends.
    postgres_pid=$(head -n 1 "$work/pg/data/postmaster.pid")
    "$pg_bin/createdb" -h 127.0.0.1 -p "$pg_port" -U korvessan korvessan
    database=postgresql://korvessan@127.0.0.1:$pg_port/korvessan
fi

bus_option=""
redis_pid=""
if [ -n "${BUS:-}" ]; then
    redis_port=$(free_port)
    mkdir -p "$work/redis"
    taskset -c "$redis_core" redis-server --port "$redis_port" --bind 127.0.0.1 --save "" \
        --appendonly no --dir "$work/redis" >"$work/redis/redis.log" 2>&1 &
    pids="$pids $!"
    redis_pid=$!
    until redis-cli -p "$redis_port" ping >/dev/null 2>&1; do
        kill -0 "$redis_pid" 2>/dev/null || { cat "$work/redis/redis.log" >&2; exit 1; }
        sleep 0.1
    done
    bus_option="--bus redis://127.0.0.1:$redis_port"
fi

# Starts a server on its core and a port of its own; sets $server_pid and
# $server_port from the line it says where it listens on.
serve() {
    mkdir -p "$work/server$1"
    : >"$work/server$1.log"
    # shellcheck disable=SC2086
    taskset -c "$2" "$build/korvessan-table" --listen 127.0.0.1:0 --data "$work/server$1" \
        --threads 1 --luck-workers 1 --connections-per-address 100000 \
        --rooms-per-hour 100000 ${database:+--database "$database"} $bus_option \
        2>"$work/server$1.log" &
    server_pid=$!
    pids="$pids $server_pid"
    until grep -q "listening on 127.0.0.1:[0-9]*," "$work/server$1.log"; do
        kill -0 "$server_pid" 2>/dev/null || { cat "$work/server$1.log" >&2; exit 1; }
        sleep 0.1
    done
    server_port=$(sed -n 's/.*listening on 127\.0\.0\.1:\([0-9]*\),.*/\1/p' "$work/server$1.log" |
        head -n 1)
}

serve 1 "$server_core1"
ports=$server_port
server_pids=$server_pid
if [ "$mode" = two ]; then
    serve 2 "$server_core2"
    ports=$ports,$server_port
    server_pids=$server_pids,$server_pid
fi

cores="server on core $server_core1"
[ "$mode" = two ] && cores="servers on cores $server_core1 and $server_core2"
[ "$mode" != sqlite ] && cores="$cores, PostgreSQL on $postgres_core"
[ -n "${BUS:-}" ] && cores="$cores, Redis on $redis_core"
echo "$mode${BUS:+ with a Redis bus}: $rooms rooms of $per_room, $dice dice a roll," \
    "$rate rolls a room a second, $seconds s; $cores, the load program on $load_core"
status=0
taskset -c "$load_core" "$build/bench/table_load" --ports "$ports" --server-pid "$server_pids" \
    ${postgres_pid:+--postgres-pid "$postgres_pid"} ${redis_pid:+--redis-pid "$redis_pid"} \
    --rooms "$rooms" --per-room "$per_room" --dice "$dice" --seconds "$seconds" \
    --rolls-per-second "$rate" ${ROOM_PER_SERVER:+--room-per-server} || status=$?
# The servers' stop lines: their rooms' changes and commits.
for pid in $(echo "$server_pids" | tr , ' '); do kill -TERM "$pid"; done
for pid in $(echo "$server_pids" | tr , ' '); do wait "$pid" || true; done
for log in "$work"/server*.log; do tail -n 1 "$log"; done
exit $status
