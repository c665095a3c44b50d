/*
 * Shows and hides the pickup description panels by name. Both actions look the panel up through
 * the same table, so a name that opens a panel also closes it.
 */
#include "game/menu/PickupDescriptions.h"

#include <utility>

#include "game/menu/MenuView.h"

namespace game {

using namespace menu_view;

// Returns a pointer to the member itself, or null for an unknown name; the match is exact,
// including case.
PickupDescriptions::ObjectRef* PickupDescriptions::FindDescriptionPanel(
    const std::string& panelname) {
  const std::pair<const char*, ObjectRef*> panels[] = {
      {"Boost", &BoostDescriptionPanel},
      {"Magnet", &MagnetDescriptionPanel},
      {"DoubleBullets", &DoubleBulletsDescriptionPanel},
      {"TwoX", &TwoXDescriptionPanel},
      {"DoubleCoins", &DoubleCoinsDescriptionPanel}};
  for (const auto& [name, panel] : panels) {
    if (panelname == name) return panel;
  }
  return nullptr;
}

void PickupDescriptions::ShowPickupDescription(std::string panelname) {
  // A known name may still have an empty reference, which SetShown ignores.
  if (ObjectRef* panel = FindDescriptionPanel(panelname)) SetShown(*panel, true);
}

void PickupDescriptions::ClosePickupDescription(std::string panelname) {
  if (ObjectRef* panel = FindDescriptionPanel(panelname)) SetShown(*panel, false);
}

}  // namespace game
