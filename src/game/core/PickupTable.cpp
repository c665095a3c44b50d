/*
 * Keeps one constant table of pickups and bought upgrades and answers questions about it by
 * scanning the rows in order. A row is found by its road name, its stored prefix or a drop roll.
 * From a row come its settings keys and, through the upgrade counter kept under one of them, the
 * time it lasts. The table is static and const, so the pointers and the span handed out stay valid
 * while the program runs.
 */
#include "game/core/PickupTable.h"

#include "game/core/Names.h"
#include "game/core/StoredInt.h"

namespace game {

namespace {

using engine::Rgba;
using Badge = PickupArt;

// Within one occasion the slices must not overlap, since Drop returns the first row that matches.
// For a vehicle shot down they run without a gap from 88 to 100, so a roll of 0.93 gives the 2X
// row and 0.5 gives coins.
const PickupKind kKinds[] = {
    {.name = tpl::BoostP,
     .stored = "Boost",
     .badge = Badge::kBoost,
     .garageRow = 0,
     .steps = 10,
     .priceStep = 200,
     .drops = {.shot = {98, 100}},
     .title = "BOOST",
     .description = "A shield that ploughs through traffic. At level 1 it lasts 2 seconds, and "
                    "every level adds one more.",
     .color = Rgba::Hex(0xff8a10)},
    {.name = tpl::MagnetP,
     .stored = "Magnet",
     .badge = Badge::kMagnet,
     .garageRow = 1,
     .steps = 10,
     .priceStep = 200,
     .extraSeconds = 2,
     .drops = {.shot = {90, 92}, .rammed = {91, 94}, .boss = {94, 96}},
     .title = "MAGNET",
     .description = "Pulls coins and pickups to your car. At level 1 it lasts 4 seconds, and "
                    "every level adds one more.",
     .color = Rgba::Hex(0xe8303a)},
    {.name = tpl::TwoX,
     .stored = "TwoX",
     .badge = Badge::kDoubleCoins,
     .garageRow = 3,
     .steps = 10,
     .priceStep = 200,
     .extraSeconds = 2,
     .drops = {.shot = {92, 95}, .rammed = {94, 97}, .boss = {96, 98}},
     .title = "2X SCORE",
     .description = "Every kill scores double. At level 1 it lasts 4 seconds, and every level "
                    "adds one more.",
     .color = Rgba::Hex(0x2fbf4a)},
    {.name = tpl::DoubleBulletP,
     .stored = "DoubleBullets",
     .badge = Badge::kDoubleBullet,
     .garageRow = 2,
     .steps = 10,
     .priceStep = 200,
     .extraSeconds = 2,
     .drops = {.shot = {88, 90}, .rammed = {88, 91}, .boss = {90, 94}},
     .title = "DOUBLE BULLETS",
     .description = "Every volley fires twice the bullets. At level 1 it lasts 4 seconds, and "
                    "every level adds one more.",
     .color = Rgba::Hex(0x9a3ee0)},
    // Never on the road: bought once, for good, and every coin counts twice.
    {.stored = "DoubleCoins",
     .badge = Badge::kCoin,
     .garageRow = 4,
     .steps = 2,
     .priceStep = 5000,
     .title = "DOUBLE COINS",
     .description = "Every coin you collect counts twice, in every run from now on. Bought "
                    "once, yours for good.",
     .color = Rgba::Hex(0xffb21a)},  // the menu's accent
    // Nothing to upgrade: it gives the armour back.
    {.name = tpl::HealthP,
     .badge = Badge::kHealth,
     .drops = {.shot = {95, 98}, .rammed = {97, 100}, .boss = {98, 100}}},
};

}  // namespace

// Needs stored to be set, as a std::string cannot be built from null. "Magnet" gives
// "CurrentMagnetPickupUpgrade".
std::string PickupKind::CounterKey() const {
  return "Current" + std::string(stored) + "PickupUpgrade";
}

std::string PickupKind::PricePrefix() const { return std::string(stored) + "Pickup"; }

// With the counter at 2, the magnet lasts 2 + 2 = 4 seconds and the boost 2 + 0 = 2.
float PickupKind::Seconds() const { return float(TrackCounter(CounterKey()) + extraSeconds); }

float PickupTable::Seconds(const std::string& name) {
  const PickupKind* kind = Named(name);
  return kind ? kind->Seconds() : 0.0f;
}

std::span<const PickupKind> PickupTable::All() { return kKinds; }

const PickupKind* PickupTable::Named(const std::string& name) {
  for (const PickupKind& kind : kKinds) {
    // The double coins row has no name, and comparing a string with null is undefined, so the
    // pointer is tested first.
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
    // The from < to test passes over slices left at their default of 0 to 0. A roll of exactly
    // 0.92 still belongs to the magnet's 90 to 92.
    if (slice.from < slice.to && roll > slice.from / 100.0f && roll <= slice.to / 100.0f) {
      return kind.name;
    }
  }
  return nullptr;
}

}  // namespace game
