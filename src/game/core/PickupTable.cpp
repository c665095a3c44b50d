#include "game/core/PickupTable.h"

#include "game/core/Names.h"
#include "game/core/StoredInt.h"

namespace game {

namespace {

using engine::Rgba;
using Badge = PickupArt;

// name, stored, badge, garage row, steps, price step, extra seconds,
// drops {shot, rammed, boss}, title, description, bar colour
const PickupKind kKinds[] = {
    {tpl::BoostP,
     "Boost",
     Badge::kBoost,
     0,
     10,
     200,
     0,
     {{98, 100}, {}, {}},
     "BOOST",
     "A shield that ploughs through traffic. At level 1 it lasts 2 seconds, and every level adds "
     "one more.",
     Rgba::Hex(0xff8a10)},
    {tpl::MagnetP,
     "Magnet",
     Badge::kMagnet,
     1,
     10,
     200,
     2,
     {{90, 92}, {91, 94}, {94, 96}},
     "MAGNET",
     "Pulls coins and pickups to your car. At level 1 it lasts 4 seconds, and every level adds "
     "one more.",
     Rgba::Hex(0xe8303a)},
    {tpl::TwoX,
     "TwoX",
     Badge::kDoubleCoins,
     3,
     10,
     200,
     2,
     {{92, 95}, {94, 97}, {96, 98}},
     "2X SCORE",
     "Every kill scores double. At level 1 it lasts 4 seconds, and every level adds one more.",
     Rgba::Hex(0x2fbf4a)},
    {tpl::DoubleBulletP,
     "DoubleBullets",
     Badge::kDoubleBullet,
     2,
     10,
     200,
     2,
     {{88, 90}, {88, 91}, {90, 94}},
     "DOUBLE BULLETS",
     "Every volley fires twice the bullets. At level 1 it lasts 4 seconds, and every level adds "
     "one more.",
     Rgba::Hex(0x9a3ee0)},
    // Bought once, for good: every coin counts twice.
    {nullptr,
     "DoubleCoins",
     Badge::kCoin,
     4,
     2,
     5000,
     0,
     {},
     "DOUBLE COINS",
     "Every coin you collect counts twice, in every run from now on. Bought once, yours for "
     "good.",
     Rgba::Hex(0xffb21a)},  // the menu's accent
    {tpl::HealthP,
     nullptr,
     Badge::kHealth,
     -1,
     0,
     0,
     0,
     {{95, 98}, {97, 100}, {98, 100}},
     nullptr,
     nullptr,
     Rgba{}},
};

}  // namespace

std::string PickupKind::CounterKey() const {
  return "Current" + std::string(stored) + "PickupUpgrade";
}

std::string PickupKind::PricePrefix() const { return std::string(stored) + "Pickup"; }

float PickupKind::Seconds() const { return float(TrackCounter(CounterKey()) + extraSeconds); }

float PickupTable::Seconds(const std::string& name) {
  const PickupKind* kind = Named(name);
  return kind ? kind->Seconds() : 0.0f;
}

std::span<const PickupKind> PickupTable::All() { return kKinds; }

const PickupKind* PickupTable::Named(const std::string& name) {
  for (const PickupKind& kind : kKinds) {
    if (kind.name && name == kind.name) return &kind;
  }
  return nullptr;
}

const PickupKind* PickupTable::Stored(const std::string& stored) {
  for (const PickupKind& kind : kKinds) {
    if (kind.stored && stored == kind.stored) return &kind;
  }
  return nullptr;
}

const char* PickupTable::Drop(float roll, PickupKind::Slice PickupKind::Drops::*occasion) {
  for (const PickupKind& kind : kKinds) {
    const PickupKind::Slice slice = kind.drops.*occasion;
    if (slice.from < slice.to && roll > slice.from / 100.0f && roll <= slice.to / 100.0f) {
      return kind.name;
    }
  }
  return nullptr;
}

}  // namespace game
