/*
 * Sets up missile strikes in two separate steps. Build places the lasting objects in the world:
 * the shooter and, below the view, the zone for missiles that have passed. RegisterTemplates files
 * three factories under their template names, and these make a warning, a line or a missile only
 * when one is asked for, so it has to run before the first such request. The pieces share a
 * drawing order and the header's speed, which carries a missile down towards the zone.
 */
#include "game/scenes/MissileScenery.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Templates.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Animator.h"
#include "game/art/SoundLibrary.h"
#include "game/art/SpriteLibrary.h"
#include "game/core/Names.h"
#include "game/core/SoundLevels.h"
#include "game/enemies/MissileShooting.h"
#include "game/enemies/RemoveMissile.h"
#include "game/enemies/StrikeRumble.h"
#include "game/pickups/DestroyExplosion.h"
#include "game/player/CarContact.h"
#include "game/player/MoveBullet.h"

namespace game {

namespace {

using engine::GameObject;

// The line is drawn at 29, the missile at 30 and the sign at 31, so the missile covers its line
// and the sign covers both.
constexpr int kMissileOrder = 30;

// The marker stands at the top of the view, under the HUD's top bar: its sign is drawn this far
// lower, on the open road.
constexpr float kSignBelowMarker = 1.4f;

GameObject* Warning(engine::World& world) {
  GameObject* marker = world.CreateObject(tpl::MissileWarning);
  auto* beep = marker->AddComponent<engine::AudioSource>();
  beep->clip = SoundLibrary::MissileWarning();
  beep->volume = level::kMissileBeep;
  beep->loop = true;
  beep->panPerUnit = level::kPanPerUnit;
  beep->playOnAwake = true;
  GameObject* sign = world.CreateObject("MissileWarningSign", marker);
  sign->transform().localPosition = {0.0f, -kSignBelowMarker, 0.0f};
  sign->AddComponent<engine::SpriteRenderer>(SpriteLibrary::WarningSign(), kMissileOrder + 1);
  // A pulse that catches the eye.
  auto* pulse = sign->AddComponent<engine::Animator>();
  engine::Animator::Clip beat;
  beat.duration = 0.25f;
  beat.loop = true;
  // The scale climbs from 1 to 1.075 at t = 0.5 and returns to 1, so the loop joins without a
  // jump, four beats a second.
  beat.pose = [](GameObject& o, float t) {
    o.transform().localScale = glm::vec3(1.0f + 0.15f * (t < 0.5f ? t : 1.0f - t));
  };
  pulse->AddClip("Beat", beat);
  pulse->playOnEnable = "Beat";
  return marker;
}

GameObject* Line(engine::World& world) {
  GameObject* line = world.CreateObject(tpl::MissileLine);
  auto* strip =
      line->AddComponent<engine::SpriteRenderer>(SpriteLibrary::WarningStrip(), kMissileOrder - 1);
  strip->size = glm::vec2(1.4f, 20.0f);
  auto* fade = line->AddComponent<engine::Animator>();
  engine::Animator::Clip out;
  out.duration = 1.0f;
  engine::Ref<engine::SpriteRenderer> look = strip;
  out.pose = [look](GameObject&, float t) {
    // Alpha falls from 200 through 100 at half time to 0.
    if (look) look->color.a = static_cast<uint8_t>(200 * (1.0f - t));
  };
  fade->AddClip("Fade", out);
  fade->playOnEnable = "Fade";
  line->AddComponent<DestroyExplosion>();
  return line;
}

GameObject* Missile(engine::World& world) {
  GameObject* missile = world.CreateObject(tpl::Missile);
  missile->tag = tag::Missile;
  CarContact::Attach(*missile);
  missile->AddComponent<engine::SpriteRenderer>(SpriteLibrary::Missile(), kMissileOrder);
  missile->AddComponent<engine::Rigidbody2D>();
  missile->AddComponent<engine::BoxCollider2D>()->size = {0.5f, 1.6f};
  // Flies along its own up axis backwards: straight down its column.
  missile->AddComponent<MoveBullet>()->BulletSpeed = -MissileScenery::kMissileSpeed;
  missile->AddComponent<StrikeRumble>();
  return missile;
}

}  // namespace

void MissileScenery::Build(engine::World& world) {
  world.CreateObject("MissileShooting")->AddComponent<MissileShooting>();
  GameObject* zone = world.CreateObject("RemoveMissile");
  // With a height of 6 the zone spans y -19 to -13. At 22 units a second a missile moves about
  // 0.37 in a sixtieth of a second, so it cannot step over the zone between frames.
  zone->transform().localPosition = {0.0f, -16.0f, 0.0f};
  zone->AddComponent<engine::BoxCollider2D>()->size = {14.0f, 6.0f};
  zone->AddComponent<RemoveMissile>();
}

void MissileScenery::RegisterTemplates(engine::Templates& templates) {
  templates.Register(tpl::MissileWarning, &Warning);
  templates.Register(tpl::MissileLine, &Line);
  templates.Register(tpl::Missile, &Missile);
}

}  // namespace game
