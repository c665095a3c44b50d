/*
 * Lays out a marquee of lamps in two rows, a large one round a frame and a small one across it,
 * and hands them to a LightChaser. Build creates the chaser first, because the sizes of its two
 * arrays decide how many lamps are made.
 */
#include "game/scenes/LampMarquee.h"

#include <string>

#include "engine/core/World.h"
#include "game/effects/LightChaser.h"
#include "game/scenes/UiFactory.h"

namespace game {

namespace {

using engine::GameObject;
using UI = UiFactory;

// Walks clockwise, taking each side's count off i. A side stops one pitch short of its far corner,
// which the next side begins with, so no lamp is doubled: 0 is top left, 14 top right, 19 bottom
// right, 33 bottom left and 37 the last.
glm::vec2 LargeLampAt(const LampMarquee::Look& look, int i) {
  constexpr int kAlong = LampMarquee::kAlong, kDown = LampMarquee::kDown;
  const float w = kAlong * look.pitch, h = kDown * look.pitch;
  const glm::vec2 c = look.corner;
  if (i < kAlong) return c + glm::vec2(i * look.pitch, 0);
  if ((i -= kAlong) < kDown) return c + glm::vec2(w, i * look.pitch);
  if ((i -= kDown) < kAlong) return c + glm::vec2(w - i * look.pitch, h);
  return c + glm::vec2(0, h - (i - kAlong) * look.pitch);
}

// "L1" for the first of the large row: named after the chaser's fields.
std::string LampName(char row, int index) {
  std::string name(1, row);
  name += std::to_string(index + 1);
  return name;
}

GameObject* Lamp(GameObject* parent, const std::string& name, glm::vec2 centre, float size,
                 EffectArt::Bulb bulb) {
  SDL_FRect rect{centre.x - size / 2, centre.y - size / 2, size, size};
  UI::Picture(parent, name + "Socket", rect, EffectArt::LampDark(bulb));
  GameObject* lamp = parent->world().CreateObject(name, parent);
  UI::Picture(lamp, name + "Bulb", rect, EffectArt::LampLit(bulb));
  return lamp;
}

}  // namespace

void LampMarquee::Build(GameObject* parent, GameObject* chaserParent, const Look& look) {
  auto* lights =
      parent->world().CreateObject("LightChaser", chaserParent)->AddComponent<LightChaser>();
  for (int i = 0; i < static_cast<int>(lights->LargeLamps.size()); ++i) {
    lights->LargeLamps[i] =
        Lamp(parent, LampName('L', i), LargeLampAt(look, i), look.largeSize, look.large);
  }
  const int small = static_cast<int>(lights->SmallLamps.size());
  for (int i = 0; i < small; ++i) {
    // Centres the row on x 540: three lamps would stand at -1, 0 and 1 pitch from it.
    const glm::vec2 at{540 + (i - (small - 1) / 2.0f) * look.pitch, look.smallY};
    lights->SmallLamps[i] = Lamp(parent, LampName('l', i), at, look.smallSize, look.small);
  }
}

}  // namespace game
