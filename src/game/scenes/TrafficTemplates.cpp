/*
 * Supplies engine::Templates with the builders for traffic vehicles, their score popup, and the
 * coins, pickups and effects that go with them. Register is the way in: it stores one callable per
 * template name, and running a callable creates an object in the given world, adds its components
 * and returns the root. The vehicles come from a single table that also feeds Vehicles(), so the
 * names listed there match registered templates. The dropped pickups and the magnet's single coin
 * share one helper, to which each adds its own movement.
 */
#include "game/scenes/TrafficTemplates.h"

#include <map>

#include "engine/core/Templates.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Painter.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/art/SpriteLibrary.h"
#include "game/core/Names.h"
#include "game/core/PickupTable.h"
#include "game/core/RoadSpeed.h"
#include "game/effects/HitFlash.h"
#include "game/effects/ScorePopup.h"
#include "game/enemies/EnemyVehicle.h"
#include "game/enemies/TrafficPaint.h"
#include "game/pickups/Attract.h"
#include "game/pickups/AutoDestroy.h"
#include "game/pickups/Boost.h"
#include "game/pickups/CoinMoveTowards.h"
#include "game/pickups/Magnet.h"
#include "game/player/CarContact.h"
#include "game/run/TileMovement.h"
#include "game/scenes/PlayHud.h"
#include "game/scenes/PlayerScenery.h"
#include "game/scenes/RoadScenery.h"

namespace game {

namespace {

using engine::GameObject;

// One row of the vehicle table. BuildVehicle copies the numbers into EnemyVehicle, while body
// sizes the collider and its height also decides how high the life bar floats.
struct VehicleKind {
  // Serves as template key, object name and entry in Vehicles(), so a rename changes all three at
  // once.
  const char* name;
  // Selects the sprite and the TrafficPaint kind. It is not the row index: Van has 3 and BoxTruck
  // has 2.
  int art;
  float speed;
  float health;
  int score;
  // Ends up in EnemyVehicle::VehicleNumber, in spite of the different name.
  int coins;
  glm::vec2 body;
};

// Row order is visible outside, because Vehicles() returns the names in this order. Health climbs
// 10, 14, 22, 30 and score 20, 30, 50, 80 down the table; a new row belongs where it keeps that
// climb. The array has static storage, which the lambdas in Register depend on.
constexpr VehicleKind kKinds[] = {
    {"Sedan", 1, -5.0f, 10.0f, 20, 1, {1.3f, 2.6f}},
    {"Van", 3, -6.0f, 14.0f, 30, 2, {1.4f, 2.9f}},
    {"BoxTruck", 2, -4.0f, 22.0f, 50, 3, {1.5f, 3.6f}},
    {"ArmouredPickup", 4, -7.0f, 30.0f, 80, 4, {1.4f, 2.9f}},
};

// Returns a one-colour bar sprite, made on the first request and then shared by later vehicles.
// The name alone is the cache key, so asking for a known name with another colour gives back the
// first colour.
std::shared_ptr<engine::Sprite> Bar(const char* name, engine::Rgba color) {
  static std::map<std::string, std::shared_ptr<engine::Sprite>> bars;
  // For a new name operator[] inserts an empty pointer; holding it by reference lets the
  // assignment below fill the map entry itself.
  auto& sprite = bars[name];
  if (!sprite) {
    sprite = engine::Sprite::Make(name, [color] {
      engine::Bitmap bitmap(96, 12);
      engine::Painter(bitmap).Clear(color);
      return bitmap;
    });
  }
  return sprite;
}

// Builds a vehicle as a three-level tree: the vehicle, its LifeBar, and LifeFill inside the bar.
// EnemyVehicle receives pointers to both bar objects, so they must exist before those fields are
// set.
GameObject* BuildVehicle(engine::World& world, const VehicleKind& kind) {
  GameObject* vehicle = world.CreateObject(kind.name);
  vehicle->AddComponent<engine::SpriteRenderer>(SpriteLibrary::Traffic(kind.art, 1),
                                                TrafficTemplates::kVehicleOrder);
  vehicle->AddComponent<TrafficPaint>()->kind = kind.art;
  vehicle->AddComponent<HitFlash>();
  vehicle->AddComponent<engine::Rigidbody2D>();
  vehicle->AddComponent<engine::BoxCollider2D>()->size = kind.body;
  auto* traffic = vehicle->AddComponent<EnemyVehicle>();
  traffic->Speed = kind.speed;
  traffic->DestroyMeAfterBullets = kind.health;
  traffic->KillScoreOfThis = kind.score;
  traffic->VehicleNumber = kind.coins;

  GameObject* bar = world.CreateObject("LifeBar", vehicle);
  // Half the collider's height plus a 0.35 gap: the Sedan's bar sits at 1.3 + 0.35 = 1.65 above
  // its middle, the BoxTruck's at 1.8 + 0.35 = 2.15.
  bar->transform().localPosition = {0.0f, kind.body.y * 0.5f + 0.35f, 0.0f};
  bar->transform().localScale = {1.3f, 1.3f, 1.0f};
  bar->AddComponent<engine::SpriteRenderer>(Bar("life-back", engine::Rgba::Hex(0x101626, 220)),
                                            TrafficTemplates::kVehicleOrder + 1);
  // As a child of the bar, the fill takes on its 1.3 scale, so the size 0.94 by 0.09 shows as
  // about 1.22 by 0.12. The draw orders stack vehicle 10, bar back 11, fill 12.
  GameObject* fill = world.CreateObject("LifeFill", bar);
  fill->AddComponent<engine::SpriteRenderer>(Bar("life-fill", engine::Rgba::Hex(0xff4b3e)),
                                             TrafficTemplates::kVehicleOrder + 2)
      ->size = glm::vec2(0.94f, 0.09f);
  // The bar starts hidden, and hiding the parent hides the fill with it.
  bar->SetActive(false);
  traffic->VehicleLifeBar = bar;
  traffic->VehicleLifefillimage = fill;
  return vehicle;
}

// The canvas root carries ScorePopup and its child carries the text, which is empty until
// something sets it.
GameObject* BuildScorePopup(engine::World& world) {
  GameObject* popup = world.CreateObject(tpl::ScoreCanvas);
  popup->AddComponent<engine::Canvas>()->sortingOrder = -1;  // under the HUD
  GameObject* label = world.CreateObject("ScoreText", popup);
  auto* rect = label->AddComponent<engine::RectTransform>();
  // With both anchors on one point the rect does not stretch with the canvas, so sizeDelta is its
  // actual size, 300 by 140.
  rect->anchorMin = rect->anchorMax = {0.0f, 0.0f};
  rect->sizeDelta = {300.0f, 140.0f};
  auto* text = label->AddComponent<engine::Text>("", 56);
  text->bold = true;
  text->outlineColor = engine::Rgba::Hex(0x000000, 200);
  auto* score = popup->AddComponent<ScorePopup>();
  score->label = rect;
  // Taken from the HUD's own constant, so the popup's limit follows a change in the top bar's
  // height.
  score->openRoadTop = PlayHud::kTopBarBottom;
  return popup;
}

// A collectable the car takes by contact, gone by itself after a while.
GameObject* PickupBody(engine::World& world, const char* name, const char* pickupTag,
                       std::shared_ptr<engine::Sprite> sprite, float scale, float life) {
  // Adds no movement of its own. BuildPickup follows up with a Rigidbody2D and TileMovement,
  // BuildAttractedCoin with Attract.
  GameObject* pickup = world.CreateObject(name);
  pickup->tag = pickupTag;
  CarContact::Attach(*pickup);
  pickup->transform().localScale = glm::vec3(scale);
  pickup->AddComponent<engine::SpriteRenderer>(std::move(sprite), TrafficTemplates::kPickupOrder);
  pickup->AddComponent<engine::BoxCollider2D>()->size = {0.9f, 0.9f};
  pickup->AddComponent<AutoDestroy>()->DestroyTime = life;
  return pickup;
}

// A dropped pickup: rides down with the road until the car takes it, or it is gone.
GameObject* BuildPickup(engine::World& world, const char* name, const char* pickupTag,
                        std::shared_ptr<engine::Sprite> sprite, float scale) {
  GameObject* pickup = PickupBody(world, name, pickupTag, std::move(sprite), scale, 4.0f);
  pickup->AddComponent<engine::Rigidbody2D>();
  pickup->AddComponent<TileMovement>();
  return pickup;
}

// The boost shield that rides on the car and rams what it touches.
GameObject* BuildBoostShield(engine::World& world) {
  GameObject* shield = world.CreateObject(tpl::Boost);
  shield->tag = tag::Boost;
  // Order 25 puts the shield above the vehicles and their life bars, which end at 12, and one
  // above the magnet field's 24.
  auto* look = shield->AddComponent<engine::SpriteRenderer>(SpriteLibrary::Shield(),
                                                            TrafficTemplates::kVehicleOrder + 15);
  look->color = engine::Rgba::Hex(0xffb040, 255);  // the boost's warm glow, not the cyan guard
  shield->AddComponent<engine::BoxCollider2D>()->size = {2.0f, 3.4f};
  shield->AddComponent<Boost>();
  return shield;
}

// Builds the magnet's field. The picture is 5 units across and the collider's radius is 2.5, so
// what the player sees is the real reach; change the two together.
GameObject* BuildMagnetField(engine::World& world) {
  GameObject* field = world.CreateObject(tpl::Magnet);
  auto* look = field->AddComponent<engine::SpriteRenderer>(
      SpriteLibrary::Pickup(PropArt::Pickup::kMagnet), TrafficTemplates::kVehicleOrder + 14);
  // Alpha 90 of 255, about a third, keeps the road and traffic visible through the field.
  look->color = engine::Rgba::Hex(0xffffff, 90);
  look->size = glm::vec2(5.0f, 5.0f);
  field->AddComponent<engine::CircleCollider2D>()->radius = 2.5f;
  field->AddComponent<Magnet>();
  return field;
}

// Dropped coins are a burst of particles lying on the road: the car collects the burst at its
// first touch, and a magnet turns each particle into a coin that homes in on the car.
GameObject* BuildCoinBurst(engine::World& world) {
  GameObject* coins = world.CreateObject(tpl::NCoinP);
  coins->tag = tag::CoinsP;
  CarContact::Attach(*coins);
  auto* burst = coins->AddComponent<engine::ParticleSystem>();
  burst->sprite = SpriteLibrary::Coin();
  burst->sortingOrder = TrafficTemplates::kPickupOrder;
  burst->particleSize = 0.55f;
  burst->burst = 3;
  burst->speedMin = 0.6f;
  burst->speedMax = 1.8f;
  burst->lifetime = 5.0f;
  // Carries the particles down at the road's default speed on top of their own scatter of 0.6 to
  // 1.8, which makes them seem to lie on the road.
  burst->drift = {0.0f, -RoadSpeed::kDefault};
  burst->collisionRadius = 0.35f;
  // Road tiles and bullets are of no interest to a coin.
  burst->collidesWith = engine::LayerMask::kEverything & ~(1u << RoadScenery::kRoadLayer) &
                        ~(1u << PlayerScenery::kBulletLayer);
  return coins;
}

// A single coin pulled out of a burst by the magnet: it flies to the car.
GameObject* BuildAttractedCoin(engine::World& world) {
  // Shares the burst's tag and its 0.55 size, so the coin that replaces a particle looks the same
  // and is recognised by the same tag.
  GameObject* coin =
      PickupBody(world, tpl::CoinsPA, tag::CoinsP, SpriteLibrary::Coin(), 0.55f, 3.0f);
  coin->AddComponent<Attract>();
  return coin;
}

// A coin of a boss's rain: it flies straight to the HUD's coin counter and counts there.
GameObject* BuildFlyingCoin(engine::World& world) {
  // Unlike the other coins this one gets no CarContact, tag or AutoDestroy; CoinMoveTowards is the
  // component that drives it.
  GameObject* coin = world.CreateObject(tpl::CoinP);
  coin->transform().localScale = glm::vec3(0.6f);
  // Order 35 draws it over vehicles, life bars and the shield, which it may cross on its way to
  // the counter.
  coin->AddComponent<engine::SpriteRenderer>(SpriteLibrary::Coin(),
                                             TrafficTemplates::kPickupOrder + 30);
  coin->AddComponent<engine::BoxCollider2D>()->size = {0.6f, 0.6f};
  coin->AddComponent<CoinMoveTowards>();
  return coin;
}

}  // namespace

// The list is built from the table on the first call and then kept, so the returned reference
// stays valid for the rest of the program.
const std::vector<std::string>& TrafficTemplates::Vehicles() {
  static const std::vector<std::string> names = [] {
    std::vector<std::string> all;
    for (const VehicleKind& kind : kKinds) all.push_back(kind.name);
    return all;
  }();
  return names;
}

void TrafficTemplates::Register(engine::Templates& templates) {
  for (const VehicleKind& kind : kKinds) {
    // The lambda runs long after this loop, so capturing the row by reference works only because
    // kKinds is static. Looping over copies would leave it dangling.
    templates.Register(kind.name,
                       [&kind](engine::World& world) { return BuildVehicle(world, kind); });
  }
  templates.Register(tpl::ScoreCanvas, &BuildScorePopup);
  templates.Register(tpl::Boost, &BuildBoostShield);
  templates.Register(tpl::Magnet, &BuildMagnetField);
  templates.Register(tpl::NCoinP, &BuildCoinBurst);
  templates.Register(tpl::CoinP, &BuildFlyingCoin);
  templates.Register(tpl::CoinsPA, &BuildAttractedCoin);
  // These lambdas also keep references to their rows, so PickupTable::All() has to refer to
  // storage that outlives the templates.
  for (const PickupKind& kind : PickupTable::All()) {
    // A row with a null name gets no template, as there is no key to register it under.
    if (!kind.name) continue;
    // The templates and their tags share a name.
    templates.Register(kind.name, [&kind](engine::World& w) {
      // The sprite is looked up each time a pickup is built, not at registration. The name is
      // passed twice, as object name and as tag.
      return BuildPickup(w, kind.name, kind.name, SpriteLibrary::Pickup(kind.badge), 1.0f);
    });
  }
}

}  // namespace game
