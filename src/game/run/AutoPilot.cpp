#include "game/run/AutoPilot.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/physics/Rigidbody2D.h"
#include "engine/platform/Api.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Slider.h"
#include "game/core/Keys.h"
#include "game/core/Lanes.h"
#include "game/core/Names.h"
#include "game/enemies/BossEnemy.h"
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
  // Out of keys in the menu: put the panel away and wait for the key timer to bring one.
  if (Shown("keyBuysWhenPlayUnable")) {
    events->Click(menu::CloseNoKeys);
    waitingForKey_ = true;
    return;
  }
  const bool haveKey = engine::Settings().GetInt(key::TotalKeys) > 0;
  if (haveKey) waitingForKey_ = false;
  // The screens in front of the road, in the order a player would deal with them.
  for (const char* button :
       {menu::CloseAd, menu::LetsGo, menu::DoneUpgradePopUpPanel, play::OnResume,
        play::keyrewardedpanelClosed, play::close, menu::OnPlayPressed}) {
    if (button == menu::OnPlayPressed && waitingForKey_) continue;
    if (Shown(button)) {
      events->Click(button);
      return;
    }
  }
  if (Shown(play::GameOverCoinBtn)) {
    events->Click(play::GameOverCoinBtn);
    return;
  }
  if (Shown(play::Restart) || Shown(play::Home)) {
    if (haveKey && events->Click(play::Restart)) return;
    events->Click(play::Home);
    return;
  }
  Steer();
}

float AutoPilot::RoomAhead(float x, float carY) const {
  float room = kLookAhead;
  auto consider = [&](glm::vec2 p, float halfWidth) {
    float ahead = p.y - carY;
    if (std::abs(p.x - x) < halfWidth && ahead > -2.5f)
      room = std::min(room, std::max(ahead, 0.0f));
  };
  for (const auto& object : engine::Engine::Get().world().objects()) {
    if (!object->activeInHierarchy()) continue;
    const glm::vec2 p(object->transform().position());
    if (object->CompareTag(tag::Hurdle) || object->CompareTag(tag::Missile)) consider(p, 1.6f);
    if (object->name == tpl::MissileWarning || object->name == tpl::MissileLine) {
      consider(p, 1.6f);
    }
    if (object->CompareTag(tag::BigBullet)) consider(WhereItCrosses(*object, p, carY), 1.7f);
    auto* vehicle = object->GetComponent<EnemyVehicle>();
    if (vehicle && vehicle->boxcollider2d && vehicle->boxcollider2d->enabled()) consider(p, 1.7f);
  }
  return room;
}

glm::vec2 AutoPilot::WhereItCrosses(const engine::GameObject& shot, glm::vec2 at, float carY) {
  // A boss's shot flies at an angle: what matters is where it comes down to the car.
  auto* body = shot.GetComponent<engine::Rigidbody2D>();
  if (!body || body->velocity.y > -0.1f) return at;
  return {at.x + body->velocity.x * (carY - at.y) / body->velocity.y, at.y};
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
  // Prefer room, then the lane nearest the car, so it does not weave for nothing; with a boss
  // on the road, stay under it to keep hitting it.
  std::vector<float> choices(Lanes::kCentres.begin(), Lanes::kCentres.end());
  const BossEnemy* boss = engine::FindObjectOfType<BossEnemy>();
  const float bossX = boss ? boss->transform().position().x : 0.0f;
  if (boss) choices.push_back(std::clamp(bossX, Lanes::kCentres.front(), Lanes::kCentres.back()));
  float bestX = at.x, bestScore = -1e9f;
  for (float x : choices) {
    float score = RoomAhead(x, at.y) - 0.15f * std::abs(x - at.x);
    if (boss) score -= 0.6f * std::abs(x - bossX);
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
