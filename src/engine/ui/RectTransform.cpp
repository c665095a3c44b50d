/*
 * Turns anchors, pivot and offsets into canvas rects. FinalSpace climbs to the canvas and applies
 * Place on the way back down, working it out afresh at each call, so a changed ancestor shows up
 * at once.
 */
#include "engine/ui/RectTransform.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"

namespace engine {

void RectTransform::SetRect(float x, float y, float width, float height) {
  anchorMin = anchorMax = pivot = {0.0f, 0.0f};
  anchoredPosition = {x, y};
  sizeDelta = {width, height};
}

void RectTransform::SetInsets(float left, float top, float right, float bottom) {
  anchorMin = {0.0f, 0.0f};
  anchorMax = {1.0f, 1.0f};
  pivot = {0.0f, 0.0f};
  anchoredPosition = {left, top};
  // The anchors span the whole parent, so the size beyond them is negative: margins of 10 and 30
  // in an 800 wide parent leave 760.
  sizeDelta = {-(left + right), -(top + bottom)};
}

RectTransform::Space RectTransform::CanvasSpace() { return {Canvas::FullRect(), {1.0f, 1.0f}}; }

RectTransform::Space RectTransform::Place(const Space& parent) const {
  glm::vec2 origin(parent.rect.x, parent.rect.y);
  glm::vec2 extent(parent.rect.w, parent.rect.h);
  glm::vec2 lo = origin + anchorMin * extent;
  glm::vec2 span = (anchorMax - anchorMin) * extent;
  glm::vec2 pivotAt = lo + span * pivot + anchoredPosition * parent.scale;
  glm::vec2 own(gameObject().transform().localScale);
  // The span comes from a parent rect that is already scaled, so only sizeDelta takes the parent's
  // scale. A centred 100 wide element in a 1000 wide parent starts at 450; with a localScale of 2
  // it is 200 wide and starts at 400, its pivot still at 500.
  glm::vec2 size = (span + sizeDelta * parent.scale) * own;
  glm::vec2 corner = pivotAt - size * pivot;
  return {{corner.x, corner.y, size.x, size.y}, parent.scale * own};
}

RectTransform::Space RectTransform::FinalSpace() const {
  if (gameObject().GetComponent<Canvas>()) return CanvasSpace();
  Transform* parent = gameObject().transform().parent();
  auto* parentRect = parent ? parent->gameObject().GetComponent<RectTransform>() : nullptr;
  return Place(parentRect ? parentRect->FinalSpace() : CanvasSpace());
}

}  // namespace engine
