/*
 * Lifts a canvas label from its object's place in the world and fades it until the object is
 * destroyed after kLife. The place is worked out afresh each frame, after the age has advanced, so
 * the label follows the camera.
 */
#include "game/effects/ScorePopup.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/platform/FindObjectOfType.h"
#include "engine/platform/ObjectCalls.h"
#include "engine/render/Camera.h"
#include "engine/ui/Text.h"

namespace game {

void ScorePopup::Start() { engine::Destroy(&gameObject(), kLife); }

void ScorePopup::LateUpdate() {
  age_ += engine::Time::deltaTime;
  Place();
}

void ScorePopup::Place() {
  engine::RectTransform* rect = label.get();
  auto* camera = engine::FindObjectOfType<engine::Camera>();
  if (!rect || !camera) return;
  glm::vec2 at = camera->WorldToCanvas(glm::vec2(transform().position()));
  const float rise = kRiseSpeed * camera->PixelsPerUnit();
  // A kill up under the HUD shows its score lower down, with room for the whole rise.
  at.y = std::max(at.y, openRoadTop + rect->sizeDelta.y * 0.5f + rise * kLife);
  // Canvas y grows downwards, so rising means subtracting.
  rect->anchoredPosition = {at.x, at.y - rise * age_};
  float t = std::min(age_ / kLife, 1.0f);
  if (auto* text = rect->gameObject().GetComponent<engine::Text>()) {
    // Squaring keeps the text bright early on: halfway through its life alpha is still 191.
    text->color.a = static_cast<uint8_t>(255 * (1.0f - t * t));
  }
}

}  // namespace game
