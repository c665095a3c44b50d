#pragma once

#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"

namespace game {

// The menu's welcome and cross-promotion: once per launch it may show a promotion of a sibling
// game the player has not followed yet; otherwise, and on every later load, the welcome message.
class HandleAds : public engine::Behaviour {
 public:
  using ObjectRef = engine::Ref<engine::GameObject>;

  ObjectRef RefreshPanel;
  std::vector<ObjectRef> AdsToShowList;  // element 0 promotes the sibling game Tamberlyn
  std::vector<ObjectRef> ii;             // the promotions not followed yet
  ObjectRef InstructionsPanel;
  engine::Ref<engine::Text> InstructionsDesText;

  static constexpr const char* kTutorialMessage =
      "hey! welcome to\nvarrowdeck.\n\nlet's get you in\na car and see\nwhat you can do!";
  static constexpr const char* kWelcomeBackMessage = "welcome back\n\nget ready for\nvarrowdeck";

  HandleAds();
  void Start() override;
  engine::Routine LoadAd();
  // The welcome message for this load, if any: the tutorial's until the player has confirmed
  // it, else a welcome back once per launch.
  void ShowInstructions();
  void LetsGo();
  // Follows the promotion of the sibling game Tamberlyn.
  void Tamberlyn();
  void CloseAd(std::string name);
};

}  // namespace game
