// Where every scene gets its sprites: each is named once, given its painter and size, and drawn the
// first time it is shown, so that a launch pays only for what the player sees.

#include "game/art/SpriteLibrary.h"

#include <SDL.h>

#include <cmath>
#include <map>

#include "engine/core/Log.h"
#include "engine/render/ArtCache.h"
#include "game/art/CarArt.h"
#include "game/art/DroneArt.h"
#include "game/art/GearArt.h"
#include "game/art/RoadArt.h"
#include "game/art/TitleArt.h"

namespace game {

using engine::Sprite;
using SpritePtr = std::shared_ptr<Sprite>;

// The key alone decides which sprite comes back: on a hit the generator and pixelsPerUnit are
// ignored. So every argument that changes the picture must be part of the key, and no two
// functions may build the same one.
SpritePtr SpriteLibrary::Cached(const std::string& key, Sprite::Generator generator,
                                float pixelsPerUnit) {
  static std::map<std::string, SpritePtr> sprites;
  // A new key gets an empty pointer here, which the next line fills through the reference. The map
  // keeps its own pointer, so a sprite lives on after its users let go of it.
  SpritePtr& slot = sprites[key];
  if (!slot) slot = Sprite::Make(key, std::move(generator), pixelsPerUnit);
  return slot;
}

// The version goes along with the name so that a stored picture can be told from a newer drawing;
// raise kVersion when Background changes.
SpritePtr SpriteLibrary::Title() {
  // Drawing it is most of a start-up, so it is kept between launches.
  return Cached(
      "title",
      [] { return engine::ArtCache::Load("title", TitleArt::kVersion, &TitleArt::Background); },
      Sprite::kDefaultPixelsPerUnit);
}

SpritePtr SpriteLibrary::Road(int theme) {
  return Cached(
      "road" + std::to_string(theme),
      [theme] {
        // Blown up once to the screen's own scale: an unscaled copy is far cheaper every frame.
        // A row taller than 19.15 units, so neighbouring tiles overlap rather than leave a
        // hairline between them (the tile's first and last rows are the same).
        engine::Bitmap half = RoadArt::Tile(theme);
        engine::Bitmap full(
            static_cast<int>(RoadArt::kTileWidth * Sprite::kDefaultPixelsPerUnit),
            static_cast<int>(std::ceil(RoadArt::kTileHeight * Sprite::kDefaultPixelsPerUnit)));
        // Stretched by SDL: painting it would need a coverage buffer of the tile's size too.
        if (!half.empty() && !full.empty() &&
            SDL_SoftStretchLinear(half.surface(), nullptr, full.surface(), nullptr) != 0) {
          engine::Log::Error(std::string("cannot stretch the road: ") + SDL_GetError());
        }
        return full;
      },
      Sprite::kDefaultPixelsPerUnit);
}

void SpriteLibrary::DrawRoadsAhead() {
  for (int theme = 1; theme <= RoadArt::kThemeCount; ++theme) Road(theme)->DrawAhead();
}

// The dash keeps the two numbers apart: without it, car 1 with paint 12 and car 11 with paint 2
// would both be "car112".
SpritePtr SpriteLibrary::PlayerCar(int car, int paint) {
  return Cached(
      "car" + std::to_string(car) + "-" + std::to_string(paint),
      [car, paint] { return CarArt::PlayerCar(car, paint); }, CarArt::kPixelsPerUnit);
}

SpritePtr SpriteLibrary::Traffic(int kind, int paint) {
  return Cached(
      "traffic" + std::to_string(kind) + "-" + std::to_string(paint),
      [kind, paint] { return CarArt::Traffic(kind, paint); }, CarArt::kPixelsPerUnit);
}

SpritePtr SpriteLibrary::Boss(int kind) {
  return Cached(
      "boss" + std::to_string(kind), [kind] { return CarArt::Boss(kind); }, CarArt::kPixelsPerUnit);
}

// Draws the same body as Boss but with the flag that adds the turret, so it needs a key of its
// own.
SpritePtr SpriteLibrary::BossPortrait(int kind) {
  return Cached(
      "portrait" + std::to_string(kind), [kind] { return CarArt::Boss(kind, true); },
      CarArt::kPixelsPerUnit);
}

SpritePtr SpriteLibrary::BossTurret(int kind) {
  return Cached(
      "turret" + std::to_string(kind), [kind] { return CarArt::BossTurret(kind); },
      CarArt::kPixelsPerUnit);
}

SpritePtr SpriteLibrary::Drone(int kind) {
  return Cached(
      "drone" + std::to_string(kind), [kind] { return DroneArt::Drone(kind); },
      DroneArt::kPixelsPerUnit);
}

SpritePtr SpriteLibrary::Hurdle(int theme) {
  return Cached(
      "hurdle" + std::to_string(theme), [theme] { return PropArt::Hurdle(theme); },
      PropArt::kPixelsPerUnit);
}

SpritePtr SpriteLibrary::Bullet(int color) {
  return Cached(
      "bullet" + std::to_string(color), [color] { return PropArt::Bullet(color); },
      PropArt::kPixelsPerUnit);
}

SpritePtr SpriteLibrary::Coin() { return Cached("coin", &PropArt::Coin, PropArt::kPixelsPerUnit); }

SpritePtr SpriteLibrary::Diamond() {
  return Cached("diamond", &PropArt::Diamond, PropArt::kPixelsPerUnit);
}

SpritePtr SpriteLibrary::Key() { return Cached("key", &PropArt::Key, PropArt::kPixelsPerUnit); }

SpritePtr SpriteLibrary::Pickup(PropArt::Pickup kind) {
  if (kind == PropArt::Pickup::kCoin) return Coin();
  return Cached(
      "pickup" + std::to_string(int(kind)), [kind] { return PropArt::PickupBadge(kind); },
      PropArt::kPixelsPerUnit);
}

SpritePtr SpriteLibrary::Shell() {
  return Cached("shell", &PropArt::Shell, PropArt::kPixelsPerUnit);
}

SpritePtr SpriteLibrary::Missile() {
  return Cached("missile", &PropArt::Missile, PropArt::kPixelsPerUnit);
}

SpritePtr SpriteLibrary::WarningSign() {
  return Cached("warning-sign", &PropArt::WarningSign, PropArt::kPixelsPerUnit);
}

// The scale given here must match the one the strip is drawn at, since it sets the size in the
// world: 96 pixels at 48 a unit make 2 units.
SpritePtr SpriteLibrary::WarningStrip() {
  // Drawn at 48 pixels a unit, to be stretched along the lane.
  return Cached("warning-strip", &PropArt::WarningStrip, 48.0f);
}

SpritePtr SpriteLibrary::Explosion(int frame) {
  return Cached(
      "explosion" + std::to_string(frame), [frame] { return PropArt::Explosion(frame); },
      PropArt::kPixelsPerUnit);
}

SpritePtr SpriteLibrary::Debris(int piece) {
  return Cached(
      "debris" + std::to_string(piece), [piece] { return PropArt::Debris(piece); },
      PropArt::kPixelsPerUnit);
}

// Icons use the default sprite scale, unlike the other PropArt sprites here.
SpritePtr SpriteLibrary::Icon(PropArt::Icon icon) {
  return Cached(
      "icon" + std::to_string(int(icon)), [icon] { return PropArt::UiIcon(icon); },
      Sprite::kDefaultPixelsPerUnit);
}

SpritePtr SpriteLibrary::SidePistols() {
  return Cached("side-pistols", &GearArt::SidePistols, GearArt::kPixelsPerUnit);
}

SpritePtr SpriteLibrary::TopGun() {
  return Cached("top-gun", &GearArt::TopGun, GearArt::kPixelsPerUnit);
}

SpritePtr SpriteLibrary::ArmourPlating() {
  return Cached("armour-plating", &GearArt::ArmourPlating, GearArt::kPixelsPerUnit);
}

SpritePtr SpriteLibrary::Shield() {
  return Cached("shield", &GearArt::Shield, GearArt::kPixelsPerUnit);
}

SpritePtr SpriteLibrary::MuzzleFlash() {
  return Cached("muzzle-flash", &GearArt::MuzzleFlash, GearArt::kPixelsPerUnit);
}

}  // namespace game
