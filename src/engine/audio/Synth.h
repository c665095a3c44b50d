#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/AudioClip.h"

namespace engine {

// A small synthesizer for writing music and effects in code. Notes are rendered into a stereo
// float buffer, each with its own start, length, pitch, gain and pan; the finished buffer becomes
// an AudioClip. A circular buffer wraps whatever sounds past its end round to its start, which
// makes loops seamless: the tail of the last bar rings on into the first.
class Synth {
 public:
  static constexpr int kRate = AudioClip::kSampleRate;

  enum class Wave { Sine, Square, Saw, Triangle, Noise };

  // Everything that shapes one note. Frequencies in Hz, times in seconds; 0 turns a stage off.
  // Flat, so that designated initializers can name just what they change.
  struct Patch {
    Wave wave = Wave::Sine;
    float duty = 0.5f;         // square: fraction of the cycle spent high
    float detuneCents = 0;     // a second oscillator this far sharp, for width
    float sub = 0;             // level of a sine one octave down
    float attack = 0.002f;     // ADSR: linear rise...
    float decay = 0.2f;        // ...time constant toward the sustain level...
    float sustain = 1.0f;      // ...level while held...
    float release = 0.05f;     // ...linear fall once let go
    float lowPass = 0;         // cutoff of two one-pole stages
    float filterSweep = 0;     // extra cutoff at the start of the note...
    float filterDecay = 0.1f;  // ...fading away with this time constant
    float highPass = 0;
    float pitchDrop = 0;  // starts at (1 + pitchDrop) x pitch and falls back (kicks, toms)
    float pitchDecay = 0.03f;
    float glide = 1;  // pitch multiple reached at the end of the hold (sweeps)
    float vibratoHz = 0;
    float vibratoDepth = 0;  // fraction of the pitch
    float fmRatio = 0;       // sine modulator at pitch x ratio (bells, metal)
    float fmIndex = 0;
    float fmDecay = 0.5f;
    float drive = 0;  // saturation before the envelope: 0 clean, 1 and up gritty

    bool operator==(const Patch&) const = default;
  };

  Synth(double seconds, bool circular);

  // A note held for `hold` seconds, then released; pan runs from -1 (left) to 1 (right).
  // Repeats of a note (same patch, pitch, hold) sound identical, noise included, like samples.
  void Note(const Patch& patch, double start, double hold, float hz, float gain = 1, float pan = 0);
  // Adds another buffer sample for sample (as far as both reach).
  void Mix(const Synth& other, float gain = 1);
  // Ping-pong feedback delay.
  void Echo(double delay, float feedback, float wet);
  // Delays the right side by `delay` seconds against the left (a loop's wraps round its end):
  // heard a few milliseconds apart by the two ears, a part sounds wide yet as loud in either.
  void Widen(double delay);
  // Ducks the level at the start of every period and lets it recover (sidechain pumping).
  void Pump(double period, float depth, double recover);
  // Without its offset (below about 20 Hz), scaled by `gain`, soft-clipped, to 16 bits. Uneven
  // waves (a square of 25 % duty) and lopsided envelopes leave an offset no speaker can play;
  // it would only eat headroom and thump when a sound starts or stops.
  AudioClip ToClip(std::string name, float gain = 1) const;
  // The same, scaled so that the loudest sample reaches `peak` before the soft clipping.
  AudioClip ToNormalizedClip(std::string name, float peak) const;

  static float MidiHz(float midi);
  // "A4", "C#5", "Bb3" to a MIDI number (C4 = 60); -1 for anything else.
  static int MidiNote(std::string_view name);
  // Smooth saturation: about x near 0, never beyond +-1.
  static float SoftClip(float x);

 private:
  // Music repeats itself: a note already rendered with the same patch, pitch and length is
  // mixed in again instead of being synthesized again.
  struct RenderedNote {
    Patch patch;
    double hold;
    float hz;
    std::vector<float> mono;
  };

  const std::vector<float>& Render(const Patch& patch, double hold, float hz);
  // The buffer through a one-pole high-pass; a loop's filter starts as it would stand after a
  // pass round the loop, so its end still joins its start.
  std::vector<float> WithoutOffset() const;
  static AudioClip Quantize(std::string name, const std::vector<float>& samples, float gain);

  int frames_;
  bool circular_;
  std::vector<float> samples_;  // interleaved L, R
  std::vector<RenderedNote> rendered_;
  std::vector<float> scratch_;
  size_t renderedFloats_ = 0;
  uint32_t seed_ = 0x9e3779b9u;
};

}  // namespace engine
