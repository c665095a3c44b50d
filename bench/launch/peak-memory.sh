#!/bin/sh
# The memory of a windowed autoplay run: its resident size at a few moments and its peak (the
# kernel's high-water mark) over the whole run, sampled each second from the game's own process.
# Needs a display (Xvfb will do); SDL_RENDER_DRIVER and the like pass through.
#   bench/launch/peak-memory.sh BINARY [SECONDS] [WxH]
set -eu
. "$(dirname "$0")/autoplay.sh"
autoplay &
PID=$!
kib() { awk -v k="$1" '$1 == k ":" { print $2 }' "/proc/$PID/status" 2>/dev/null || true; }
AT="" PEAK=0 T=0
while kill -0 "$PID" 2>/dev/null; do
  sleep 1
  T=$((T + 1))
  HWM=$(kib VmHWM)
  [ -n "$HWM" ] && PEAK=$HWM
  case $T in
    5 | 20 | 60 | 300 | 600) RSS=$(kib VmRSS) && [ -n "$RSS" ] && AT="$AT, $((RSS / 1024)) MiB at $T s" ;;
  esac
done
wait "$PID" || true
echo "$SIZE, ${SECONDS_RUN} s: peak $((PEAK / 1024)) MiB$AT"
