#!/bin/sh
# Times windowed launches to their first frame: one with no drawn art kept (a first launch),
# then RUNS with it kept (second launches). Needs a display (Xvfb will do) and a C compiler;
# SDL_RENDER_DRIVER and the like pass through.
#   bench/launch/first-frame.sh BINARY [RUNS]
set -eu
BIN=$1
RUNS=${2:-5}
WORK=$(mktemp -d)
trap 'rm -rf "$WORK"' EXIT
cc -O2 -shared -fPIC -o "$WORK/probe.so" "$(dirname "$0")/FirstFrameProbe.c" -ldl
export XDG_CACHE_HOME="$WORK/cache" XDG_CONFIG_HOME="$WORK/config"
launch() {
  FIRST_FRAME_T0=$(date +%s%N) FIRST_FRAME_EXIT=1 LD_PRELOAD="$WORK/probe.so" \
    "$BIN" --data-dir "$WORK/data" --mute 2>&1 | grep 'first frame after' || echo 'no frame shown'
}
echo "first launch:  $(launch)"
for _ in $(seq "$RUNS"); do echo "second launch: $(launch)"; done
