#pragma once

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Clock.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"

namespace game {

class MainUi;

// Grants a key every two minutes while the menu is open and the player holds fewer than five.
// Only time in the menu counts: every load starts the countdown again, but for the one that ends
// a demo, which the player watched from the menu.
class Timer : public engine::Behaviour {
 public:
  static constexpr int kMaxKeys = 5;
  static constexpr const char* kMaxKeysText = "Max Keys";

  engine::Ref<MainUi> mui;
  engine::Ref<engine::Text> timerText;
  std::string stDate;
  engine::LocalTime preDate{};
  bool count = true;

  Timer();
  void Start() override;

 private:
  engine::Routine CountDown();
  engine::Routine RestartCountdown();
  // Stores now as the start of the countdown and reads it back.
  void StampStart();
  void ReadStart();
  void GrantKey();
  void ShowText(const std::string& text);
};

}  // namespace game
