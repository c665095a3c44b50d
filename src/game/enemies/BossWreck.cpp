#include "game/enemies/BossWreck.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/platform/ObjectCalls.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Canvas.h"
#include "game/core/RoadSpeed.h"
#include "game/enemies/BossMovement.h"

namespace game {

namespace {

constexpr engine::Rgba kCharred{118, 102, 90, 255};
constexpr float kCharTime = 0.35f;   // from its own paint to burnt
constexpr float kRollFrom = 0.5f;    // when it starts to go for the road's edge
constexpr float kSideward = 10.0f;   // units a second a second, towards the edge
constexpr float kFallBehind = 7.0f;  // units a second a second, down the road
constexpr float kRollRadius = 1.3f;  // of the hull as it rolls over, world units
constexpr float kSpin = 420.0f;      // degrees a second, a helicopter's
constexpr float kFall = 0.2f;        // of its size it loses, falling from the sky
constexpr float kFallTime = 0.8f;
constexpr float kOffRoad = 9.0f;  // beyond the view's side or foot

// Where the blasts go off, in halves of the hull's size from its centre.
constexpr glm::vec2 kBlastAt[BossWreck::kBlasts] = {
    {-0.5f, 0.35f}, {0.55f, -0.3f}, {0.1f, 0.6f}, {-0.25f, -0.55f}};

glm::quat TurnedBy(float degrees) {
  return glm::angleAxis(glm::radians(degrees), glm::vec3(0.0f, 0.0f, 1.0f));
}

}  // namespace

// Every picture the boss shows, where it sits on it.
void BossWreck::CopyPictures(engine::GameObject& from, engine::GameObject& onto) {
  if (auto* look = from.GetComponent<engine::SpriteRenderer>(); look && look->enabled()) {
    auto* drawn = onto.AddComponent<engine::SpriteRenderer>(look->sprite, look->sortingOrder);
    drawn->size = look->size;
    pictures_.push_back(drawn);
  }
  for (engine::Transform* child : from.transform().children()) {
    engine::GameObject& part = child->gameObject();
    if (!part.activeSelf() || part.GetComponent<engine::Canvas>()) continue;  // not its bars
    engine::GameObject* copy = onto.world().CreateObject("WreckPart", &onto);
    copy->transform().localPosition = part.transform().localPosition;
    copy->transform().localRotation = part.transform().localRotation;
    copy->transform().localScale = part.transform().localScale;
    CopyPictures(part, *copy);
  }
}

engine::GameObject* BossWreck::Leave(engine::GameObject& boss) {
  engine::GameObject* wreck = boss.world().CreateObject("BossWreck");
  wreck->transform().localPosition = boss.transform().position();
  wreck->transform().localRotation = boss.transform().rotation();
  wreck->transform().localScale = boss.transform().lossyScale();
  wreck->AddComponent<BossWreck>()->Dress(boss);
  return wreck;
}

void BossWreck::Dress(engine::GameObject& boss) {
  if (auto* look = boss.GetComponent<engine::SpriteRenderer>(); look && look->sprite) {
    hull_ = (look->size ? *look->size : look->sprite->size()) * 0.5f;
  }
  CopyPictures(boss, gameObject());
  scale_ = transform().localScale;
  const auto* flight = boss.GetComponent<BossMovement>();
  spins_ = flight && flight->style == BossMovement::Style::kHover;
  side_ = transform().localPosition.x < 0.0f ? -1.0f : 1.0f;
}

void BossWreck::Blast() {
  const glm::vec2 offset = kBlastAt[blasts_] * hull_;
  engine::Instantiate(kBlast, transform().localPosition + glm::vec3(offset, 0.0f));
  ++blasts_;
}

// Burnt, falling behind the car as it loses way, and off to the side.
void BossWreck::Tumble(float dt) {
  const float charred = std::min(1.0f, age_ / kCharTime);
  const engine::Rgba tint = engine::Rgba::Mix(engine::Rgba{255, 255, 255, 255}, kCharred, charred);
  velocity_.y = std::max(-RoadSpeed::kDefault, velocity_.y - kFallBehind * dt);
  if (age_ >= kRollFrom) velocity_.x += side_ * kSideward * dt;
  glm::vec3& at = transform().localPosition;
  at += glm::vec3(velocity_ * dt, 0.0f);
  float shade = 1.0f;
  if (spins_) {
    // Spinning down to the road: it looks smaller as it falls.
    transform().localRotation = transform().localRotation * TurnedBy(kSpin * dt * side_);
    transform().localScale = scale_ * (1.0f - kFall * std::min(1.0f, age_ / kFallTime));
  } else {
    // Rolling over: it narrows to its side and comes round again, upside down in between.
    roll_ += std::abs(velocity_.x) * dt / kRollRadius;
    transform().localScale.x = scale_.x * std::cos(roll_);
    shade = 0.55f + 0.45f * std::abs(std::cos(roll_));
  }
  const engine::Rgba lit = engine::Rgba::Mix(engine::Rgba{0, 0, 0, 255}, tint, shade);
  for (auto& picture : pictures_) {
    if (engine::SpriteRenderer* look = picture.get()) look->color = lit;
  }
}

void BossWreck::Update() {
  const float dt = engine::Time::deltaTime;
  age_ += dt;
  while (blasts_ < kBlasts && age_ >= kLastBlast * float(blasts_ + 1) / kBlasts) Blast();
  Tumble(dt);
  const glm::vec3 at = transform().localPosition;
  const bool gone = std::abs(at.x) > kOffRoad || at.y < -kOffRoad - hull_.y;
  if (gone || age_ >= kLength) engine::Destroy(&gameObject());
}

}  // namespace game
