/*
 * Feeds made-up pointer and key events into the event system, so the demonstration takes the same
 * path as a person's input. Start registers a driver; each call first looks for input that is not
 * its own, then aims, presses or releases the keys and advances the clock. The held flags and the
 * last pointer sent are its record of its own input, so they must change only together with the
 * events.
 */
#include "game/effects/EffectsShowcase.h"

#include <cmath>

#include "engine/core/Time.h"
#include "engine/platform/FindObjectOfType.h"
#include "engine/render/Camera.h"
#include "engine/ui/EventSystem.h"
#include "game/core/Names.h"

namespace game {

namespace {

constexpr float kTaps[] = {0.3f, 0.9f, 1.5f};
constexpr float kHoldFrom = 2.1f;
constexpr float kHoldUntil = 5.2f;
constexpr float kTapLength = 0.05f;
constexpr float kAimDistance = 8.0f;

bool Tapping(float t) {
  for (float tap : kTaps) {
    if (t >= tap && t < tap + kTapLength) return true;
  }
  return false;
}

}  // namespace

void EffectsShowcase::Start() {
  engine::EventSystem* events = engine::EventSystem::current();
  if (!events) return;
  // The driver holds a Ref instead of a bare pointer, so a call after the component has gone does
  // nothing.
  engine::Ref<EffectsShowcase> self = this;
  events->SetDriver([self] {
    if (EffectsShowcase* show = self.get(); show && show->isActiveAndEnabled()) show->Drive();
  });
}

void EffectsShowcase::Drive() {
  if (!playing_) return;
  if (TakenOver()) {
    Stop();
    return;
  }
  const float t = std::fmod(clock_, kCycle);
  Aim();
  Hold(Fire1Key, fire1Held_, Tapping(t));
  Hold(Fire2Key, fire2Held_, t >= kHoldFrom && t < kHoldUntil);
  clock_ += engine::Time::unscaledDeltaTime;
}

bool EffectsShowcase::TakenOver() const {
  const engine::EventSystem* events = engine::EventSystem::current();
  if (!events) return true;
  // Before the first step no pointer has been sent, so there is nothing to compare with yet.
  const bool moved = clock_ > 0.0f && events->pointerPosition() != pointer_;
  return moved || events->GetButton(input::Fire1) != fire1Held_ ||
         events->GetButton(input::Fire2) != fire2Held_;
}

void EffectsShowcase::Stop() {
  playing_ = false;
  Hold(Fire1Key, fire1Held_, false);
  Hold(Fire2Key, fire2Held_, false);
  if (engine::GameObject* caption = Caption.get()) caption->SetActive(false);
}

void EffectsShowcase::Aim() {
  engine::EventSystem* events = engine::EventSystem::current();
  const engine::Camera* camera = engine::FindObjectOfType<engine::Camera>();
  const engine::GameObject* gun = Gun.get();
  if (!events || !camera || !gun) return;
  // At clock 1.75, a quarter of the sweep, the angle is 30 degrees and the aim lies 4 units right
  // and 6.93 ahead of the gun.
  const float a = glm::radians(kSweepDegrees) * std::sin(6.2831853f * clock_ / kSweep);
  const glm::vec2 at =
      glm::vec2(gun->transform().position()) + kAimDistance * glm::vec2(std::sin(a), std::cos(a));
  pointer_ = camera->WorldToCanvas(at);
  events->PointerMove(pointer_);
}

void EffectsShowcase::Hold(const std::string& key, bool& held, bool want) {
  engine::EventSystem* events = engine::EventSystem::current();
  // Only a change sends an event. With an empty key the flag stays false, so TakenOver does not
  // expect that button to be down.
  if (!events || key.empty() || held == want) return;
  held = want;
  want ? events->KeyDown(key) : events->KeyUp(key);
}

}  // namespace game
