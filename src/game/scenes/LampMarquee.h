#pragma once

#include <SDL.h>

#include <glm/vec2.hpp>

#include "engine/core/GameObject.h"
#include "game/art/EffectArt.h"

namespace game {

// The two chasing lamp rows of a LightChaser, laid out on a canvas: the large row clockwise round
// a frame from its top-left corner (14 lamps along the top and the bottom, 5 down each side),
// the small row across it. Every lamp is a dark socket that always shows, with its lit bulb in
// the object the chaser switches; that object has no rect of its own, so the chase is no UI
// change for the trace (the bulb inside it keeps its canvas rect).
class LampMarquee {
 public:
  struct Look {
    glm::vec2 corner;  // of the frame, canvas pixels
    float pitch;       // from lamp to lamp in both rows
    float largeSize;   // of a lamp across
    float smallY;      // the small row's centre line, centred across the canvas
    float smallSize;
    EffectArt::Bulb large = EffectArt::Bulb::kAmber;
    EffectArt::Bulb small = EffectArt::Bulb::kCyan;
  };

  // The lamps go under `parent` (whose rect is the whole canvas); the chaser on a new object
  // under `chaserParent`, which should stay shown while the lamps come and go.
  static void Build(engine::GameObject* parent, engine::GameObject* chaserParent, const Look& look);

  static constexpr int kAlong = 14;
  static constexpr int kDown = 5;
};

}  // namespace game
