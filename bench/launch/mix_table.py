#!/usr/bin/env python3
"""Measures recordings of the game's mix (16-bit stereo WAV, as --audio-out writes them).

    mix_table.py stem FILE...        one line of figures per recording
    mix_table.py steps LOW FILE...   each recording's integrated loudness against LOW's

Loudness is K-weighted after ITU-R BS.1770: the two K filters (a +4 dB shelf above about 1.7 kHz
and a high pass at 38 Hz, their coefficients worked out for the file's rate) run in sox, the
mean squares of both channels are summed in 100 ms blocks here. Momentary loudness is 400 ms of
blocks in steps of 100 ms, short-term 3 s; integrated loudness gates out the momentary blocks
under -70 LUFS, then those 10 LU under the mean of what is left. The medians are taken over the
blocks that pass the absolute gate, so the silence before a run starts does not drag them down.
The energy under 20 Hz is what three two-pole low passes at 20 Hz let through (they take a 30 Hz
tone down 23 dB, a 40 Hz one 34 dB), against the whole. True peak is the highest sample after sox resamples to four times the rate (with 6 dB of room
so that overs are not clipped on the way). Plain python, no numpy: a 120 s recording takes some
seconds.
"""

import array
import math
import statistics
import subprocess
import sys
import wave

BLOCK = 0.1  # seconds


def k_filter_args(rate):
    """The sox biquad effects of the K weighting at `rate`."""
    args = []
    # The shelf.
    gain_db, q, fc = 3.99984385397, 0.7071752369554193, 1681.9744509555319
    k = math.tan(math.pi * fc / rate)
    vh = 10 ** (gain_db / 20)
    vb = vh**0.4996667741545416
    a0 = 1 + k / q + k * k
    shelf = [(vh + vb * k / q + k * k) / a0, 2 * (k * k - vh) / a0, (vh - vb * k / q + k * k) / a0,
             1, 2 * (k * k - 1) / a0, (1 - k / q + k * k) / a0]
    # The high pass.
    q, fc = 0.5003270373253953, 38.13547087613982
    k = math.tan(math.pi * fc / rate)
    a0 = 1 + k / q + k * k
    high = [1, -2, 1, 1, 2 * (k * k - 1) / a0, (1 - k / q + k * k) / a0]
    for coefficients in (shelf, high):
        args += ["biquad"] + ["%.12g" % c for c in coefficients]
    return args


def sox_floats(path, effects):
    raw = subprocess.run(["sox", "-V1", path, "-t", "raw", "-e", "floating-point", "-b", "32", "-"]
                         + effects, check=True, capture_output=True).stdout
    values = array.array("f")
    values.frombytes(raw)
    return values


def blocks(path):
    """The summed mean square of both channels in each 100 ms, K-weighted."""
    with wave.open(path) as w:
        rate = w.getframerate()
    samples = sox_floats(path, k_filter_args(rate))
    size = int(BLOCK * rate) * 2
    out = []
    for at in range(0, len(samples) - size + 1, size):
        part = samples[at:at + size]
        out.append(math.fsum(x * x for x in part) / (size / 2))
    return out


def lufs(mean_square):
    return -0.691 + 10 * math.log10(mean_square) if mean_square > 0 else -200.0


def windows(squares, count):
    return [lufs(sum(squares[i:i + count]) / count) for i in range(len(squares) - count + 1)]


def integrated(squares):
    momentary = [sum(squares[i:i + 4]) / 4 for i in range(len(squares) - 3)]
    gated = [m for m in momentary if lufs(m) > -70]
    if not gated:
        return -200.0
    relative = lufs(statistics.fmean(gated)) - 10
    gated = [m for m in gated if lufs(m) > relative]
    return lufs(statistics.fmean(gated))


def true_peak(path):
    floats = sox_floats(path, ["gain", "-6", "rate", "-v", str(4 * 44100)])
    peak = max(max(floats), -min(floats))
    return 20 * math.log10(peak) + 6 if peak > 0 else -200.0


def plain_figures(path):
    """DC offset, left-right correlation and the share of energy under 20 Hz."""
    with wave.open(path) as w:
        pcm = array.array("h")
        pcm.frombytes(w.readframes(w.getnframes()))
    left, right = pcm[0::2], pcm[1::2]
    n = max(len(left), 1)
    dc = max(abs(sum(left)), abs(sum(right))) / n / 32768
    ll = math.fsum(x * x for x in left)
    rr = math.fsum(x * x for x in right)
    lr = math.fsum(a * b for a, b in zip(left, right))
    correlation = lr / math.sqrt(ll * rr) if ll > 0 and rr > 0 else 1.0
    low = sox_floats(path, ["lowpass", "20"] * 3)
    below = math.fsum(x * x for x in low) * 32768 * 32768
    under20 = 10 * math.log10(below / (ll + rr)) if below > 0 and ll + rr > 0 else -200.0
    return dc, correlation, under20


def stem(path):
    squares = blocks(path)
    momentary = windows(squares, 4)
    short = windows(squares, 30)
    heard_m = [m for m in momentary if m > -70] or [-200.0]
    heard_s = [s for s in short if s > -70] or [-200.0]
    loudest = max(range(len(momentary)), key=momentary.__getitem__) if momentary else 0
    dc, correlation, under20 = plain_figures(path)
    return {
        "integrated": integrated(squares),
        "true_peak": true_peak(path),
        "max_m": momentary[loudest] if momentary else -200.0,
        "max_at": loudest * BLOCK,
        "median_m": statistics.median(heard_m),
        "median_s": statistics.median(heard_s),
        "dc": dc,
        "correlation": correlation,
        "under20": under20,
    }


def main(argv):
    if len(argv) >= 3 and argv[1] == "stem":
        print("%-28s %8s %8s %8s %7s %8s %8s %6s %6s %9s %6s %7s" %
              ("file", "LUFS", "dBTP", "maxM", "at s", "medM", "medS", "max-mM", "max-mS",
               "DC", "corr", "<20Hz"))
        for path in argv[2:]:
            f = stem(path)
            print("%-28s %8.1f %8.2f %8.1f %7.1f %8.1f %8.1f %6.1f %6.1f %9.6f %6.2f %7.1f" %
                  (path.split("/")[-1], f["integrated"], f["true_peak"], f["max_m"], f["max_at"],
                   f["median_m"], f["median_s"], f["max_m"] - f["median_m"],
                   f["max_m"] - f["median_s"], f["dc"], f["correlation"], f["under20"]))
        return 0
    if len(argv) >= 4 and argv[1] == "steps":
        low = integrated(blocks(argv[2]))
        for path in argv[3:]:
            print("%-28s %+6.2f LU over %s" %
                  (path.split("/")[-1], integrated(blocks(path)) - low, argv[2].split("/")[-1]))
        return 0
    print(__doc__, file=sys.stderr)
    return 2


if __name__ == "__main__":
    sys.exit(main(sys.argv))
