// The sounds' levels against each other, measured on the clips: music, guns and the missile beep in
// their places, the car's explosion the biggest moment without startling, the gun's variants, and
// no offset.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <span>
#include <vector>

#include "engine/audio/AudioMixer.h"
#include "engine/audio/VoiceMixer.h"
#include "game/art/MusicLibrary.h"
#include "game/art/SoundLibrary.h"
#include "game/core/SoundLevels.h"
#include "support/SoundMeter.h"

namespace game {
namespace {

using testing_support::LoudnessDb;

constexpr int kRate = engine::AudioClip::kSampleRate;
constexpr float kDefaultMusicDb = -25.0f;  // the "Music" slider's stored default; "Sfx" is 0

// The real mixer's output over `seconds`, with `start` called at each frame of 1/100 s.
template <typename Start>
std::vector<int16_t> Render(double seconds, Start start) {
  engine::VoiceMixer mixer;
  std::vector<int16_t> out, frame(2 * kRate / 100);
  for (int i = 0; i < int(seconds * 100); ++i) {
    start(mixer, i);
    mixer.Render(frame.data(), kRate / 100);
    out.insert(out.end(), frame.begin(), frame.end());
  }
  return out;
}

// The gun at its level: a volley every 0.1 s, the variants in turn, as a held trigger fires.
std::vector<int16_t> GunStream(double seconds) {
  int volley = 0;
  return Render(seconds, [&](engine::VoiceMixer& m, int frame) {
    if (frame % 10 == 0) m.Play(*SoundLibrary::Shot(volley++), false, level::kGun, 1.0f, 0.0f);
  });
}

double LoudestWindowDb(const std::vector<int16_t>& samples, double window) {
  const size_t size = 2 * size_t(window * kRate), hop = size / 4;
  double loudest = -200;
  for (size_t at = 0; at + size <= samples.size(); at += hop) {
    loudest = std::max(loudest, LoudnessDb(std::span<const int16_t>(samples).subspan(at, size)));
  }
  return loudest;
}

// At the stored sliders the music sits a few dB under the fight and the steady gun stream
// under the music; a missile strike's beeping is heard clear of the guns, never far over them.
TEST(MixBalanceTest, MusicGunsAndTheMissileBeepSitWhereTheyShould) {
  const double guns = LoudnessDb(GunStream(4.0));
  const std::vector<int16_t> music = Render(8.0, [](engine::VoiceMixer& m, int frame) {
    if (frame == 0) {
      m.Play(*MusicLibrary::Asphalt(), true,
             level::kMusic * engine::AudioMixer::DbToGain(kDefaultMusicDb), 1.0f, 0.0f);
    }
  });
  const std::vector<int16_t> beep = Render(2.4, [](engine::VoiceMixer& m, int frame) {
    if (frame == 0) m.Play(*SoundLibrary::MissileWarning(), true, level::kMissileBeep, 1.0f, 0.0f);
  });
  const double tune = LoudnessDb(music);
  EXPECT_LT(guns, tune) << "the gun is not the loudest steady sound";
  EXPECT_GT(guns, tune - 6.0) << "yet it is heard";
  const double beepPeak = LoudestWindowDb(beep, 0.4);
  EXPECT_LE(beepPeak - guns, 6.0);
  EXPECT_GT(beepPeak - guns, 0.0) << "the beep is heard over the guns";
}

double LoudestMomentDb(const std::vector<int16_t>& samples) {
  const std::vector<double> loudness = testing_support::WeightedLoudness(samples, kRate, 0.4);
  return *std::max_element(loudness.begin(), loudness.end());
}

// Played for an hour, no sound startles: the car's explosion is the biggest moment of a run,
// every other sound that stands out of the fight (a countdown's go, the boss's siren, a pickup's
// sweep, a purchase's bells) comes in under it, and it stands above the steady gun stream by
// no more than a big moment needs.
TEST(MixBalanceTest, TheCarsExplosionIsTheBiggestMomentWithoutStartling) {
  const auto alone = [](const engine::AudioClip& clip, float volume) {
    return LoudestMomentDb(Render(clip.Length() + 0.5, [&](engine::VoiceMixer& m, int frame) {
      if (frame == 0) m.Play(clip, false, volume, 1.0f, 0.0f);
    }));
  };
  const double explosion = alone(*SoundLibrary::Explosion(), level::kExplosion);
  const std::vector<double> guns = testing_support::WeightedLoudness(GunStream(4.0), kRate, 3.0);
  EXPECT_LE(explosion - guns.front(), 12.0) << "over the gun stream";
  EXPECT_GE(explosion - guns.front(), 8.0) << "yet it is big";
  const struct {
    const char* name;
    std::shared_ptr<const engine::AudioClip> clip;
    float volume;
  } others[] = {{"blast", SoundLibrary::Blast(), level::kBlast},
                {"hit", SoundLibrary::Hit(), level::kHit},
                {"power-up", SoundLibrary::PowerUp(), level::kPickup},
                {"coin", SoundLibrary::Coin(), level::kPickup},
                {"countdown", SoundLibrary::Countdown(), level::kCountdown},
                {"siren", SoundLibrary::Warning(), level::kWarning},
                {"missile beep", SoundLibrary::MissileWarning(), level::kMissileBeep},
                {"roof gun", SoundLibrary::TopGun(), level::kTopGun},
                {"purchase", SoundLibrary::Buy(), level::kMenu}};
  for (const auto& other : others) {
    EXPECT_LE(alone(*other.clip, other.volume), explosion - 1.0) << other.name;
  }
}

// Volleys come one after another: each of the gun's variants sounds unlike the others.
TEST(MixBalanceTest, TheGunsVariantsDiffer) {
  for (int a = 0; a < SoundLibrary::kShotVariants; ++a) {
    for (int b = a + 1; b < SoundLibrary::kShotVariants; ++b) {
      const auto& x = SoundLibrary::Shot(a)->Samples();
      const auto& y = SoundLibrary::Shot(b)->Samples();
      double difference = 0, energy = 0;
      for (size_t i = 0; i < std::min(x.size(), y.size()); ++i) {
        difference += std::pow(double(x[i]) - y[i], 2);
        energy += double(x[i]) * x[i];
      }
      EXPECT_GT(difference, 0.2 * energy) << "variants " << a << " and " << b;
    }
  }
}

// Square waves of uneven duty and lopsided envelopes leave no offset in any clip: it would eat
// headroom and thump at every start and stop.
TEST(MixBalanceTest, NoClipCarriesAnOffset) {
  using Clip = std::shared_ptr<const engine::AudioClip> (*)();
  const Clip clips[] = {[] { return SoundLibrary::Shot(0); },
                        [] { return SoundLibrary::Shot(3); },
                        SoundLibrary::TopGun,
                        SoundLibrary::DroneShot,
                        SoundLibrary::Explosion,
                        SoundLibrary::Blast,
                        SoundLibrary::Coin,
                        SoundLibrary::Countdown,
                        SoundLibrary::Click,
                        SoundLibrary::Refuse,
                        SoundLibrary::Buy,
                        SoundLibrary::PowerUp,
                        SoundLibrary::Hit,
                        SoundLibrary::Warning,
                        SoundLibrary::MissileWarning,
                        MusicLibrary::Asphalt,
                        MusicLibrary::Offroad,
                        MusicLibrary::Snow};
  for (Clip clip : clips) {
    const auto made = clip();
    EXPECT_LT(std::abs(testing_support::Offset(made->Samples())), 0.001) << made->name;
  }
}

}  // namespace
}  // namespace game
