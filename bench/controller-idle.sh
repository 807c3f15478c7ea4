#!/usr/bin/env bash
# How much an idle controller emulator costs while other UDP traffic passes on the host: starts
# kalvero-controller on 127.0.0.1 (raw socket by default: run as root), sends a bounded burst of
# datagrams for 5 s, half to 127.0.0.2 (another address) and half to other ports of 127.0.0.1 (no
# link datagrams), and prints the emulator's CPU time and, with strace present, its receive calls
# in that time.
#   bench/controller-idle.sh [build/bin] [on|off]
set -euo pipefail
bin=${1:-build/bin}
raw=${2:-on}
db=$(mktemp -u /tmp/kalvero-idle-XXXXXX.db)
trap 'kill "$pid" 2>/dev/null || true; rm -f "$db" "$db-wal" "$db-shm" "$db.strace"' EXIT
# The console waits on a pipe that stays open; the emulator serves until it is ended.
"$bin/kalvero-controller" --port 0 --raw "$raw" --db "$db" --ping-interval 0 \
  < <(sleep 30) >/dev/null 2>&1 &
pid=$!
sleep 1
kill -0 "$pid"
ticks() { awk '{print $14 + $15}' "/proc/$pid/stat"; }
tracer=""
if command -v strace >/dev/null; then
  timeout 6 strace -f -c -e trace=recvfrom,recvmsg -p "$pid" -o "$db.strace" 2>/dev/null &
  tracer=$!
  sleep 0.5
fi
before=$(ticks)
sent=0
end=$((SECONDS + 5))
# A socket of its own per datagram: a refused one (nobody listens there) fails no later send.
while [ $SECONDS -lt $end ] && [ $sent -lt 100000 ]; do
  for i in $(seq 50); do
    printf 'noise' 2>/dev/null >"/dev/udp/127.0.0.2/$((20000 + i))" || true
    printf 'noise' 2>/dev/null >"/dev/udp/127.0.0.1/$((20000 + i))" || true
  done
  sent=$((sent + 100))
  sleep 0.01
done
after=$(ticks)
hz=$(getconf CLK_TCK)
awk -v d=$((after - before)) -v hz="$hz" -v n="$sent" -v raw="$raw" \
  'BEGIN { printf "raw %s: %d datagrams to other addresses and ports in 5 s; emulator CPU %.2f %% of a core\n", raw, n, 100 * d / hz / 5 }'
if [ -n "$tracer" ]; then
  wait "$tracer" 2>/dev/null || true
  calls=$(awk '$NF == "recvfrom" || $NF == "recvmsg" {n += $4} END {print n + 0}' "$db.strace")
  echo "receive calls by the emulator meanwhile: $calls"
fi
