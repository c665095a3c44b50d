#!/bin/sh
# CPU seconds per second of a windowed menu left alone, counted from the game's own process
# between second 3 (after start-up) and second 3+SECONDS, with the key timer running. Needs a
# display (Xvfb will do); SDL_RENDER_DRIVER and the like pass through.
#   bench/launch/still-menu.sh BINARY [SECONDS]
set -eu
BIN=$1
SECONDS_COUNTED=${2:-10}
. "$(dirname "$0")/fresh-save.sh"
"$BIN" --data-dir "$WORK/data" --mute --seconds $((SECONDS_COUNTED + 5)) >/dev/null 2>&1 &
PID=$!
ticks() { awk '{print $14 + $15}' "/proc/$PID/stat"; }
sleep 3
FROM=$(ticks)
sleep "$SECONDS_COUNTED"
TO=$(ticks)
RSS=$(awk '/VmRSS/ {print $2}' "/proc/$PID/status")
wait "$PID" || true
awk -v d=$((TO - FROM)) -v hz="$(getconf CLK_TCK)" -v s="$SECONDS_COUNTED" -v rss="$RSS" \
  'BEGIN { printf "still menu: %.3f CPU-s per s, RSS %.0f MiB\n", d / hz / s, rss / 1024 }'
