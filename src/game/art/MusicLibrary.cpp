// Writes the music of each road theme as short pattern strings (drums, riffs, melodies, arpeggios)
// on a sixteenth grid and renders it into a seamless loop.

#include "game/art/MusicLibrary.h"

#include <spdlog/spdlog.h>

#include <charconv>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/Synth.h"

namespace game {

namespace {

using engine::AudioClip;
using engine::Synth;
using Patch = Synth::Patch;
using Wave = Synth::Wave;

// [SECTION] Score helpers: a 4/4 grid of sixteenths, chords, and parts written as short strings.

struct Grid {
  double bpm;
  // A beat lasts 60 / bpm seconds and holds four sixteenths, hence 15 / bpm. At 125 bpm a step is
  // 0.12 s.
  double Step() const { return 15.0 / bpm; }
  // Bars count from 0. At 125 bpm, bar 2 step 4 falls at (32 + 4) * 0.12 = 4.32 s. A step above 15
  // runs on into the next bar, which the pattern functions do not prevent.
  double At(int bar, int step) const { return (bar * 16 + step) * Step(); }
};

struct Chord {
  int root = 0;  // pitch class, C = 0
  bool minor = false;

  // Each chord tone moved into [low, low + 12), which gives smooth voice leading for free.
  std::vector<int> Voicing(int low) const {
    // The result is ordered root, third, fifth, not by pitch: C with low = 55 gives 60, 64, 55.
    // Root takes the first entry and Arp picks tones by index, so both depend on this order.
    std::vector<int> notes;
    for (int interval : {0, minor ? 3 : 4, 7}) {
      // In C++ the remainder of a negative number is negative, so 12 is added and the remainder
      // taken again to land in 0..11. For C and low = 55, -55 % 12 is -7, which becomes 5 and
      // gives note 60.
      notes.push_back(low + ((root + interval - low) % 12 + 12) % 12);
    }
    return notes;
  }
  int Root(int low) const { return Voicing(low)[0]; }
};

Chord ParseChord(std::string_view name) {
  const bool minor = name.ends_with('m');
  const std::string root(name.substr(0, name.size() - (minor ? 1 : 0)));
  // The octave only completes the note name for MidiNote; the % 12 below takes it away again.
  const int midi = Synth::MidiNote(root + "4");
  // An unreadable name is logged and replaced by C, with the minor mark kept, so that the song
  // still has one chord for each bar.
  if (midi < 0) spdlog::warn("music: bad chord '{}'", name);
  return Chord{midi < 0 ? 0 : midi % 12, minor};
}

// Length of a hit: the sixteenth it starts on plus every '-' that ties onto it.
int TiedSteps(std::string_view pattern, size_t at) {
  // The hit itself counts as one step, so "r--r" at index 0 gives 3. The count ends with the
  // string, so a tie cannot reach into the next bar's pattern.
  int steps = 1;
  while (at + steps < pattern.size() && pattern[at + steps] == '-') ++steps;
  return steps;
}

// Drums: one character a sixteenth, 'X' accented, 'x' normal, anything else silent.
void Hits(Synth& out, const Patch& patch, double hold, const Grid& grid, int bar,
          std::string_view pattern, float hz, float gain, float pan = 0) {
  // The index in the pattern is the step in the bar. hold is in seconds, not steps, so a drum
  // keeps its length when the tempo changes, and a '-' is just silence here.
  for (size_t i = 0; i < pattern.size(); ++i) {
    if (pattern[i] != 'X' && pattern[i] != 'x') continue;
    const float accent = pattern[i] == 'X' ? 1.0f : 0.55f;
    out.Note(patch, grid.At(bar, static_cast<int>(i)), hold, hz, gain * accent, pan);
  }
}

// A riff over a root: 'r' root, 'f' fifth, 'o' octave, '-' holds on, '.' rests.
void Riff(Synth& out, const Patch& patch, const Grid& grid, int bar, std::string_view pattern,
          int root, float gain, float pan = 0) {
  for (size_t i = 0; i < pattern.size(); ++i) {
    // The position in "rfo" serves as the kind: 0, 1 or 2. A '-' is not found and so starts no
    // note; it only lengthens the note before it, through TiedSteps.
    const size_t kind = std::string_view("rfo").find(pattern[i]);
    if (kind == std::string_view::npos) continue;
    const int note = root + static_cast<int>(kind == 0 ? 0 : kind == 1 ? 7 : 12);
    // The note is let go after 85% of its written length so that repeated notes stay distinct:
    // "r-" at 132 bpm holds 2 * 0.1136 * 0.85 = 0.193 s.
    const double hold = TiedSteps(pattern, i) * grid.Step() * 0.85;
    out.Note(patch, grid.At(bar, static_cast<int>(i)), hold, Synth::MidiHz(note), gain, pan);
  }
}

// A melody: "A5:3 G5:3 -:2", a note (or '-' for a rest) and its length in sixteenths.
void Line(Synth& out, const Patch& patch, const Grid& grid, int bar, std::string_view notes,
          float gain, float pan = 0) {
  // step is the running position in the bar; each token starts where the one before it ended, so
  // its place follows from the lengths to its left.
  int step = 0;
  while (!notes.empty()) {
    const size_t end = std::min(notes.find(' '), notes.size());
    const std::string_view token = notes.substr(0, end);
    // Drops the token together with its space. The last token has no space after it, so the count
    // is held to the size, which remove_prefix must not exceed.
    notes.remove_prefix(std::min(end + 1, notes.size()));
    const size_t colon = token.find(':');
    int length = 0;
    // length stays 0 if the colon is missing or no number follows it, since from_chars leaves the
    // value alone on failure; the check below then rejects the token.
    if (colon != std::string_view::npos) {
      std::from_chars(token.data() + colon + 1, token.data() + token.size(), length);
    }
    const int midi = Synth::MidiNote(token.substr(0, colon));
    // A rest has no pitch either, so '-' has to be told apart from a name that cannot be read. A
    // rejected token does not advance step, so whatever follows it starts in its place.
    if (length <= 0 || (midi < 0 && token.substr(0, colon) != "-")) {
      spdlog::warn("music: bad note '{}'", token);
      continue;
    }
    if (midi >= 0) {
      out.Note(patch, grid.At(bar, step), length * grid.Step() * 0.92, Synth::MidiHz(midi), gain,
               pan);
    }
    // Rests move the position as well. A full bar adds up to 16, as in "A5:3 G5:3 E5:2 D5:2 E5:4
    // -:2"; a larger sum spills into the next bar.
    step += length;
  }
}

// Sixteenth arpeggio: each digit picks a chord tone, 3 and up an octave higher; '.' rests.
void Arp(Synth& out, const Patch& patch, const Grid& grid, int bar, std::string_view order,
         const std::vector<int>& tones, float gain) {
  for (size_t i = 0; i < order.size(); ++i) {
    if (order[i] < '0' || order[i] > '9') continue;
    const int index = order[i] - '0';
    // tones must hold at least three notes, as Voicing returns. Digit 4 gives index 4 % 3 = 1, the
    // third, raised by 12 * (4 / 3) = 12 semitones.
    const int note = tones[index % 3] + 12 * (index / 3);
    const float pan = (i % 2 == 0) ? -0.45f : 0.45f;
    out.Note(patch, grid.At(bar, static_cast<int>(i)), grid.Step() * 0.8, Synth::MidiHz(note), gain,
             pan);
  }
}

// A loop in the making: drums and bass go straight into `dry`, chords into `pad` (pumped by
// the kick), melodies into `lead` (echoed).
struct Song {
  Grid grid;
  std::vector<Chord> chords;  // one a bar
  Synth dry, pad, lead;

  // The number of chord names sets the number of bars, and through it the equal length of all
  // three parts. Sixteen bars at 132 bpm make 16 * 16 * 15 / 132 = 29.1 s.
  Song(double bpm, std::initializer_list<std::string_view> progression)
      : grid{bpm},
        chords(Chords(progression)),
        dry(Length(bpm, progression.size()), true),
        pad(Length(bpm, progression.size()), true),
        lead(Length(bpm, progression.size()), true) {}

  int Bars() const { return static_cast<int>(chords.size()); }
  double Beat() const { return grid.Step() * 4; }

  // Call this once, after the last note is written: it changes the three parts in place and leaves
  // the whole mix in dry. The effects come before Mix because afterwards the pad and lead can no
  // longer be treated apart from the drums.
  AudioClip Finish(std::string name, float pump) {
    // Timed from the beat length and not from a Kick pattern, so rewriting the kick drum does not
    // change the pumping.
    pad.Pump(Beat(), pump, Beat() * 0.4);
    lead.Echo(grid.Step() * 3, 0.38f, 0.4f);
    // Drums and bass hold the middle; chords and melodies open out to the sides.
    pad.Widen(0.017);
    lead.Widen(0.011);
    dry.Mix(pad);
    dry.Mix(lead);
    return dry.ToNormalizedClip(std::move(name), 1.25f);
  }

 private:
  static double Length(double bpm, size_t bars) { return bars * 16 * 15.0 / bpm; }
  static std::vector<Chord> Chords(std::initializer_list<std::string_view> names) {
    std::vector<Chord> chords;
    for (std::string_view name : names) chords.push_back(ParseChord(name));
    return chords;
  }
};

// [SECTION] Drum kit shared by every loop.

const Patch kKick{.wave = Wave::Sine,
                  .attack = 0.001f,
                  .decay = 0.16f,
                  .sustain = 0.0f,
                  .release = 0.05f,
                  .pitchDrop = 2.6f,
                  .pitchDecay = 0.025f,
                  .drive = 0.5f};
const Patch kSnareBody{.wave = Wave::Sine,
                       .attack = 0.001f,
                       .decay = 0.05f,
                       .sustain = 0.0f,
                       .release = 0.03f,
                       .pitchDrop = 0.5f,
                       .pitchDecay = 0.02f};
const Patch kSnareNoise{.wave = Wave::Noise,
                        .attack = 0.001f,
                        .decay = 0.09f,
                        .sustain = 0.0f,
                        .release = 0.06f,
                        .lowPass = 7500,
                        .highPass = 1400};
// Zero sustain lets the sound die away in its decay, 0.02 s here; kOpenHat differs mainly in its
// decay of 0.12 s.
const Patch kHat{.wave = Wave::Noise,
                 .attack = 0.0005f,
                 .decay = 0.02f,
                 .sustain = 0.0f,
                 .release = 0.02f,
                 .highPass = 6000};
const Patch kOpenHat{.wave = Wave::Noise,
                     .attack = 0.001f,
                     .decay = 0.12f,
                     .sustain = 0.0f,
                     .release = 0.05f,
                     .highPass = 7000};
const Patch kCrash{.wave = Wave::Noise,
                   .attack = 0.001f,
                   .decay = 0.6f,
                   .sustain = 0.0f,
                   .release = 0.4f,
                   .highPass = 3500};
const Patch kTom{.wave = Wave::Sine,
                 .attack = 0.001f,
                 .decay = 0.18f,
                 .sustain = 0.0f,
                 .release = 0.06f,
                 .pitchDrop = 0.8f,
                 .pitchDecay = 0.05f,
                 .drive = 0.6f};

void Kick(Song& s, int bar, std::string_view pattern, float gain = 0.8f) {
  Hits(s.dry, kKick, 0.25, s.grid, bar, pattern, 47.0f, gain);
}

// Body and noise play from the same pattern so that they strike together; the noise gets 0.8 of
// the gain, 0.4 at the default 0.5.
void Snare(Song& s, int bar, std::string_view pattern, float gain = 0.5f) {
  Hits(s.dry, kSnareBody, 0.08, s.grid, bar, pattern, 185.0f, gain);
  Hits(s.dry, kSnareNoise, 0.14, s.grid, bar, pattern, 1000.0f, gain * 0.8f, 0.1f);
}

// Closed and open hats come as separate strings and may overlap; an empty string plays none of its
// kind.
void Hats(Song& s, int bar, std::string_view closed, std::string_view open, float gain = 0.25f) {
  Hits(s.dry, kHat, 0.03, s.grid, bar, closed, 1000.0f, gain, 0.3f);
  Hits(s.dry, kOpenHat, 0.15, s.grid, bar, open, 1000.0f, gain * 0.8f, 0.3f);
}

void Crash(Song& s, int bar, float gain = 0.16f) {
  s.dry.Note(kCrash, s.grid.At(bar, 0), 1.2, 1000.0f, gain, -0.3f);
}

// Falling toms over the last beat.
void TomFill(Song& s, int bar, float gain = 0.5f) {
  // One tom a sixteenth on steps 12 to 15. The pan runs 0.4, 0.15, -0.1, -0.35, so the fill
  // crosses from one side to the other as it falls.
  const float pitches[] = {190.0f, 150.0f, 120.0f, 95.0f};
  for (int i = 0; i < 4; ++i) {
    s.dry.Note(kTom, s.grid.At(bar, 12 + i), 0.18, pitches[i], gain, 0.4f - 0.25f * i);
  }
}

// [SECTION] Asphalt: A minor, i-VI-III-VII, a pumping pad and a square lead.

AudioClip BuildAsphalt() {
  Song s(132, {"Am", "F", "C", "G", "Am", "F", "C", "G", "F", "G", "Am", "Am", "F", "G", "E", "E"});
  const Patch bass{.wave = Wave::Saw,
                   .sub = 0.6f,
                   .attack = 0.003f,
                   .decay = 0.15f,
                   .sustain = 0.6f,
                   .release = 0.03f,
                   .lowPass = 400,
                   .filterSweep = 2500,
                   .filterDecay = 0.07f};
  const Patch pad{.wave = Wave::Saw,
                  .detuneCents = 14,
                  .attack = 0.04f,
                  .decay = 0.6f,
                  .sustain = 0.75f,
                  .release = 0.25f,
                  .lowPass = 3000};
  const Patch lead{.wave = Wave::Square,
                   .duty = 0.3f,
                   .detuneCents = 7,
                   .attack = 0.008f,
                   .decay = 0.25f,
                   .sustain = 0.65f,
                   .release = 0.08f,
                   .lowPass = 6000,
                   .vibratoHz = 5.5f,
                   .vibratoDepth = 0.004f};
  const Patch pluck{.wave = Wave::Square,
                    .attack = 0.002f,
                    .decay = 0.07f,
                    .sustain = 0.0f,
                    .release = 0.04f,
                    .lowPass = 2600};
  // One string a bar, indexed by the bar number. With fewer strings than chords in the
  // progression, the loop would read past the end of the array.
  const char* melody[] = {"A5:3 G5:3 E5:2 D5:2 E5:4 -:2",  "C5:3 D5:3 E5:2 F5:2 E5:2 C5:4",
                          "G5:3 E5:3 C5:2 D5:2 E5:4 G5:2", "D5:6 B4:2 D5:4 -:4",
                          "A5:3 G5:3 E5:2 D5:2 E5:4 -:2",  "C5:3 D5:3 E5:2 F5:2 A5:2 C6:4",
                          "B5:3 C6:3 G5:2 E5:2 G5:4 C6:2", "D6:6 B5:2 G5:4 -:4",
                          "A5:2 A5:2 C6:4 A5:2 G5:2 F5:4", "G5:2 G5:2 B5:4 G5:2 F5:2 D5:4",
                          "E5:4 A5:4 C6:4 B5:2 A5:2",      "E6:8 D6:4 C6:4",
                          "C6:2 C6:2 A5:4 C6:2 D6:2 C6:4", "B5:2 B5:2 G5:4 B5:2 D6:2 B5:4",
                          "G#5:4 B5:4 E6:4 D6:2 B5:2",     "G#5:6 A5:2 B5:6 -:2"};
  for (int bar = 0; bar < s.Bars(); ++bar) {
    const Chord& chord = s.chords[bar];
    // True in bars 7 and 15, the last of each half, where the snare runs up to the crash at the
    // next half or at the start of the loop.
    const bool fill = bar % 8 == 7;
    Kick(s, bar, "X...X...X...X...");
    Snare(s, bar, fill ? "....X.......xxXX" : "....X.......X...");
    Hats(s, bar, "Xx.xXx.xXx.xXx.x", "..x...x...x...x.");
    Riff(s.dry, bass, s.grid, bar, "r-r-o-r-r-o-f-o-", chord.Root(40), 0.32f);
    // All tones stay within 55..66, so neighbouring chords share notes: Am is 57, 60, 64 and F is
    // 65, 57, 60, a single semitone of movement.
    const std::vector<int> tones = chord.Voicing(55);
    for (size_t i = 0; i < tones.size(); ++i) {
      s.pad.Note(pad, s.grid.At(bar, 0), s.Beat() * 3.9, Synth::MidiHz(tones[i]), 0.1f,
                 -0.5f + 0.5f * i);
    }
    // The arpeggio joins only in the second half, with its tones at 64 or above. A '3' in the
    // pattern is the root an octave up.
    if (bar >= 8) Arp(s.lead, pluck, s.grid, bar, "0123210123212301", chord.Voicing(64), 0.07f);
    Line(s.lead, lead, s.grid, bar, melody[bar], 0.3f);
  }
  Crash(s, 0);
  Crash(s, 8);
  return s.Finish("music-asphalt", 0.55f);
}

// [SECTION] Offroad: E minor, heavy distorted bass, power chords and toms.

AudioClip BuildOffroad() {
  Song s(118,
         {"Em", "Em", "C", "D", "Em", "Em", "C", "D", "Am", "Am", "C", "D", "C", "D", "B", "B"});
  const Patch bass{.wave = Wave::Saw,
                   .sub = 0.7f,
                   .attack = 0.002f,
                   .decay = 0.12f,
                   .sustain = 0.7f,
                   .release = 0.03f,
                   .lowPass = 500,
                   .filterSweep = 1200,
                   .filterDecay = 0.06f,
                   .drive = 1.2f};
  const Patch guitar{.wave = Wave::Saw,
                     .detuneCents = 11,
                     .attack = 0.003f,
                     .decay = 0.3f,
                     .sustain = 0.55f,
                     .release = 0.05f,
                     .lowPass = 4500,
                     .highPass = 120,
                     .drive = 2.5f};
  const Patch lead{.wave = Wave::Square,
                   .duty = 0.5f,
                   .detuneCents = 9,
                   .attack = 0.01f,
                   .decay = 0.3f,
                   .sustain = 0.7f,
                   .release = 0.08f,
                   .lowPass = 5000,
                   .vibratoHz = 6.0f,
                   .vibratoDepth = 0.006f,
                   .drive = 0.8f};
  const char* melody[] = {"E5:3 G5:3 A5:2 B5:4 A5:2 G5:2", "E5:2 D5:2 E5:4 -:4 B4:2 D5:2",
                          "E5:3 G5:3 A5:2 C6:4 B5:2 A5:2", "A5:4 F#5:4 D5:4 -:4",
                          "E5:3 G5:3 A5:2 B5:4 D6:2 B5:2", "E6:4 D6:2 B5:2 A5:2 G5:2 E5:4",
                          "G5:3 A5:3 C6:2 E6:4 D6:2 C6:2", "D6:6 C6:2 B5:2 A5:2 F#5:4",
                          "A5:2 C6:2 E6:4 D6:2 C6:2 A5:4", "G5:2 A5:2 C6:2 A5:2 E5:8",
                          "G5:2 C6:2 E6:4 D6:2 C6:2 G5:4", "F#5:2 A5:2 D6:4 C6:2 A5:2 F#5:4",
                          "E6:4 D6:4 C6:4 G5:4",           "F#6:4 E6:4 D6:4 A5:4",
                          "D#6:6 B5:2 F#5:4 A5:4",         "D#6:8 B5:4 F#5:4"};
  for (int bar = 0; bar < s.Bars(); ++bar) {
    const Chord& chord = s.chords[bar];
    const bool fill = bar % 4 == 3;
    // In a fill bar the kick stops after step 8, leaving the last beat to the toms of TomFill and
    // the snare on step 12.
    Kick(s, bar, fill ? "X.x...X.X......." : "X.x...X.X.x...x.");
    Snare(s, bar, "....X.......X...", 0.6f);
    Hats(s, bar, "X.x.X.x.X.x.X.x.", "", 0.2f);
    if (fill) TomFill(s, bar);
    // Extra low toms on steps 7 and 14 of the second half. Fill bars are left out because TomFill
    // already has a tom on step 14 there.
    if (bar >= 8 && !fill) Hits(s.dry, kTom, 0.2, s.grid, bar, ".......x......x.", 95.0f, 0.4f);
    Riff(s.dry, bass, s.grid, bar, "r-rrr-rro-rrf-r-", chord.Root(28), 0.3f);
    // 52 is two octaves above the bass's 28, so the guitar root is always the bass root plus 24:
    // for Em, 52 over 28.
    const int root = chord.Root(52);
    // Root, fifth and octave without a third, which would turn muddy under strong distortion. As
    // this song uses only Root, the minor mark of a chord has no effect on it.
    for (int interval : {0, 7, 12}) {
      Riff(s.pad, guitar, s.grid, bar, "r--r--r-r--r--r-", root + interval, 0.09f,
           interval == 7 ? 0.5f : -0.5f);
    }
    if (bar >= 4) Line(s.lead, lead, s.grid, bar, melody[bar], 0.26f);
  }
  // Each crash answers the fill in the bar before it, and the one in bar 0 answers bar 15 when the
  // loop comes round.
  for (int bar : {0, 4, 8, 12}) Crash(s, bar);
  return s.Finish("music-offroad", 0.3f);
}

// [SECTION] Snow: D major, music-box bells over a bouncing octave bass.

AudioClip BuildSnow() {
  Song s(125,
         {"D", "A", "Bm", "G", "D", "A", "Bm", "G", "G", "A", "F#m", "Bm", "G", "A", "D", "A"});
  const Patch bass{.wave = Wave::Triangle,
                   .sub = 0.5f,
                   .attack = 0.003f,
                   .decay = 0.2f,
                   .sustain = 0.5f,
                   .release = 0.04f,
                   .lowPass = 900};
  const Patch pad{.wave = Wave::Saw,
                  .detuneCents = 16,
                  .attack = 0.12f,
                  .decay = 0.8f,
                  .sustain = 0.7f,
                  .release = 0.3f,
                  .lowPass = 3500};
  const Patch bell{.wave = Wave::Sine,
                   .attack = 0.001f,
                   .decay = 0.35f,
                   .sustain = 0.0f,
                   .release = 0.25f,
                   .fmRatio = 3.5f,
                   .fmIndex = 2.5f,
                   .fmDecay = 0.12f};
  const Patch lead{.wave = Wave::Sine,
                   .attack = 0.002f,
                   .decay = 0.5f,
                   .sustain = 0.35f,
                   .release = 0.2f,
                   .vibratoHz = 5.0f,
                   .vibratoDepth = 0.003f,
                   .fmRatio = 2.0f,
                   .fmIndex = 3.0f,
                   .fmDecay = 0.25f};
  const char* melody[] = {"F#5:2 A5:2 D6:4 C#6:2 A5:2 F#5:4",
                          "E5:2 A5:2 C#6:4 B5:2 A5:2 E5:4",
                          "F#5:2 B5:2 D6:4 C#6:2 B5:2 F#5:2 A5:2",
                          "G5:4 B5:2 A5:2 G5:4 F#5:2 E5:2",
                          "F#5:2 A5:2 D6:4 C#6:2 A5:2 F#5:4",
                          "E5:2 A5:2 C#6:4 E6:2 D6:2 C#6:4",
                          "D6:4 B5:2 F#5:2 D6:2 C#6:2 B5:4",
                          "B5:6 A5:2 G5:4 A5:4",
                          "B5:3 D6:3 B5:2 G5:3 A5:3 B5:2",
                          "C#6:3 E6:3 C#6:2 A5:3 B5:3 C#6:2",
                          "A5:3 C#6:3 A5:2 F#5:4 E5:4",
                          "F#5:8 D6:4 B5:4",
                          "B5:3 D6:3 G6:2 F#6:2 E6:2 D6:4",
                          "C#6:3 E6:3 A6:2 G6:2 F#6:2 E6:4",
                          "F#6:4 E6:2 D6:2 A5:4 D6:4",
                          "C#6:6 B5:2 A5:4 E5:4"};
  for (int bar = 0; bar < s.Bars(); ++bar) {
    const Chord& chord = s.chords[bar];
    Kick(s, bar, bar % 8 == 7 ? "X.....X.X.X.X..." : "X.....X.X.......", 0.75f);
    Snare(s, bar, bar % 8 == 7 ? "....X.......XxXX" : "....X.......X...", 0.4f);
    Hats(s, bar, "xxXxxxXxxxXxxxXx", "", 0.2f);
    Riff(s.dry, bass, s.grid, bar, "r-o-r-o-r-o-f-o-", chord.Root(38), 0.3f);
    const std::vector<int> tones = chord.Voicing(57);
    for (size_t i = 0; i < tones.size(); ++i) {
      s.pad.Note(pad, s.grid.At(bar, 0), s.Beat() * 3.9, Synth::MidiHz(tones[i]), 0.08f,
                 -0.6f + 0.6f * i);
    }
    // The bells play in every bar. For D, Voicing(69) is 74, 78, 69, so the digits 0 to 4 give 74,
    // 78, 69, 86, 90. They share the lead part and thus its echo.
    Arp(s.lead, bell, s.grid, bar, "0123432101234321", chord.Voicing(69), 0.13f);
    Line(s.lead, lead, s.grid, bar, melody[bar], 0.28f);
  }
  Crash(s, 0, 0.12f);
  Crash(s, 8, 0.12f);
  return s.Finish("music-snow", 0.4f);
}

}  // namespace

std::shared_ptr<const AudioClip> MusicLibrary::Asphalt() {
  return AudioClip::Shared<BuildAsphalt>();
}
std::shared_ptr<const AudioClip> MusicLibrary::Offroad() {
  return AudioClip::Shared<BuildOffroad>();
}
std::shared_ptr<const AudioClip> MusicLibrary::Snow() { return AudioClip::Shared<BuildSnow>(); }

}  // namespace game
