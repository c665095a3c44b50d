// How the synthesizer sounds: band-limited oscillators (polyBLEP), one-pole filters, envelopes and
// voices, written as plain per-sample loops because every clip of the game is rendered from them at
// launch.

#include "engine/audio/Synth.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

constexpr float kTwoPi = 6.2831853f;
constexpr float kInvRate = 1.0f / Synth::kRate;
constexpr int kMinReleaseFrames = 64;  // even a "hard" stop fades, or it clicks
constexpr float kOffsetCutHz = 20.0f;

// sin(2 pi phase) for phase in [0, 1), within about 0.1 %: a parabola, then one refinement.
float FastSine(float phase) {
  // The half-cycle shift turns the sign round, which the minus on return undoes. For phase 0.25, x
  // is -0.25 and y is -1, the refinement adds nothing, and the result is 1.
  const float x = phase - 0.5f;
  const float y = 8.0f * x - 16.0f * x * std::fabs(x);
  return -(0.225f * (y * std::fabs(y) - y) + y);
}

// Truncation instead of std::floor, which is a library call on plain x86-64.
float Wrap01(float phase) {
  // The cast truncates toward zero, so a negative phase stays negative until 1 is added: -1.25
  // becomes -0.25, then 0.75.
  phase -= static_cast<float>(static_cast<int>(phase));
  return phase < 0.0f ? phase + 1.0f : phase;
}

// Steps a phase by less than one cycle; kept this short because it is a per-sample dependency.
void Advance(float& phase, float step) {
  // A single subtraction is enough only because the step stays below 1.
  phase += step;
  if (phase >= 1.0f) phase -= 1.0f;
}

// Rounds off a waveform's jump (polyBLEP) so bright waves do not alias.
float Blep(float t, float dt) {
  // t is the phase since the jump and dt the phase step, so just the sample on either side of the
  // jump is altered. The value suits an upward jump from -1 to 1; callers subtract it for a
  // downward one. With dt 0.1, t 0.05 gives -0.25 and t 0.95 gives 0.25.
  if (t < dt) {
    t /= dt;
    return t + t - t * t - 1.0f;
  }
  if (t > 1.0f - dt) {
    t = (t - 1.0f) / dt;
    return t * t + t + t + 1.0f;
  }
  return 0.0f;
}

// Per-sample multiplier that brings a value down to 1/e, about 37 %, after the given time. The
// floor of 0.1 ms keeps a time of zero from dividing by zero.
float DecayFactor(float seconds) {
  return std::exp(-1.0f / (std::max(seconds, 1e-4f) * Synth::kRate));
}

// Backward-Euler one-pole filter: always stable, cheap enough to retune every sample.
class OnePole {
 public:
  // The result stays below 1 however high the cutoff, so the filter only ever moves part of the
  // way to its input and cannot overshoot.
  static float Coefficient(float hz) {
    const float w = kTwoPi * std::max(hz, 1.0f) * kInvRate;
    return w / (1.0f + w);
  }
  float LowPass(float x, float a) { return y_ += a * (x - y_); }
  // Runs the low pass on the same y_, so one object can serve as a low pass or a high pass, not
  // both.
  float HighPass(float x, float a) { return x - LowPass(x, a); }

 private:
  float y_ = 0;
};

// Rises linearly to 1, decays exponentially toward the sustain level until the hold ends, then
// falls linearly to 0. Next must be called exactly once per frame, as frame_ is its only clock.
// With a hold of zero the release starts from level 0 and the note is silent.
class Envelope {
 public:
  Envelope(const Synth::Patch& patch, double hold)
      : attackStep_(1.0f / std::max(patch.attack * Synth::kRate, 1.0f)),
        decayFactor_(DecayFactor(patch.decay)),
        sustain_(patch.sustain),
        holdFrames_(static_cast<int>(std::lround(hold * Synth::kRate))),
        releaseFrames_(
            std::max(static_cast<int>(patch.release * Synth::kRate), kMinReleaseFrames)) {}

  int Length() const { return holdFrames_ + releaseFrames_; }

  float Next() {
    if (frame_ < holdFrames_) {
      if (attacking_) {
        level_ += attackStep_;
        attacking_ = level_ < 1.0f;
        level_ = std::min(level_, 1.0f);
      } else {
        level_ = sustain_ + (level_ - sustain_) * decayFactor_;
      }
    } else {
      // The slope is fixed from the level actually reached, so a note let go during its attack
      // fades without a jump. From 0.8 over 64 frames the step is 0.0125; the max absorbs rounding
      // at the end.
      if (frame_ == holdFrames_) releaseStep_ = level_ / releaseFrames_;
      level_ = std::max(level_ - releaseStep_, 0.0f);
    }
    ++frame_;
    return level_;
  }

 private:
  float attackStep_, decayFactor_, sustain_;
  int holdFrames_, releaseFrames_;
  int frame_ = 0;
  float level_ = 0;
  float releaseStep_ = 0;
  bool attacking_ = true;
};

// The wave is a template argument, so the choice is made at compile time and costs nothing per
// sample. Only noise touches the `noise` state.
template <Synth::Wave kWave>
float Oscillate(float p, float dt, float duty, uint32_t& noise) {
  if constexpr (kWave == Synth::Wave::Sine) {
    return FastSine(p);
  } else if constexpr (kWave == Synth::Wave::Square) {
    // Two jumps need rounding: up at phase 0 and down at duty. The second argument is the phase
    // since the fall: with duty 0.25 and p 0.3 it is 0.05.
    return (p < duty ? 1.0f : -1.0f) + Blep(p, dt) - Blep(Wrap01(p + 1.0f - duty), dt);
  } else if constexpr (kWave == Synth::Wave::Saw) {
    return 2.0f * p - 1.0f - Blep(p, dt);
  } else if constexpr (kWave == Synth::Wave::Triangle) {
    // Runs from -1 at phase 0 to 1 at 0.5 and back; with no jump there is nothing for Blep to
    // round.
    return 1.0f - 4.0f * std::fabs(p - 0.5f);
  } else {
    // A xorshift generator: zero would map to zero for good, so the state must start nonzero. The
    // last line scales its 32 bits to -1..1.
    noise ^= noise << 13;
    noise ^= noise >> 17;
    noise ^= noise << 5;
    return static_cast<float>(noise) * (2.0f / 4294967296.0f) - 1.0f;
  }
}

// One sounding note: oscillators, pitch and filter movement, envelope.
class Voice {
 public:
  Voice(const Synth::Patch& patch, double hold, float hz, uint32_t seed)
      : patch_(patch),
        env_(patch, hold),
        glideFactor_(patch.glide > 0 && patch.glide != 1 && hold > 0
                         ? std::pow(patch.glide, static_cast<float>(1.0 / (hold * Synth::kRate)))
                         : 1.0f),
        detuneRatio_(std::exp2(patch.detuneCents / 1200.0f)),
        dropFactor_(DecayFactor(patch.pitchDecay)),
        fmFactor_(DecayFactor(patch.fmDecay)),
        sweepFactor_(DecayFactor(patch.filterDecay)),
        lowA_(OnePole::Coefficient(patch.lowPass)),
        highA_(OnePole::Coefficient(patch.highPass)) {
    state_.hz = hz;
    state_.drop = patch.pitchDrop;
    // Phases here count cycles, not radians, hence the division: an index of 2 pi swings the phase
    // by one whole cycle.
    state_.fmDepth = std::clamp(patch.fmIndex, 0.0f, 50.0f) / kTwoPi;
    state_.sweep = patch.filterSweep;
    state_.noise = seed | 1u;
  }

  int Length() const { return env_.Length(); }

  void Render(float* out, int n) {
    // The wave is chosen once per call, so the sample loop itself has no switch.
    switch (patch_.wave) {
      case Synth::Wave::Sine:
        return RenderAs<Synth::Wave::Sine>(out, n);
      case Synth::Wave::Square:
        return RenderAs<Synth::Wave::Square>(out, n);
      case Synth::Wave::Saw:
        return RenderAs<Synth::Wave::Saw>(out, n);
      case Synth::Wave::Triangle:
        return RenderAs<Synth::Wave::Triangle>(out, n);
      case Synth::Wave::Noise:
        return RenderAs<Synth::Wave::Noise>(out, n);
    }
  }

 private:
  struct State {
    float hz = 0, drop = 0, fmDepth = 0, sweep = 0;
    float phase = 0, phase2 = 0.25f, subPhase = 0, vibratoPhase = 0, modPhase = 0;
    OnePole low1, low2, high;
    uint32_t noise = 1;
  };

  // The whole note is rendered from local copies of the state, which stay in registers.
  template <Synth::Wave kWave>
  void RenderAs(float* __restrict out, int n) {
    const Synth::Patch p = patch_;
    State s = state_;
    Envelope env = env_;
    const float modStep = Wrap01(p.fmRatio);
    const float vibratoStep = p.vibratoHz * kInvRate;
    const float drive = 1.0f + 3.0f * p.drive;
    const bool lowPass = p.lowPass > 0, highPass = p.highPass > 0;
    for (int i = 0; i < n; ++i) {
      float hz = s.hz * (1.0f + s.drop);
      s.drop *= dropFactor_;
      s.hz *= glideFactor_;
      if (p.vibratoDepth != 0) {
        hz *= 1.0f + p.vibratoDepth * FastSine(s.vibratoPhase);
        Advance(s.vibratoPhase, vibratoStep);
      }
      // The cap keeps the pitch under half the sample rate, however far drop, glide or vibrato
      // push it, and the step below the one cycle Advance can handle.
      const float dt = std::min(hz * kInvRate, 0.45f);
      float phase = s.phase;
      if (p.fmRatio != 0) {
        // Modulation shifts only where the wave is read; s.phase itself advances at the plain
        // rate, so the note does not drift in pitch.
        phase = Wrap01(phase + s.fmDepth * FastSine(s.modPhase));
        Advance(s.modPhase, Wrap01(dt * modStep));
        s.fmDepth *= fmFactor_;
      }
      float x = Oscillate<kWave>(phase, dt, p.duty, s.noise);
      Advance(s.phase, dt);
      if (p.detuneCents != 0) {
        // Averaging keeps the level of a single oscillator. The second one starts a quarter cycle
        // ahead and is not frequency-modulated.
        x = 0.5f * (x + Oscillate<kWave>(s.phase2, dt * detuneRatio_, p.duty, s.noise));
        Advance(s.phase2, dt * detuneRatio_);
      }
      if (p.sub != 0) {
        x += p.sub * FastSine(s.subPhase);
        Advance(s.subPhase, 0.5f * dt);
      }
      if (p.drive != 0) x = Synth::SoftClip(x * drive);
      if (lowPass) {
        float a = lowA_;
        // The coefficient is recomputed only while the sweep adds more than 1 Hz; after that the
        // precomputed lowA_ serves.
        if (s.sweep > 1.0f) {
          a = OnePole::Coefficient(p.lowPass + s.sweep);
          s.sweep *= sweepFactor_;
        }
        x = s.low2.LowPass(s.low1.LowPass(x, a), a);
      }
      if (highPass) x = s.high.HighPass(x, highA_);
      // The envelope comes last, so drive and filters see the note at full level whatever its
      // loudness.
      out[i] = x * env.Next();
    }
    state_ = s;
    env_ = env;
  }

  // A reference, so the patch must outlive the voice.
  const Synth::Patch& patch_;
  Envelope env_;
  float glideFactor_, detuneRatio_, dropFactor_, fmFactor_, sweepFactor_, lowA_, highA_;
  State state_;
};

}  // namespace

Synth::Synth(double seconds, bool circular)
    : frames_(std::max(1, static_cast<int>(std::lround(std::clamp(seconds, 0.0, 600.0) * kRate)))),
      circular_(circular),
      samples_(static_cast<size_t>(frames_) * 2, 0.0f) {}

void Synth::Note(const Patch& patch, double start, double hold, float hz, float gain, float pan) {
  // The ranges are tested in the positive and then negated so that NaN, which fails every
  // comparison, is refused too.
  if (!(hz > 0 && hz < kRate) || !(hold >= 0 && hold < 600) || !std::isfinite(start)) return;
  // Valid only until the next Render, which may move the stored notes or replace scratch_.
  const std::vector<float>& mono = Render(patch, hold, hz);
  pan = std::clamp(pan, -1.0f, 1.0f);
  // Constant-power pan: the squares of both gains add up to gain squared, so the centre has about
  // 0.707 on each side.
  const float left = gain * std::sqrt(0.5f * (1.0f - pan));
  const float right = gain * std::sqrt(0.5f * (1.0f + pan));
  const long length = static_cast<long>(mono.size());
  long at = std::lround(start * kRate);
  long done = 0;
  if (circular_) {
    // % keeps the sign of a negative start, hence the second step: -100 in a loop of 1000 frames
    // becomes 900.
    at = ((at % frames_) + frames_) % frames_;
  } else if (at < 0) {
    // The part of the note before the buffer's start is skipped, not shifted: a start at -100
    // begins with the note's frame 100.
    done = std::min(-at, length);
    at = 0;
  }
  // Mixed in straight runs (a loop wraps only at its end), which vectorize.
  while (done < length) {
    if (at >= frames_) {
      if (!circular_) return;
      at = 0;
    }
    const long run = std::min(length - done, frames_ - at);
    float* __restrict out = samples_.data() + 2 * at;
    const float* __restrict in = mono.data() + done;
    for (long k = 0; k < run; ++k) {
      out[2 * k] += in[k] * left;
      out[2 * k + 1] += in[k] * right;
    }
    done += run;
    at += run;
  }
}

const std::vector<float>& Synth::Render(const Patch& patch, double hold, float hz) {
  for (const RenderedNote& note : rendered_) {
    if (note.hz == hz && note.hold == hold && note.patch == patch) return note.mono;
  }
  // Stepped only when a note is really synthesized, so different notes get different noise.
  // Unsigned overflow wraps by design.
  seed_ = seed_ * 1664525u + 1013904223u;
  Voice voice(patch, hold, hz, seed_);
  std::vector<float> mono(voice.Length());
  voice.Render(mono.data(), voice.Length());
  // Beyond a sane budget new notes are still rendered, just not kept.
  constexpr size_t kBudget = size_t{8} << 20;
  // The budget counts floats: 8388608 of them, or 32 MiB.
  if (renderedFloats_ + mono.size() > kBudget) {
    scratch_ = std::move(mono);
    return scratch_;
  }
  // The size must be read before the next line moves mono away.
  renderedFloats_ += mono.size();
  rendered_.push_back({patch, hold, hz, std::move(mono)});
  return rendered_.back().mono;
}

void Synth::Mix(const Synth& other, float gain) {
  const size_t n = std::min(samples_.size(), other.samples_.size());
  for (size_t i = 0; i < n; ++i) samples_[i] += gain * other.samples_[i];
}

// The mono sum of the dry input enters the left line only, and each line feeds the other. With
// feedback 0.5 the repeats, before `wet`, are 0.5 left after one delay, 0.25 right after two,
// 0.125 left after three.
void Synth::Echo(double delay, float feedback, float wet) {
  const int d = static_cast<int>(std::lround(delay * kRate));
  if (d <= 0 || d >= frames_) return;
  feedback = std::clamp(feedback, 0.0f, 0.95f);
  // The last `d` frames of dry input and of echo; slot i % d holds frame i - d.
  std::vector<float> dry(d, 0.0f), echo(2 * static_cast<size_t>(d), 0.0f);
  // A loop's echoes come round again: a silent first pass over the end fills the delay line,
  // going back as far as echoes stay audible.
  const double audibleRepeats = std::log(1e-4) / std::log(std::max(feedback, 0.01f));
  // Counts the repeats until an echo has fallen to 1/10000. Feedback 0.5 gives about 13.3, so the
  // warm-up covers some 14.3 delays, or the whole loop if that is shorter.
  const int warmUp = static_cast<int>(std::min<double>(frames_, (audibleRepeats + 1) * d));
  int slot = 0;
  for (int pass = circular_ ? 0 : 1; pass < 2; ++pass) {
    for (int i = pass == 0 ? frames_ - warmUp : 0; i < frames_;
         ++i, slot = (slot + 1 == d ? 0 : slot + 1)) {
      // Both values are taken from the slot before it is overwritten, and dry is stored before the
      // echo is added to the buffer, so the output never feeds back as input.
      const float left = feedback * (dry[slot] + echo[2 * slot + 1]);
      const float right = feedback * echo[2 * slot];
      dry[slot] = 0.5f * (samples_[2 * i] + samples_[2 * i + 1]);
      echo[2 * slot] = left;
      echo[2 * slot + 1] = right;
      if (pass == 1) {
        samples_[2 * i] += wet * left;
        samples_[2 * i + 1] += wet * right;
      }
    }
  }
}

void Synth::Widen(double delay) {
  const int d = static_cast<int>(std::lround(delay * kRate));
  if (d <= 0 || d >= frames_) return;
  // A separate buffer, because shifting in place would read samples already moved.
  std::vector<float> right(frames_);
  for (int i = 0; i < frames_; ++i) {
    const int from = i - d;
    right[i] = from >= 0   ? samples_[2 * from + 1]
               : circular_ ? samples_[2 * (from + frames_) + 1]
                           : 0.0f;
  }
  for (int i = 0; i < frames_; ++i) samples_[2 * i + 1] = right[i];
}

void Synth::Pump(double period, float depth, double recover) {
  const int n = static_cast<int>(std::lround(period * kRate));
  if (n <= 0) return;
  std::vector<float> shape(n);
  // Dips quickly but smoothly and is fully back by the next period: any step would click.
  const double attack = 0.004 * kRate;
  const double release = std::max(recover, 1e-3) * kRate;
  // Subtracting the decay's value at the period's end makes the dip exactly zero there, and
  // dividing by 1 - tail restores its scale. At i = 0 the attack term is zero, so both ends of the
  // shape have gain 1.
  const double tail = std::exp(-n / release);
  for (int i = 0; i < n; ++i) {
    const double duck = (1.0 - std::exp(-i / attack)) * (std::exp(-i / release) - tail);
    shape[i] = 1.0f - depth * static_cast<float>(duck / (1.0 - tail));
  }
  for (int i = 0, k = 0; i < frames_; ++i, k = (k + 1 == n ? 0 : k + 1)) {
    samples_[2 * i] *= shape[k];
    samples_[2 * i + 1] *= shape[k];
  }
}

std::vector<float> Synth::WithoutOffset() const {
  const float pole = 1.0f - kTwoPi * kOffsetCutHz * kInvRate;
  std::vector<float> out(samples_.size());
  float lastIn[2] = {0, 0}, lastOut[2] = {0, 0};
  // A loop is filtered twice: the second pass starts from the state the first left at the end and
  // overwrites its output.
  for (int pass = circular_ ? 0 : 1; pass < 2; ++pass) {
    for (size_t i = 0; i < samples_.size(); ++i) {
      const size_t c = i & 1;
      lastOut[c] = samples_[i] - lastIn[c] + pole * lastOut[c];
      lastIn[c] = samples_[i];
      out[i] = lastOut[c];
    }
  }
  return out;
}

AudioClip Synth::Quantize(std::string name, const std::vector<float>& samples, float gain) {
  AudioClip clip;
  clip.name = std::move(name);
  clip.samples.resize(samples.size());
  for (size_t i = 0; i < samples.size(); ++i) {
    // SoftClip stays within +-1, so the scaled value fits 16 bits.
    clip.samples[i] = static_cast<int16_t>(SoftClip(samples[i] * gain) * 32767.0f);
  }
  return clip;
}

AudioClip Synth::ToClip(std::string name, float gain) const {
  return Quantize(std::move(name), WithoutOffset(), gain);
}

AudioClip Synth::ToNormalizedClip(std::string name, float peak) const {
  const std::vector<float> samples = WithoutOffset();
  float top = 0;
  for (float s : samples) top = std::max(top, std::fabs(s));
  // A silent buffer keeps gain 1 instead of dividing by zero. Soft clipping still follows: a peak
  // of 1 comes out at about 0.78.
  return Quantize(std::move(name), samples, top > 0 ? peak / top : 1.0f);
}

float Synth::MidiHz(float midi) { return 440.0f * std::exp2((midi - 69.0f) / 12.0f); }

int Synth::MidiNote(std::string_view name) {
  static constexpr int kSemitones[] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G
  if (name.size() < 2 || name[0] < 'A' || name[0] > 'G') return -1;
  int pitch = kSemitones[name[0] - 'A'];
  size_t at = 1;
  // Accidentals may cross the octave: "Cb4" gives pitch -1 and ends as 59, the same as "B3".
  if (name[at] == '#' || name[at] == 'b') pitch += name[at++] == '#' ? 1 : -1;
  const bool negative = at < name.size() && name[at] == '-';
  at += negative ? 1 : 0;
  // Exactly one digit must be left. The length is tested first, so name[at] is never read past the
  // end.
  if (at + 1 != name.size() || name[at] < '0' || name[at] > '9') return -1;
  const int octave = (name[at] - '0') * (negative ? -1 : 1);
  const int midi = (octave + 1) * 12 + pitch;
  return midi >= 0 && midi <= 127 ? midi : -1;
}

float Synth::SoftClip(float x) {
  x = std::min(std::max(-3.0f, x), 3.0f);  // in this order NaN comes out as -3, never NaN
  // At 3 the curve reaches exactly 1 (3 * 36 / 108) with zero slope, so it meets the clamp without
  // a corner.
  return x * (27.0f + x * x) / (27.0f + 9.0f * x * x);
}

}  // namespace engine
