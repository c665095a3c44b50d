// Synthesizes every sound effect on the engine's synthesizer: the gun's volleys in turn, the roof
// gun's and drones' shots, explosions and blasts, coins, the countdown, buying and refusing, power-
// ups, hits and warnings, each kept once made.

#include "game/art/SoundLibrary.h"

#include <string>

#include "engine/audio/Synth.h"

namespace game {

namespace {

using engine::AudioClip;
using engine::Synth;
using Patch = Synth::Patch;
using Wave = Synth::Wave;

// The gun fires ten times a second: the same zap every time would be a drill, so volleys take
// these in turn, each its own pitch, fall, crack and body.
struct ShotVariant {
  // One row per volley sound. BuildShot() uses zapHz, glide and duty for the tonal layer, crackHz
  // as the noise burst's high-pass, and thumpHz for the low body.
  float zapHz, glide, duty, crackHz, thumpHz;
};
// kShotVariants also sizes the array in Shot(). When raising it, add a row here and an entry
// there, since entries left out are zero-initialized without an error.
constexpr ShotVariant kShots[SoundLibrary::kShotVariants] = {
    {1400, 0.30f, 0.50f, 2000, 170},
    {1250, 0.36f, 0.40f, 2800, 150},
    {1560, 0.27f, 0.45f, 1700, 185},
    {1320, 0.33f, 0.35f, 2400, 160},
};

// The variant is a template parameter because AudioClip::Shared takes a builder without arguments:
// each index becomes a function of its own, and so a clip of its own.
template <int kVariant>
AudioClip BuildShot() {
  const ShotVariant& v = kShots[kVariant];
  Synth s(0.12, false);
  // Designated initializers must follow the order in which Patch declares its fields, and those
  // left out keep Patch's defaults. A glide below 1 makes the pitch fall; BuildPowerUp() uses one
  // above 1 to rise.
  const Patch zap{.wave = Wave::Square,
                  .duty = v.duty,
                  .attack = 0.001f,
                  .decay = 0.03f,
                  .sustain = 0.4f,
                  .release = 0.025f,
                  .lowPass = 4500,
                  .glide = v.glide};
  // With no sustain this is only a tick at the front of the shot. The high-pass differs by
  // variant, from 1700 to 2800, so the crack changes colour as well as the zap.
  const Patch burst{.wave = Wave::Noise,
                    .attack = 0.0005f,
                    .decay = 0.012f,
                    .sustain = 0.0f,
                    .highPass = v.crackHz};
  const Patch thump{.wave = Wave::Sine,
                    .attack = 0.0005f,
                    .decay = 0.03f,
                    .sustain = 0.0f,
                    .pitchDrop = 1.0f,
                    .pitchDecay = 0.01f};
  // All three layers start at 0, so they are heard as one shot. The longest ends at 0.055 plus a
  // release of 0.025, or 0.08, inside the 0.12 given to the synth.
  s.Note(zap, 0, 0.055, v.zapHz, 0.5f);
  s.Note(burst, 0, 0.025, 1000, 0.35f);
  s.Note(thump, 0, 0.045, v.thumpHz, 0.5f);
  // The note gains balance the layers against one another; the level given here sets how loud the
  // clip is beside other effects. Names count from 1, so variant 0 becomes sfx-shot-1.
  return s.ToNormalizedClip("sfx-shot-" + std::to_string(kVariant + 1), 0.55f);
}

// Heavier than BuildShot(): the body sits at 80 Hz instead of 150 to 185, and the clip is
// normalized to 0.9 instead of 0.55.
AudioClip BuildTopGun() {
  Synth s(0.35, false);
  const Patch crack{.wave = Wave::Noise,
                    .attack = 0.0005f,
                    .decay = 0.04f,
                    .sustain = 0.0f,
                    .release = 0.03f,
                    .lowPass = 3000,
                    .filterSweep = 6000,
                    .filterDecay = 0.02f};
  const Patch boom{.wave = Wave::Sine,
                   .attack = 0.0005f,
                   .decay = 0.09f,
                   .sustain = 0.0f,
                   .release = 0.05f,
                   .pitchDrop = 1.5f,
                   .pitchDecay = 0.015f,
                   .drive = 0.7f};
  // A modulator at 1.41 times the carrier gives overtones that fit no harmonic series, which the
  // ear takes for struck metal.
  const Patch clank{.wave = Wave::Sine,
                    .attack = 0.0005f,
                    .decay = 0.05f,
                    .sustain = 0.0f,
                    .fmRatio = 1.41f,
                    .fmIndex = 3.0f,
                    .fmDecay = 0.03f};
  s.Note(crack, 0, 0.05, 1000, 0.6f);
  s.Note(boom, 0, 0.12, 80, 0.8f);
  // Starts at 0.06, just after the crack's 0.05 is over, so it is heard as a separate movement,
  // and it is set off-centre.
  s.Note(clank, 0.06, 0.05, 600, 0.25f, 0.3f);  // the breech cycling
  return s.ToNormalizedClip("sfx-top-gun", 0.9f);
}

// A triangle wave with a short touch of FM keeps this softer than the gun's square zap, and it has
// no noise or bass layer, so the two can be told apart.
AudioClip BuildDroneShot() {
  Synth s(0.12, false);
  const Patch zap{.wave = Wave::Triangle,
                  .attack = 0.001f,
                  .decay = 0.04f,
                  .sustain = 0.2f,
                  .release = 0.02f,
                  .glide = 0.4f,
                  .fmRatio = 2.0f,
                  .fmIndex = 1.5f,
                  .fmDecay = 0.02f};
  s.Note(zap, 0, 0.07, 2200, 0.7f);
  return s.ToNormalizedClip("sfx-drone-shot", 0.9f);
}

// Three layers: a long noise roar, a falling bass boom and scattered crackles. The roar lasts
// longest, to 1.0 plus a 0.3 release, which fits in the 1.5 given to the synth.
AudioClip BuildExplosion() {
  Synth s(1.5, false);
  const Patch roar{.wave = Wave::Noise,
                   .attack = 0.002f,
                   .decay = 0.35f,
                   .sustain = 0.0f,
                   .release = 0.3f,
                   .lowPass = 500,
                   .filterSweep = 5000,
                   .filterDecay = 0.2f,
                   .drive = 1.0f};
  const Patch boom{.wave = Wave::Sine,
                   .attack = 0.001f,
                   .decay = 0.3f,
                   .sustain = 0.0f,
                   .release = 0.2f,
                   .pitchDrop = 2.0f,
                   .pitchDecay = 0.08f,
                   .drive = 0.8f};
  const Patch crackle{
      .wave = Wave::Noise, .attack = 0.0005f, .decay = 0.012f, .sustain = 0.0f, .highPass = 1500};
  s.Note(roar, 0, 1.0, 1000, 0.9f);
  s.Note(boom, 0, 0.6, 55, 0.8f);
  // The gaps are uneven and mostly widen, from about 0.05 to 0.15, so the crackles sound like
  // debris and not a rhythm. The last falls at 0.7, while the roar still runs.
  const double times[] = {0.05, 0.11, 0.16, 0.24, 0.31, 0.42, 0.55, 0.7};
  for (int i = 0; i < 8; ++i) {
    // Gains fall from 0.5 to 0.15 at i = 7. A ninth or tenth crackle would still be above zero,
    // but an eleventh would reach it. Even crackles go to one side and odd ones to the other.
    s.Note(crackle, times[i], 0.02, 1000, 0.5f - 0.05f * i, i % 2 ? 0.5f : -0.5f);
  }
  return s.ToNormalizedClip("sfx-explosion", 0.95f);
}

// The roar and bass of BuildExplosion() without the crackles, cut to about a third of the length:
// the roar's decay is 0.12 against 0.35, and the bass is a little higher, 70 against 55.
AudioClip BuildBlast() {
  Synth s(0.5, false);
  const Patch roar{.wave = Wave::Noise,
                   .attack = 0.001f,
                   .decay = 0.12f,
                   .sustain = 0.0f,
                   .release = 0.1f,
                   .lowPass = 700,
                   .filterSweep = 6000,
                   .filterDecay = 0.06f,
                   .drive = 0.8f};
  const Patch thud{.wave = Wave::Sine,
                   .attack = 0.0005f,
                   .decay = 0.12f,
                   .sustain = 0.0f,
                   .release = 0.08f,
                   .pitchDrop = 2.0f,
                   .pitchDecay = 0.03f,
                   .drive = 0.6f};
  s.Note(roar, 0, 0.3, 1000, 0.9f);
  s.Note(thud, 0, 0.2, 70, 0.8f);
  return s.ToNormalizedClip("sfx-blast", 0.9f);
}

AudioClip BuildCoin() {
  Synth s(0.4, false);
  const Patch blip{.wave = Wave::Square,
                   .attack = 0.001f,
                   .decay = 0.15f,
                   .sustain = 0.35f,
                   .release = 0.08f,
                   .lowPass = 8000};
  // The second note starts at 0.06, exactly where the first one's length ends, so the pair is
  // heard as one quick step up of five semitones.
  s.Note(blip, 0, 0.06, Synth::MidiHz(83), 0.5f);    // B5
  s.Note(blip, 0.06, 0.2, Synth::MidiHz(88), 0.5f);  // E6
  return s.ToNormalizedClip("sfx-coin", 0.6f);
}

// Beeps start at 0, 1 and 2 and the go at 3, so the strikes are one second apart. Whatever is
// timed to the go must expect it three seconds into the clip.
AudioClip BuildCountdown() {
  Synth s(3.8, false);
  const Patch beep{.wave = Wave::Sine,
                   .attack = 0.002f,
                   .decay = 0.3f,
                   .sustain = 0.7f,
                   .release = 0.12f,
                   .fmRatio = 1.0f,
                   .fmIndex = 1.2f,
                   .fmDecay = 0.2f};
  // The go rings out from its strike instead of holding: higher and brighter than the beeps, so
  // a held tone that long would be the loudest thing in a run.
  Patch go = beep;
  // Only the envelope differs from the beep. A faster decay to a low sustain makes it a strike,
  // and the longer release lets it ring to 3 + 0.2 + 0.25 = 3.45, inside the 3.8 allotted.
  go.decay = 0.15f;
  go.sustain = 0.2f;
  go.release = 0.25f;
  // The loop index doubles as the start time in seconds.
  for (int i = 0; i < 3; ++i) s.Note(beep, i, 0.16, Synth::MidiHz(81), 0.6f);  // A5
  // Twelve semitones above the beeps, so exactly an octave: 1760 Hz over 880.
  s.Note(go, 3, 0.2, Synth::MidiHz(93), 0.6f);                                 // A6
  return s.ToNormalizedClip("sfx-countdown", 0.7f);
}

// Two layers without sustain, a pitched tick and a shorter high-passed snap, so nothing rings on
// after the press.
AudioClip BuildClick() {
  Synth s(0.06, false);
  const Patch tick{.wave = Wave::Triangle,
                   .attack = 0.0005f,
                   .decay = 0.012f,
                   .sustain = 0.0f,
                   .release = 0.01f,
                   .pitchDrop = 0.5f,
                   .pitchDecay = 0.005f};
  const Patch snap{.wave = Wave::Noise,
                   .attack = 0.0003f,
                   .decay = 0.004f,
                   .sustain = 0.0f,
                   .release = 0.005f,
                   .highPass = 3000};
  s.Note(tick, 0, 0.02, 1800, 0.6f);
  s.Note(snap, 0, 0.005, 1000, 0.3f);
  return s.ToNormalizedClip("sfx-click", 0.5f);
}

AudioClip BuildRefuse() {
  Synth s(0.4, false);
  // A detune of 90 cents is nearly a semitone, which makes the tone beat roughly. The near-full
  // sustain holds that buzz for the whole note.
  const Patch buzz{.wave = Wave::Square,
                   .detuneCents = 90,
                   .attack = 0.004f,
                   .sustain = 0.9f,
                   .release = 0.03f,
                   .lowPass = 1400,
                   .drive = 0.6f};
  s.Note(buzz, 0, 0.12, 110, 0.6f);
  // 104 Hz is about a semitone below 110, and this second buzz is longer, so the pair sinks like a
  // "no".
  s.Note(buzz, 0.17, 0.16, 104, 0.6f);
  return s.ToNormalizedClip("sfx-refuse", 0.6f);
}

// Two noise rattles for the drawer, then two bells. The last bell ends at 0.16 + 0.6 + 0.3 = 1.06,
// only just inside the 1.1 allotted, so a longer ring needs a longer synth.
AudioClip BuildBuy() {
  Synth s(1.1, false);
  const Patch drawer{.wave = Wave::Noise,
                     .attack = 0.001f,
                     .decay = 0.04f,
                     .sustain = 0.0f,
                     .release = 0.03f,
                     .lowPass = 9000,
                     .highPass = 2500};
  // The ratio 2.76 is no whole number, so the overtones are inharmonic like a bell's. The FM fades
  // faster than the note, leaving a purer tone as it rings.
  const Patch bell{.wave = Wave::Sine,
                   .attack = 0.001f,
                   .decay = 0.35f,
                   .sustain = 0.0f,
                   .release = 0.3f,
                   .fmRatio = 2.76f,
                   .fmIndex = 2.2f,
                   .fmDecay = 0.15f};
  s.Note(drawer, 0, 0.05, 1000, 0.5f);
  s.Note(drawer, 0.07, 0.04, 1000, 0.35f);
  // The bells overlap, the second entering 0.08 after the first and four semitones higher, and
  // each is set to its own side.
  s.Note(bell, 0.08, 0.6, Synth::MidiHz(96), 0.45f, -0.2f);  // C7
  s.Note(bell, 0.16, 0.6, Synth::MidiHz(100), 0.4f, 0.2f);   // E7
  // Bells this high ring where the ear is keenest: this far under full scale a purchase is
  // heard as loud as a run's big moments, not over them.
  return s.ToNormalizedClip("sfx-buy", 0.27f);
}

AudioClip BuildPowerUp() {
  Synth s(0.65, false);
  // A square held at full strength for half a second would outdo a kill: it strikes, then
  // settles to carry the rise.
  const Patch sweep{.wave = Wave::Square,
                    .attack = 0.005f,
                    .decay = 0.12f,
                    .sustain = 0.45f,
                    .release = 0.1f,
                    .lowPass = 6000,
                    .glide = 8.0f,
                    .vibratoHz = 18.0f,
                    .vibratoDepth = 0.05f};
  s.Note(sweep, 0, 0.45, 220, 0.5f, -0.2f);
  // An octave above the first voice but for 1 Hz: 441 against 440. With the late start and the
  // opposite side, this keeps the two from fusing into one flat tone.
  s.Note(sweep, 0.02, 0.45, 441, 0.25f, 0.2f);
  return s.ToNormalizedClip("sfx-powerup", 0.45f);
}

// Three layers struck together: an FM clang for the metal, a low thump for the weight and a brief
// scrape of noise. Only the clang lasts, to 0.28 with its release.
AudioClip BuildHit() {
  Synth s(0.35, false);
  const Patch clang{.wave = Wave::Sine,
                    .attack = 0.0005f,
                    .decay = 0.1f,
                    .sustain = 0.0f,
                    .release = 0.08f,
                    .fmRatio = 1.41f,
                    .fmIndex = 4.0f,
                    .fmDecay = 0.05f};
  const Patch thump{.wave = Wave::Sine,
                    .attack = 0.0005f,
                    .decay = 0.06f,
                    .sustain = 0.0f,
                    .pitchDrop = 1.0f,
                    .pitchDecay = 0.02f,
                    .drive = 0.5f};
  const Patch scrape{
      .wave = Wave::Noise, .attack = 0.0005f, .decay = 0.02f, .sustain = 0.0f, .highPass = 2500};
  // The clang uses the top gun's 1.41 ratio with a stronger index, 4 against 3, so it sounds
  // harsher.
  s.Note(clang, 0, 0.2, 320, 0.5f);
  s.Note(thump, 0, 0.1, 90, 0.6f);
  s.Note(scrape, 0, 0.03, 1000, 0.3f);
  return s.ToNormalizedClip("sfx-hit", 0.7f);
}

AudioClip BuildWarning() {
  Synth s(2.5, false);
  // Vibrato this deep is the siren's wail: two rises and falls a second.
  const Patch siren{.wave = Wave::Saw,
                    .detuneCents = 6,
                    .attack = 0.05f,
                    .sustain = 1.0f,
                    .release = 0.2f,
                    .lowPass = 3000,
                    .vibratoHz = 2.0f,
                    .vibratoDepth = 0.22f};
  // At two wails a second, 2.25 seconds hold four and a half. With the 0.2 release the siren ends
  // at 2.45, inside the 2.5 allotted.
  s.Note(siren, 0, 2.25, 700, 0.5f);
  // 1050 is one and a half times 700, a fifth above. Both voices share one patch, so they wail in
  // step.
  s.Note(siren, 0, 2.25, 1050, 0.2f);
  return s.ToNormalizedClip("sfx-warning", 0.65f);
}

AudioClip BuildMissileWarning() {
  Synth s(0.6, false);
  // Each beep strikes and falls away at once: heard over a fight without a steady tone
  // piercing it, and every other one softer, so the loop counts rather than drills.
  const Patch beep{.wave = Wave::Square,
                   .attack = 0.002f,
                   .decay = 0.025f,
                   .sustain = 0.25f,
                   .release = 0.02f,
                   .lowPass = 3500};
  // Starts fall at 0, 0.15, 0.3 and 0.45, and the clip lasts 0.6 = 4 x 0.15, so a loop brings the
  // next strong beep on the beat. Change the count or spacing only together with the synth's
  // length.
  for (int i = 0; i < 4; ++i) s.Note(beep, 0.15 * i, 0.05, 1500, i % 2 ? 0.3f : 0.5f);
  return s.ToNormalizedClip("sfx-missile-warning", 0.55f);
}

}  // namespace

std::shared_ptr<const AudioClip> SoundLibrary::Shot(int variant) {
  // The static array is filled once, on the first call, and C++ makes that initialization
  // thread-safe. That call asks for all four variants, not just the one wanted.
  static const std::shared_ptr<const AudioClip> shots[kShotVariants] = {
      AudioClip::Shared<BuildShot<0>>(), AudioClip::Shared<BuildShot<1>>(),
      AudioClip::Shared<BuildShot<2>>(), AudioClip::Shared<BuildShot<3>>()};
  // In C++ the remainder of a negative number is negative, so it is shifted up and reduced again:
  // -1 gives -1, then 3, then 3; 5 gives 1, then 5, then 1. Callers can pass a running volley
  // count.
  return shots[((variant % kShotVariants) + kShotVariants) % kShotVariants];
}
// The builder is the template argument, so every effect has its own instantiation of Shared. The
// clip is handed out as const because its callers share it.
std::shared_ptr<const AudioClip> SoundLibrary::TopGun() { return AudioClip::Shared<BuildTopGun>(); }
std::shared_ptr<const AudioClip> SoundLibrary::DroneShot() {
  return AudioClip::Shared<BuildDroneShot>();
}
std::shared_ptr<const AudioClip> SoundLibrary::Explosion() {
  return AudioClip::Shared<BuildExplosion>();
}
std::shared_ptr<const AudioClip> SoundLibrary::Blast() { return AudioClip::Shared<BuildBlast>(); }
std::shared_ptr<const AudioClip> SoundLibrary::Coin() { return AudioClip::Shared<BuildCoin>(); }
std::shared_ptr<const AudioClip> SoundLibrary::Countdown() {
  return AudioClip::Shared<BuildCountdown>();
}
std::shared_ptr<const AudioClip> SoundLibrary::Click() { return AudioClip::Shared<BuildClick>(); }
std::shared_ptr<const AudioClip> SoundLibrary::Refuse() { return AudioClip::Shared<BuildRefuse>(); }
std::shared_ptr<const AudioClip> SoundLibrary::Buy() { return AudioClip::Shared<BuildBuy>(); }
std::shared_ptr<const AudioClip> SoundLibrary::PowerUp() {
  return AudioClip::Shared<BuildPowerUp>();
}
std::shared_ptr<const AudioClip> SoundLibrary::Hit() { return AudioClip::Shared<BuildHit>(); }
std::shared_ptr<const AudioClip> SoundLibrary::Warning() {
  return AudioClip::Shared<BuildWarning>();
}
std::shared_ptr<const AudioClip> SoundLibrary::MissileWarning() {
  return AudioClip::Shared<BuildMissileWarning>();
}

}  // namespace game
