#pragma once

#include <memory>

#include "engine/render/Color.h"
#include "engine/render/Sprite.h"

namespace game {

// The art of the effects demonstration: marquee lamps, the textures of beams, streaks and
// shock waves, flashes and sparks (all white, to be tinted and added), and the test range: its
// floor, the turret, armoured targets and a pane the beams pass through. Made once per run of
// the app, drawn the first time they are shown.
class EffectArt {
 public:
  static constexpr float kPixelsPerUnit = 96;
  // The floor covers the default camera's whole view.
  static constexpr float kFloorWidth = 11.25f;
  static constexpr float kFloorHeight = 20.0f;
  // From the turret's pivot (its turning point) to the mouth of its barrel, in world units.
  static constexpr float kMuzzle = 1.45f;

  enum class Bulb { kAmber, kCyan };

  // UI images, square: a lit bulb with its halo, drawn over the dark one at the same rect.
  static std::shared_ptr<engine::Sprite> LampLit(Bulb bulb);
  static std::shared_ptr<engine::Sprite> LampDark(Bulb bulb);
  // Line and mesh textures: u along, v across.
  static std::shared_ptr<engine::Sprite> BeamTexture();
  static std::shared_ptr<engine::Sprite> StreakTexture();
  static std::shared_ptr<engine::Sprite> RingTexture();  // v from the inner edge to the outer
  // One unit across.
  static std::shared_ptr<engine::Sprite> FlashStar();
  static std::shared_ptr<engine::Sprite> Spark();
  static std::shared_ptr<engine::Sprite> Floor();
  static std::shared_ptr<engine::Sprite> Turret();  // points up
  static std::shared_ptr<engine::Sprite> Target(float width, float height);
  static std::shared_ptr<engine::Sprite> Pane(float width, float height);
  // A hue in 0..1 round the colour wheel, never quite black in any channel: the beam's colour
  // as the colour slider picks it.
  static engine::Color Hue(float v);
  // The track of the colour slider: the hues it picks from left to right.
  static std::shared_ptr<engine::Sprite> HueTrack();
};

}  // namespace game
