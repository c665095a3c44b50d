#pragma once

#include <array>

#include "engine/core/Behaviour.h"
#include "game/menu/MenuRefs.h"

namespace game {

class MainUi;

// The garage's pickup tab: four pickups upgraded in steps and double coins bought once.
class GaragePickups : public engine::Behaviour, public MenuRefs {
 public:
  enum PickupIndex { kBoost, kMagnet, kDoubleBullets, kTwoX };

  MainUi* menu = nullptr;
  ObjectRef BoostPickupUpgradeBtn, MagnetPickupUpgradeBtn, DoubleBulletsPickupUpgradeBtn,
      TwoXPickupUpgradeBtn, DoubleCoinsPickupUpgradeBtn;
  TextRef BoostPickupUpgradeBtnText, MagnetPickupUpgradeBtnText, DoubleBulletsPickupUpgradeBtnText,
      TwoXPickupUpgradeBtnText, DoubleCoinsPickupUpgradeBtnText;
  TextRef BoostPickupUpgradeLevelText, MagnetPickupUpgradeLevelText,
      DoubleBulletsPickupUpgradeLevelText, TwoXPickupUpgradeLevelText,
      DoubleCoinsPickupUpgradeLevelText;
  ImageRef BoostPickupLevelFillImage, MagnetPickupLevelFillImage, DoubleBulletsPickupLevelFillImage,
      TwoXPickupLevelFillImage;
  ObjectRef DoubleCoinsFillSecondImage;  // the second half of the double coins bar

  // Shows the stored levels and prices.
  void Prepare();
  void UpgradeBoostPickup();
  void UpgradeMagnetPickup();
  void UpgradeDoubleBulletsPickup();
  void UpgradeTwoXPickup();
  void UpgradeDoubleCoinsPickup();
  // A level prize of the lucky draw: one step of the track for nothing, shown on its row.
  void RaisePickupLevel(PickupIndex pickup);

 private:
  struct PickupTrack;
  std::array<PickupTrack, 4> PickupTracks();
  void UpgradePickup(PickupIndex pickup);
  void AdjustPickupUpgrade(const PickupTrack& track, int counter, int price);
  void ShowPickupLevel(const PickupTrack& track, int counter);
  void AdjustDoubleCoinsPickupUpgrade(int counter, int price);
};

}  // namespace game
