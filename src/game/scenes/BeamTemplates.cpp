// The templates of the effects demonstration's shots and what they leave behind, built from the
// engine's particles, lines and sprites; each section is one shot.

#include "game/scenes/BeamTemplates.h"

#include "engine/core/Templates.h"
#include "engine/core/World.h"
#include "engine/platform/ObjectCalls.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/PointLight.h"
#include "engine/render/SpriteRenderer.h"
#include "game/art/EffectArt.h"
#include "game/core/Names.h"
#include "game/effects/BeamCollision.h"
#include "game/effects/BeamLine.h"
#include "game/effects/BeamLineStyle.h"
#include "game/effects/BeamParam.h"
#include "game/effects/BeamWave.h"
#include "game/effects/BendingBeam.h"
#include "game/effects/BendingBeamHit.h"
#include "game/effects/Billboard.h"
#include "game/effects/Flash.h"
#include "game/effects/FlashStyle.h"
#include "game/effects/ParticleStyle.h"
#include "game/effects/RandomRotate.h"
#include "game/effects/ScaleWiggle.h"
#include "game/effects/ShotParticleEmitter.h"
#include "game/effects/ShotStreak.h"
#include "game/effects/StripMeshBuilder.h"
#include "game/effects/WaveRing.h"

namespace game {

namespace {

using engine::GameObject;
using engine::World;

// How long the roots of one-off effects stay, once their parts are done.
constexpr float kShotLife = 2.0f;
constexpr float kStreakLife = 0.5f;

// The child is created in its parent's own world, so helpers that get only an object need no World
// passed along.
GameObject* Child(GameObject* parent, const char* name) {
  return parent->world().CreateObject(name, parent);
}

// Parts tinted by code start see-through: a shot made during a frame is drawn once before its
// first frame gives them their colour.
engine::SpriteRenderer* Glowing(GameObject* object, std::shared_ptr<engine::Sprite> sprite,
                                int order) {
  auto* renderer = object->AddComponent<engine::SpriteRenderer>(std::move(sprite), order);
  renderer->additive = true;
  renderer->color = engine::Rgba{};
  return renderer;
}

// Starts with an empty colour for the same reason as Glowing. Intensity keeps the component's
// default unless the caller changes it through the returned pointer.
engine::PointLight* Light(GameObject* object, float range) {
  auto* light = object->AddComponent<engine::PointLight>();
  light->range = range;
  light->color = engine::Rgba{};
  return light;
}

// Sets only the look of the line. Its points are not given here, so the object also needs a
// component that lays them out, such as BeamLine, BendingBeam or ShotStreak.
engine::LineRenderer* Ribbon(GameObject* object, std::shared_ptr<engine::Sprite> texture,
                             float repeats, int order) {
  auto* line = object->AddComponent<engine::LineRenderer>();
  line->texture = std::move(texture);
  line->textureRepeats = repeats;
  line->additive = true;
  line->sortingOrder = order;
  return line;
}

// Sparks that fly back off what was hit (the object's up), fading as they slow.
engine::ParticleSystem* Sparks(GameObject* object, float size, float speedMax, float life) {
  auto* sparks = object->AddComponent<engine::ParticleSystem>();
  sparks->sprite = EffectArt::Spark();
  sparks->particleSize = size;
  // No particles are asked for yet. The caller picks how they come: BuildBeamHit sets a single
  // burst, BuildHitSpot a steady emissionRate.
  sparks->burst = 0;
  // The slowest spark leaves at 30% of the top speed, so a speedMax of 7 gives a range of 2.1 to
  // 7.
  sparks->speedMin = speedMax * 0.3f;
  sparks->speedMax = speedMax;
  sparks->lifetime = life;
  sparks->drag = 3.0f;
  sparks->spreadDegrees = 150.0f;
  sparks->collidesWith = 0;
  sparks->fadeOut = true;
  sparks->additive = true;
  sparks->startColor = engine::Rgba{};
  sparks->sortingOrder = BeamTemplates::kSparkOrder;
  return sparks;
}

// [SECTION] the straight shot and its impact

GameObject* BuildBeamShot(World& world) {
  // The root carries the shot's parameters and collision, while the visible parts hang below it as
  // children: the beam's line and the flash at the muzzle.
  GameObject* root = world.CreateObject(tpl::BeamShot);
  root->AddComponent<BeamParam>();
  // The impact is given by template name, not as an object, so BeamHit must be registered under
  // this same name for the hit to show.
  root->AddComponent<BeamCollision>()->HitEffect = tpl::BeamHit;
  GameObject* line = Child(root, obj::BeamLine);
  line->AddComponent<BeamLineStyle>();  // before the BeamLine, which draws with its values
  Ribbon(line, EffectArt::BeamTexture(), 3.0f, BeamTemplates::kBeamOrder);
  line->AddComponent<BeamLine>();
  GameObject* muzzle = Child(root, "MuzzleFlash");
  Glowing(muzzle, EffectArt::FlashStar(), BeamTemplates::kFlashOrder);
  Light(muzzle, 2.5f);
  muzzle->AddComponent<FlashStyle>();
  muzzle->AddComponent<Flash>()->MaxSize = 1.8f;
  muzzle->AddComponent<RandomRotate>();
  // One timer on the root ends the whole shot after 2 seconds; the line and the muzzle flash need
  // none of their own.
  engine::Destroy(root, kShotLife);
  return root;
}

// Has the same layout as the shot: BeamParam on the root, the drawn parts as children, and one
// timer on the root to clear them all away.
GameObject* BuildBeamHit(World& world) {
  GameObject* root = world.CreateObject(tpl::BeamHit);
  root->AddComponent<BeamParam>();
  GameObject* flash = Child(root, "HitFlash");
  Glowing(flash, EffectArt::FlashStar(), BeamTemplates::kFlashOrder);
  Light(flash, 2.0f);
  flash->AddComponent<FlashStyle>();
  auto* bang = flash->AddComponent<Flash>();
  bang->MaxSize = 1.6f;
  bang->AnimationSpeed = 0.07f;
  // Billboard takes the place of the RandomRotate component that the muzzle flash uses; here the
  // random turn is a setting of Billboard, with a range of 360.
  flash->AddComponent<Billboard>()->RandomRotate = 360.0f;
  GameObject* sparks = Child(root, "Sparks");
  // Replaces the burst of 0 set in Sparks. As emissionRate is left alone, the impact asks for just
  // these 16 sparks, at speeds from 2.1 to 7.
  Sparks(sparks, 0.22f, 7.0f, 0.45f)->burst = 16;
  sparks->AddComponent<ParticleStyle>();
  engine::Destroy(root, kShotLife);
  return root;
}

// [SECTION] the held, bending shot

GameObject* BuildHitSpot(GameObject* beam) {
  // The spot where the held beam lands, kept as a child of the beam for the beam's whole life
  // instead of being made anew at each impact.
  GameObject* spot = Child(beam, obj::GeroBeamHit);
  spot->AddComponent<BendingBeamHit>();
  struct Stream {
    const char* name;
    float size, speed, life, rate;
  };
  // Two layers make up the spray. The first is small, fast and dense: 80 a second living 0.35 s is
  // about 28 sparks at a time. The second is large, slow and sparse: 18 a second for 0.5 s is
  // about 9.
  for (Stream s : {Stream{obj::GeroParticleA, 0.2f, 7.0f, 0.35f, 80.0f},
                   Stream{obj::GeroParticleB, 0.55f, 2.0f, 0.5f, 18.0f}}) {
    GameObject* stream = Child(spot, s.name);
    engine::ParticleSystem* sparks = Sparks(stream, s.size, s.speed, s.life);
    // A steady rate instead of a burst, because the spray has to last as long as the beam is held
    // on something.
    sparks->emissionRate = s.rate;
    sparks->destroyWhenDone = false;  // it runs dry whenever the beam misses
    stream->AddComponent<ParticleStyle>();
  }
  GameObject* flash = Child(spot, obj::BeamFlash);
  Glowing(flash, EffectArt::FlashStar(), BeamTemplates::kFlashOrder);
  // Dimmer than the one-off flashes, which keep the default intensity.
  Light(flash, 1.8f)->intensity = 0.45f;
  flash->transform().localScale = glm::vec3(1.4f);
  flash->AddComponent<ScaleWiggle>();
  flash->AddComponent<RandomRotate>();
  return spot;
}

// Unlike the straight shot, this root has no timed Destroy: the beam is held, so its length is not
// known when it is built. Whatever fires it has to end it.
GameObject* BuildGeroShot(World& world) {
  GameObject* root = world.CreateObject(tpl::GeroShot);
  root->AddComponent<BeamParam>()->HeldOnShooter = true;
  // The ribbon sits on the root itself, next to the BendingBeam, whereas the straight shot puts
  // its line on a child.
  Ribbon(root, EffectArt::BeamTexture(), 4.0f, BeamTemplates::kBeamOrder);
  root->AddComponent<BendingBeam>()->Width = 0.45f;
  BuildHitSpot(root);
  auto* emitter = Child(root, obj::ShotParticleEmitter)->AddComponent<ShotParticleEmitter>();
  // Another link by name: the streaks come from the ShotParticle template, which Register has to
  // supply.
  emitter->ShotParticle = tpl::ShotParticle;
  emitter->Disturbance = 50.0f;
  // The glow at the beam's origin. It shares its name with the flash at the hit spot but has a
  // different parent, so a search by name must start from the right object. It is smaller, 0.5
  // against 1.4, and has no light.
  GameObject* flash = Child(root, obj::BeamFlash);
  Glowing(flash, EffectArt::FlashStar(), BeamTemplates::kFlashOrder);
  flash->transform().localScale = glm::vec3(0.5f);
  flash->AddComponent<ScaleWiggle>();
  flash->AddComponent<RandomRotate>();
  return root;
}

GameObject* BuildShotParticle(World& world) {
  GameObject* streak = world.CreateObject(tpl::ShotParticle);
  Ribbon(streak, EffectArt::StreakTexture(), 1.0f, BeamTemplates::kSparkOrder);
  streak->AddComponent<ShotStreak>();
  // Each streak carries its own short timer, as it is a separate root and not a child of the beam
  // that emits it. At half a second, streaks are cleared well before the 2 seconds of the other
  // one-off effects.
  engine::Destroy(streak, kStreakLife);
  return streak;
}

// [SECTION] the shock wave

GameObject* BuildWave(World& world) {
  // The ring is a mesh, not a sprite: StripMeshBuilder, BeamWave and WaveRing all work on this one
  // object. No timer is set here either.
  GameObject* wave = world.CreateObject(tpl::BeamWave);
  auto* ring = wave->AddComponent<engine::MeshRenderer>();
  ring->texture = EffectArt::RingTexture();
  ring->additive = true;
  ring->sortingOrder = BeamTemplates::kWaveOrder;
  wave->AddComponent<StripMeshBuilder>()->SplitMesh = 48;
  // Sized before it is shaped, so the ring shows each frame's size in that frame.
  wave->AddComponent<BeamWave>()->MaxScale = 1.6f;
  auto* shape = wave->AddComponent<WaveRing>();
  shape->OutSize = 0.6f;
  shape->Height = 0.2f;
  return wave;
}

}  // namespace

// Stores the builder functions under their names; no object is made at this point. Each name must
// be the one other code spawns by, such as the HitEffect and ShotParticle set above.
void BeamTemplates::Register(engine::Templates& templates) {
  templates.Register(tpl::BeamShot, &BuildBeamShot);
  templates.Register(tpl::BeamHit, &BuildBeamHit);
  templates.Register(tpl::GeroShot, &BuildGeroShot);
  templates.Register(tpl::ShotParticle, &BuildShotParticle);
  templates.Register(tpl::BeamWave, &BuildWave);
}

}  // namespace game
