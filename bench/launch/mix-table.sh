#!/bin/sh
# Records headless autoplay runs at the stored volumes and measures them with mix_table.py:
#   bench/launch/mix-table.sh BINARY [SECONDS] [SEED...]   (120 s, seeds 3 17 88 by default)
# For each seed: the whole mix, the effects alone (the "Music" slider at its silent stop), the
# music alone ("Sfx" silent), and the music alone at the slider's top steps against -12.5 dB.
# Needs sox and python3.
set -e
BIN=$(realpath "$1")
RUN_SECONDS=${2:-120}
shift $(($# < 2 ? $# : 2))
SEEDS=${*:-3 17 88}
HERE=$(dirname "$(realpath "$0")")
WORK=$(mktemp -d)
trap 'rm -rf "$WORK"' EXIT
export XDG_CACHE_HOME="$WORK/cache" XDG_CONFIG_HOME="$WORK/config"

# record NAME SEED [KEY VALUE]...: a run on a save of its own with the sliders given.
record() {
  name=$1 seed=$2
  shift 2
  data="$WORK/data-$name-$seed"
  while [ $# -ge 2 ]; do
    "$BIN" --data-dir "$data" settings set "$1" float "$2" >/dev/null
    shift 2
  done
  "$BIN" --data-dir "$data" --headless --autoplay --seed "$seed" --seconds "$RUN_SECONDS" \
    --audio-out "$WORK/$name-$seed.wav" >/dev/null 2>&1
}

for seed in $SEEDS; do
  record mix "$seed"
  record effects "$seed" Music -80
  record music "$seed" Sfx -80
  for step in -12.5 -5 -2.5 0; do record "music$step" "$seed" Sfx -80 Music "$step"; done
  echo "seed $seed, $RUN_SECONDS s"
  python3 "$HERE/mix_table.py" stem "$WORK/mix-$seed.wav" "$WORK/effects-$seed.wav" \
    "$WORK/music-$seed.wav"
  python3 "$HERE/mix_table.py" steps "$WORK/music-12.5-$seed.wav" "$WORK/music-5-$seed.wav" \
    "$WORK/music-2.5-$seed.wav" "$WORK/music0-$seed.wav"
  echo
done
