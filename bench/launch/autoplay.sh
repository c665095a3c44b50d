# Sourced by the launch benchmarks of a windowed autoplay run: reads BINARY [SECONDS] [WxH] from
# the arguments, makes a fresh save (fresh-save.sh) and defines `autoplay [ARGS...]`, which
# becomes the game playing the run with ARGS added, muted and its output thrown away: call it in
# a subshell, `(autoplay)`, or in the background, where $! is then the game itself.
BIN=$1
SECONDS_RUN=${2:-60}
SIZE=${3:-540x960}
. "$(dirname "$0")/fresh-save.sh"
autoplay() {
  exec "$BIN" --data-dir "$WORK/data" --mute --autoplay --window "$SIZE" --seconds "$SECONDS_RUN" \
    "$@" >/dev/null 2>&1
}
