// How the built-in player reads the road (lanes, traffic, hurdles, missiles, boss fire) and the
// screens in front of it, and answers through the event system as a player would, so that autoplay
// exercises the real input path.

#include "game/run/AutoPilot.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/physics/Rigidbody2D.h"
#include "engine/platform/AdService.h"
#include "engine/platform/Engine.h"
#include "engine/platform/ServiceCalls.h"
#include "engine/platform/SettingsStore.h"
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
constexpr const char* kNoKeys = "keyBuysWhenPlayUnable";
constexpr float kLookAhead = 14.0f;
constexpr float kStepPerFrame = 0.25f;

// The screens in front of the road, in the order a player would deal with them.
constexpr const char* kInTheWay[] = {menu::CloseAd,
                                     menu::LetsGo,
                                     menu::DoneUpgradePopUpPanel,
                                     play::OnResume,
                                     play::keyrewardedpanelClosed,
                                     play::close,
                                     menu::OnPlayPressed};

// The first one whose object is shown, as a search of the scene would find it.
template <class T>
T* FirstShown(const std::vector<engine::Ref<T>>& found) {
  for (const auto& ref : found) {
    T* item = ref.get();
    if (item && item->gameObject().activeInHierarchy()) return item;
  }
  return nullptr;
}

template <class T>
void Keep(std::vector<engine::Ref<T>>& found, const engine::GameObject& object) {
  if (T* item = object.GetComponent<T>()) found.push_back(item);
}

}  // namespace

void AutoPilot::Start() {
  LookAround();
  engine::Ref<AutoPilot> self = this;
  if (engine::EventSystem* events = engine::EventSystem::current()) {
    events->SetDriver([self] {
      if (AutoPilot* pilot = self.get(); pilot && pilot->isActiveAndEnabled()) pilot->Drive();
    });
  }
}

// Everything it watches is made with the scene, before the first frame: hurdles, missiles and
// boss fire come and go, and are seen afresh each frame instead.
void AutoPilot::LookAround() {
  for (const char* name : kInTheWay) controls_[name];
  for (const char* name : {kNoKeys, play::GameOverCoinBtn, play::Restart, play::Home})
    controls_[name];
  for (const auto& object : engine::Engine::Get().world().objects()) {
    if (auto named = controls_.find(object->name); named != controls_.end()) {
      named->second.push_back(object.get());
    }
    if (object->name == kSteering) Keep(steering_, *object);
    Keep(cars_, *object);
    Keep(bosses_, *object);
    Keep(vehicles_, *object);
  }
}

bool AutoPilot::Shown(const std::string& name) const {
  auto named = controls_.find(name);
  if (named == controls_.end()) return false;
  for (const auto& object : named->second) {
    if (object && object->activeInHierarchy()) return true;
  }
  return false;
}

void AutoPilot::Drive() {
  engine::EventSystem* events = engine::EventSystem::current();
  // A video covers the game: a player can press nothing under it, so neither does the driver.
  if (!events || engine::Ads().IsShowing()) return;
  // Out of keys in the menu: put the panel away and wait for the key timer to bring one.
  if (Shown(kNoKeys)) {
    events->Click(menu::CloseNoKeys);
    waitingForKey_ = true;
    return;
  }
  const bool haveKey = engine::Settings().GetInt(key::TotalKeys) > 0;
  if (haveKey) waitingForKey_ = false;
  for (const char* button : kInTheWay) {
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

void AutoPilot::SeeObstacles(float carY) {
  static const std::string hurdle = tag::Hurdle, missile = tag::Missile, shot = tag::BigBullet;
  static const std::string warning = tpl::MissileWarning, line = tpl::MissileLine;
  obstacles_.clear();
  for (const auto& object : engine::Engine::Get().world().objects()) {
    if (!object->activeInHierarchy()) continue;
    const bool marked = object->tag == hurdle || object->tag == missile ||
                        object->name == warning || object->name == line;
    const bool fire = object->tag == shot;
    if (!marked && !fire) continue;
    const glm::vec2 p(object->transform().position());
    if (marked) obstacles_.push_back({p, 1.6f});
    if (fire) obstacles_.push_back({WhereItCrosses(*object, p, carY), 1.7f});
  }
  for (const auto& ref : vehicles_) {
    const EnemyVehicle* vehicle = ref.get();
    if (!vehicle || !vehicle->gameObject().activeInHierarchy()) continue;
    if (vehicle->boxcollider2d && vehicle->boxcollider2d->enabled()) {
      obstacles_.push_back({glm::vec2(vehicle->transform().position()), 1.7f});
    }
  }
}

float AutoPilot::RoomAhead(float x, float carY) const {
  float room = kLookAhead;
  for (const Obstacle& o : obstacles_) {
    float ahead = o.at.y - carY;
    if (std::abs(o.at.x - x) < o.halfWidth && ahead > -2.5f)
      room = std::min(room, std::max(ahead, 0.0f));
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
  engine::Slider* slider = FirstShown(steering_);
  PlayerManager* car = FirstShown(cars_);
  if (!slider || !car || !car->rb2d) return;
  if (!slider->pressed()) events.Press(*slider);

  glm::vec2 at = car->rb2d->position();
  SeeObstacles(at.y);
  // Prefer room, then the lane nearest the car, so it does not weave for nothing; with a boss
  // on the road, stay under it to keep hitting it.
  std::vector<float> choices(Lanes::kCentres.begin(), Lanes::kCentres.end());
  const BossEnemy* boss = FirstShown(bosses_);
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
  if (value != slider->value()) events.SetValue(*slider, value);
}

}  // namespace game
