#include "game/effects/ScreenShake.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Time.h"
#include "engine/platform/FindObjectOfType.h"
#include "engine/platform/Preferences.h"
#include "engine/platform/ServiceCalls.h"

namespace game {

bool ScreenShake::Enabled() { return engine::Prefs().GetBool(kPreference).value_or(true); }

void ScreenShake::SetEnabled(bool on) { engine::Prefs().SetBool(kPreference, on); }

void ScreenShake::Kick(float strength) {
  if (!Enabled()) return;
  ScreenShake* shake = engine::FindObjectOfType<ScreenShake>();
  if (!shake) return;
  if (shake->strength_ <= 0.0f) shake->rest_ = shake->transform().localPosition;
  shake->strength_ = std::min(1.0f, shake->strength_ + strength);
}

// In real time, so that a shake is as short in slow motion and runs out during a pause.
void ScreenShake::LateUpdate() {
  if (strength_ <= 0.0f) return;
  strength_ = std::max(0.0f, strength_ - kFadePerSecond * engine::Time::unscaledDeltaTime);
  clock_ += engine::Time::unscaledDeltaTime;
  // Two unrelated wobbles a side; squared strength, so that small kicks stay gentle.
  const float reach = kMaxOffset * strength_ * strength_;
  const float x = std::sin(clock_ * 71.0f) * 0.6f + std::sin(clock_ * 43.0f + 1.3f) * 0.4f;
  const float y = std::sin(clock_ * 59.0f + 2.1f) * 0.6f + std::sin(clock_ * 37.0f) * 0.4f;
  transform().localPosition = rest_ + glm::vec3(x * reach, y * reach, 0.0f);
}

}  // namespace game
