#pragma once

#include <span>
#include <string>

#include "engine/render/Color.h"

namespace game {

// The badges the game's pickups wear, on the road and in the garage; the art paints each.
enum class PickupArt { kArmour, kMagnet, kBoost, kDoubleCoins, kDoubleBullet, kHealth, kCoin };

// Everything the game knows of one pickup or bought upgrade, read by the road's templates, the
// drops, the car, the saved defaults and the garage.
struct PickupKind {
  // A kill's roll (0 to 1) drops the pickup when it falls in (from, to], in hundredths; a roll
  // in no pickup's slice drops coins.
  struct Slice {
    int from = 0, to = 0;
  };
  struct Drops {
    Slice shot = {};    // a vehicle shot down
    Slice rammed = {};  // a vehicle rammed by a boost
    Slice boss = {};    // each drop of a beaten boss's rain
  };

  const char* name = nullptr;    // its template on the road and the tag the car knows it by
  const char* stored = nullptr;  // its upgrade keys' and garage objects' prefix
  PickupArt badge = PickupArt::kArmour;
  int garageRow = -1;    // its row in the garage's pickups tab, from the top; -1: none
  int steps = 0;         // upgrade steps, each "<stored>Pickup<i>UpgradeAmount", i from 1
  int priceStep = 0;     // a step costs this much more than the one before; the first is free
  int extraSeconds = 0;  // it lasts its upgrade counter (2 to 11) and this many seconds more
  Drops drops = {};
  const char* title = nullptr;
  const char* description = nullptr;
  engine::Rgba color = {};  // of its bar in the garage

  // "Current<stored>PickupUpgrade": 2 before the first step is bought, steps + 1 when all are.
  std::string CounterKey() const;
  // The prefix of its price keys: "<stored>Pickup".
  std::string PricePrefix() const;
  // How long it lasts once taken, by the upgrade bought.
  float Seconds() const;
};

class PickupTable {
 public:
  // In the order their defaults are written.
  static std::span<const PickupKind> All();
  // The kind by template or tag name, or by stored prefix; null for none.
  static const PickupKind* Named(const std::string& name);
  static const PickupKind* Stored(const std::string& stored);
  // How long the named pickup lasts once taken.
  static float Seconds(const std::string& name);
  // What a kill drops for a roll: a pickup's template, or null for coins.
  static const char* Drop(float roll, PickupKind::Slice PickupKind::Drops::*occasion);
};

}  // namespace game
