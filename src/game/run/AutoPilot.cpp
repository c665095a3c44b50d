#include "game/run/AutoPilot.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Api.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Slider.h"
#include "game/core/Lanes.h"
#include "game/core/Names.h"
#include "game/enemies/EnemyVehicle.h"
#include "game/player/PlayerManager.h"

namespace game {

namespace {

constexpr const char* kSteering = "PlayerMovementSliderObj";
constexpr float kLookAhead = 14.0f;
constexpr float kStepPerFrame = 0.25f;

bool Shown(const char* name) { return engine::Find(name) != nullptr; }

}  // namespace

void AutoPilot::Start() {
  engine::Ref<AutoPilot> self = this;
  if (engine::EventSystem* events = engine::EventSystem::current()) {
    events->SetDriver([self] {
      if (AutoPilot* pilot = self.get(); pilot && pilot->isActiveAndEnabled()) pilot->Drive();
    });
  }
}

void AutoPilot::Drive() {
  engine::EventSystem* events = engine::EventSystem::current();
  if (!events) return;
  // Out of keys in the menu: the loop is over, and pressing play again would only restart the
  // music.
  if (Shown("keyBuysWhenPlayUnable")) return;
  // The screens in front of the road, in the order a player would deal with them.
  for (const char* button : {menu::LetsGo, menu::DoneUpgradePopUpPanel, "OnResume",
                             "keyrewardedpanelClosed", "close", menu::OnPlayPressed}) {
    if (Shown(button)) {
      events->Click(button);
      return;
    }
  }
  if (Shown("GameOverCoinBtn")) {
    events->Click("GameOverCoinBtn");
    return;
  }
  if (Shown("Restart") || Shown("Home")) {
    if (engine::Settings().GetInt("TotalKeys") > 0 && events->Click("Restart")) return;
    events->Click("Home");
    return;
  }
  Steer();
}

float AutoPilot::RoomAhead(float x, float carY) const {
  float room = kLookAhead;
  auto consider = [&](const engine::GameObject& thing, float halfWidth) {
    glm::vec3 p = thing.transform().position();
    float ahead = p.y - carY;
    if (std::abs(p.x - x) < halfWidth && ahead > -2.5f)
      room = std::min(room, std::max(ahead, 0.0f));
  };
  for (const auto& object : engine::Engine::Get().world().objects()) {
    if (!object->activeInHierarchy()) continue;
    if (object->CompareTag(tag::Hurdle) || object->CompareTag(tag::Missile))
      consider(*object, 1.6f);
    if (object->name == tpl::MissileWarning || object->name == tpl::MissileLine) {
      consider(*object, 1.6f);
    }
    auto* vehicle = object->GetComponent<EnemyVehicle>();
    if (vehicle && vehicle->boxcollider2d && vehicle->boxcollider2d->enabled()) {
      consider(*object, 1.7f);
    }
  }
  return room;
}

void AutoPilot::Steer() {
  engine::EventSystem& events = *engine::EventSystem::current();
  engine::GameObject* steering = engine::Find(kSteering);
  auto* car = engine::FindObjectOfType<PlayerManager>();
  if (!steering || !car || !car->rb2d) return;
  auto* slider = steering->GetComponent<engine::Slider>();
  if (!slider) return;
  if (!slider->pressed()) events.Press(kSteering);

  glm::vec2 at = car->rb2d->position();
  // Prefer room, then the lane nearest the car, so it does not weave for nothing.
  float bestX = at.x, bestScore = -1e9f;
  for (float x : Lanes::kCentres) {
    float score = RoomAhead(x, at.y) - 0.15f * std::abs(x - at.x);
    if (score > bestScore) {
      bestScore = score;
      bestX = x;
    }
  }
  float move = std::clamp(bestX - at.x, -kStepPerFrame, kStepPerFrame);
  if (std::abs(move) < 1e-3f) return;
  float value = std::clamp(slider->value() + move, slider->minValue(), slider->maxValue());
  if (value != slider->value()) events.SetValue(kSteering, value);
}

}  // namespace game
