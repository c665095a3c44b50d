#pragma once

#include <memory>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Behaviour.h"
#include "game/menu/MenuRefs.h"

namespace game {

class MainUi;

// The menu's store: diamonds for keys or coins, and the purchase sounds every panel plays.
class DiamondStore : public engine::Behaviour, public MenuRefs {
 public:
  // A store bundle: the diamonds it costs and the keys or coins it adds. Its button's name is
  // kept as replays and traces know it, even where the name misstates the bundle.
  struct Bundle {
    const char* button;
    int diamonds;
    int amount;
  };
  static const Bundle kKeyBundles[9];
  static const Bundle kCoinBundles[9];

  MainUi* menu = nullptr;
  ObjectRef buyKeysPanel, buyCoinsPanel, NotEnoughDiamondsPanel;
  engine::Ref<engine::AudioSource> PurchaseAudioSource;
  std::shared_ptr<const engine::AudioClip> BuyClip, NotBuyClip;

  void OpenBuyKeysPanel();
  void CloseBuyKeysPanel();
  void OpenBuyCoinsPanel();
  void CloseBuyCoinsPanel();
  void BuyKeys(const Bundle& bundle);
  void BuyCoins(const Bundle& bundle);
  // The notice for a price in diamonds, which no video pays.
  void NotEnoughDiamonds();
  void CloseNotEnoughDiamondsPanel();
  void PlayPurchaseSound(bool bought);

 private:
  // Trades the bundle's diamonds for its amount added under totalKey, if there are enough
  // diamonds; true when bought. Sounds either way, and says so when the diamonds are short.
  bool Buy(const Bundle& bundle, const char* totalKey);
};

}  // namespace game
