#pragma once

#include <string>

#include "engine/core/Behaviour.h"
#include "game/menu/MenuRefs.h"

namespace game {

// What each pickup of the garage's pickup tab does, a panel each.
class PickupDescriptions : public engine::Behaviour, public MenuRefs {
 public:
  ObjectRef BoostDescriptionPanel, MagnetDescriptionPanel, DoubleBulletsDescriptionPanel,
      TwoXDescriptionPanel, DoubleCoinsDescriptionPanel;

  // panelname is "Boost", "Magnet", "DoubleBullets", "TwoX" or "DoubleCoins"; others do nothing.
  void ShowPickupDescription(std::string panelname);
  void ClosePickupDescription(std::string panelname);

 private:
  ObjectRef* FindDescriptionPanel(const std::string& panelname);
};

}  // namespace game
