#pragma once

#include "engine/audio/AudioSource.h"
#include "engine/core/Behaviour.h"
#include "engine/ui/Animator.h"
#include "game/hud/HudRefs.h"

namespace game {

class RunState;

// The HUD of a run in play: the distance and coin counters, the level badge and bar, the armour
// bar and the flash of a hit.
class RunHud : public engine::Behaviour, public HudRefs {
 public:
  TextRef DistanceCoverText, PlayCoinsText, CurrentLevelText;
  SliderRef HealthSlider, LevelSlider;
  ObjectRef PlayCoinImageObj, Damage;
  ObjectRef DistancePanel, CoinPanel;  // the boxes of the distance and coin counters
  engine::Ref<engine::Animator> CoinsUpAnimator;
  engine::Ref<engine::AudioSource> CoinUpSfx;

  // The counters and bars as a run starts.
  void Prepare(const RunState& run, int level);
  void ShowDistance(float distance);
  // The coin counter, with its pulse and sound while it is shown.
  void ShowCoins(int coins);
  void ShowArmour(int armour);
  // A boss fight takes the counters off the HUD until the boss dies.
  void ShowCounters(bool shown);
  // Tops up the level bar by `by` unless it is full.
  void GrowLevelBar(int by);
};

}  // namespace game
