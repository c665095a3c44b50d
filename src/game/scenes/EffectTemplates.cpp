/*
 * Registers builders for one-off explosions and sounds, each of which makes an object that cleans
 * up after itself. An explosion is a single animator clip: its pose function picks the sprite,
 * fade and size from the clip's progress, and the end of the clip destroys the object. BlastBurst
 * adds debris, flash and screen shake with the strengths given in Burst. A sound is an audio
 * source that plays at once, with DestroyWhenSilent to remove it.
 */
#include "game/scenes/EffectTemplates.h"

#include <algorithm>
#include <utility>

#include "engine/audio/AudioSource.h"
#include "engine/core/Templates.h"
#include "engine/core/World.h"
#include "engine/platform/Engine.h"
#include "engine/platform/ObjectCalls.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Animator.h"
#include "game/art/PropArt.h"
#include "game/art/SoundLibrary.h"
#include "game/art/SpriteLibrary.h"
#include "game/core/Names.h"
#include "game/core/SoundLevels.h"
#include "game/effects/BlastBurst.h"
#include "game/effects/DestroyWhenSilent.h"
#include "game/effects/ScreenShake.h"
#include "game/enemies/BossWreck.h"

namespace game {

namespace {

constexpr const char* kBurst = "Burst";
constexpr float kGrowth = 0.15f;   // how much bigger the cloud is at the end
constexpr float kFadeFrom = 0.8f;  // of the clip, when the last frames start to thin out

// Works out the whole look from t, the clip's progress from 0 to 1, and keeps no state between
// calls. The scale is the blast's base size.
void PoseExplosion(engine::GameObject& object, float t, float scale) {
  auto* renderer = object.GetComponent<engine::SpriteRenderer>();
  if (!renderer) return;
  // At t = 1 the product equals the frame count, one past the last frame, so it is capped.
  const int frame =
      std::min(static_cast<int>(t * PropArt::kExplosionFrames), PropArt::kExplosionFrames - 1);
  renderer->sprite = SpriteLibrary::Explosion(frame);
  // Stays at 1 until t reaches 0.8, then falls to 0 at the end. At t = 0.9 it is 0.5, an alpha of
  // about 128.
  const float fade = std::clamp((1.0f - t) / (1.0f - kFadeFrom), 0.0f, 1.0f);
  renderer->color.a = static_cast<uint8_t>(255 * fade + 0.5f);
  // Set from the base scale each time, so growth does not pile up: a tank's blast goes from 2.0 to
  // 2.3.
  object.transform().localScale = glm::vec3(scale * (1.0f + kGrowth * t));
}

// How hard a blast lands: its debris, its flash and its kick of the screen.
struct Burst {
  int pieces;
  float speed;
  float flashSize;
  float shake;
};

engine::GameObject* MakeExplosion(engine::World& world, const char* name, float length, float scale,
                                  const Burst& burst) {
  engine::GameObject* object = world.CreateObject(name);
  object->AddComponent<engine::SpriteRenderer>(SpriteLibrary::Explosion(0),
                                               EffectTemplates::kExplosionOrder);
  engine::Animator::Clip clip;
  clip.duration = length;
  // The scale is captured by value, since the clip goes on calling this long after MakeExplosion
  // has returned.
  clip.pose = [scale](engine::GameObject& o, float t) { PoseExplosion(o, t, scale); };
  // Ties the object's life to the clip, so a longer duration needs no separate timer to match.
  clip.onEnd.emplace_back([object] { engine::Destroy(object); });
  auto* animator = object->AddComponent<engine::Animator>();
  animator->AddClip(kBurst, std::move(clip));
  // Must be the name the clip was added under, or the blast has nothing to play.
  animator->playOnEnable = kBurst;
  auto* parts = object->AddComponent<BlastBurst>();
  parts->pieces = burst.pieces;
  parts->speed = burst.speed;
  parts->flashSize = burst.flashSize;
  parts->shake = burst.shake;
  return object;
}

// A sound that plays once and then removes its object.
engine::GameObject* MakeSound(engine::World& world, const char* name,
                              std::shared_ptr<const engine::AudioClip> clip, float volume,
                              float pitch = 1.0f) {
  engine::GameObject* object = world.CreateObject(name);
  auto* source = object->AddComponent<engine::AudioSource>();
  source->clip = std::move(clip);
  source->group = mixer::Sfx;
  source->volume = volume;
  source->pitch = pitch;
  // Pans the sound by its place in the world, so the spawner should put the object where the event
  // happened.
  source->panPerUnit = level::kPanPerUnit;
  source->playOnAwake = true;
  object->AddComponent<DestroyWhenSilent>();
  return object;
}

}  // namespace

// The builders run when an effect is spawned, not here, and each call makes a fresh object.
void EffectTemplates::Register(engine::Templates& templates) {
  templates.Register(tpl::Explosion2, [](engine::World& world) {
    // Eight pieces thrown fast, at 14. The tank's blast below throws more, 12, but slower, at 8,
    // and takes longer over it.
    return MakeExplosion(world, tpl::Explosion2, kExplosionLength, 1.0f,
                         {8, 14.0f, 3.6f, ScreenShake::kKill});
  });
  templates.Register(tpl::ExplosionTank, [](engine::World& world) {
    return MakeExplosion(world, tpl::ExplosionTank, kTankExplosionLength, kTankExplosionScale,
                         {12, 8.0f, 3.0f, ScreenShake::kBossBlast});
  });
  templates.Register(BossWreck::kBlast, [](engine::World& world) {
    // Lighter than the tank's blast, with 6 pieces and the shake of an ordinary kill, as several
    // of these go off on one wreck.
    return MakeExplosion(world, BossWreck::kBlast, kBossBlastLength, kBossBlastScale,
                         {6, 9.0f, 2.6f, ScreenShake::kKill});
  });
  templates.Register(tpl::ExplosionSfx, [](engine::World& world) {
    return MakeSound(world, tpl::ExplosionSfx, SoundLibrary::Explosion(), level::kExplosion);
  });
  templates.Register(kCountdownSfx, [](engine::World& world) {
    return MakeSound(world, kCountdownSfx, SoundLibrary::Countdown(), level::kCountdown);
  });
  // Kills come in runs: each blast a little higher or lower than the last.
  templates.Register(tpl::BlastSfx, [](engine::World& world) {
    // Drawn inside the builder so that each blast gets its own pitch; drawn outside, one value
    // would serve for them all.
    const float pitch = engine::Engine::Get().audio().Vary(2 * level::kPitchSpread);
    return MakeSound(world, tpl::BlastSfx, SoundLibrary::Blast(), level::kBlast, pitch);
  });
  templates.Register(tpl::HitSfx, [](engine::World& world) {
    return MakeSound(world, tpl::HitSfx, SoundLibrary::Hit(), level::kHit);
  });
  templates.Register(tpl::PickupSfx, [](engine::World& world) {
    return MakeSound(world, tpl::PickupSfx, SoundLibrary::PowerUp(), level::kPickup);
  });
}

}  // namespace game
