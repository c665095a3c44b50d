#!/bin/sh
# A windowed autoplay run's frame work (a frame's time outside presenting and sleeping) from the
# game's own --frame-stats file: median, 99th percentile, worst, and the share of frames over a
# 60th of a second, from the second frame on. Needs a display (Xvfb will do); SDL_RENDER_DRIVER
# and the like pass through.
#   bench/launch/frame-stats.sh BINARY [SECONDS] [WxH]
set -eu
. "$(dirname "$0")/autoplay.sh"
(autoplay --frame-stats "$WORK/frames.txt")
# Frame 0 is the launch's, drawing the art not kept yet: first-frame.sh times it.
awk '!/^#/ && $1 > 0 { print $2 }' "$WORK/frames.txt" | sort -n | awk -v size="$SIZE" '
  { work[NR] = $1; if ($1 > 1000 / 60) over++ }
  END {
    if (NR == 0) { print "no frames"; exit 1 }
    p99 = int(NR * 0.99 + 0.999999); if (p99 > NR) p99 = NR
    printf "%s, %d frames: work ms median %.2f, p99 %.2f, max %.2f; %.1f%% over 16.7 ms\n",
      size, NR, work[int((NR + 1) / 2)], work[p99], work[NR], 100 * over / NR
  }'
