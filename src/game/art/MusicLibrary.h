#pragma once

#include <memory>

#include "engine/audio/AudioClip.h"

namespace game {

// The background music: one seamless loop per road theme, synthesized on first use and kept.
class MusicLibrary {
 public:
  // City roads: driving electro-rock in A minor, 132 bpm.
  static std::shared_ptr<const engine::AudioClip> Asphalt();
  // Dirt tracks: heavy, distorted rock in E minor, 118 bpm, with toms.
  static std::shared_ptr<const engine::AudioClip> Offroad();
  // Snow: bright bells and arpeggios in D major, 125 bpm.
  static std::shared_ptr<const engine::AudioClip> Snow();
};

}  // namespace game
