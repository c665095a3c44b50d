#pragma once

#include <array>

#include "engine/audio/AudioSource.h"
#include "engine/core/Behaviour.h"
#include "game/menu/MenuRefs.h"

namespace game {

class MainUi;

// The menu's lucky draw: nine prize tiles (tile k-1 shows prize k), their highlights and marks,
// one draw for coins and one for a video each launch.
class LuckyDraw : public engine::Behaviour, public MenuRefs {
 public:
  static constexpr int kLuckyDrawPrice = 200;

  MainUi* menu = nullptr;
  ObjectRef LuckyDrawPanel, DiceBtn, LuckyDrawByCoinsBtn, LuckyDrawByAdBtn,
      LuckDrawHighLightedImagesHolder, LuckyDrawTapToContinueBtn;
  std::array<ObjectRef, 9> LuckyDrawItems, LuckyDrawIsAwarded;
  std::array<ImageRef, 9> LuckyDrawHighLightedImages;
  engine::Ref<engine::AudioSource> LuckyDrawAudioSource;

  LuckyDraw();
  // Hides the draws used this launch.
  void Prepare();
  void LuckyDrawDiceClick();
  void LuckyDrawClose();
  void LuckyDrawByCoins();
  void LuckyDrawByAd();
  engine::Routine ProcessLuckyDraw();
  engine::Routine LuckyDrawAdNotAvailable();
  void LuckyDrawTapToContinue();
  // The prize number (1..9) a draw of r wins, by the draw's odds.
  static int PrizeFor(float r);

 private:
  void AwardPrize(int prize);
  void ShowDrawButtons();
};

}  // namespace game
