/*
 * Keeps a value inside a range and mirrors it in the fill and the handle. Both range setters go
 * through SetValue, so listeners hear of a value that the new range pushed.
 */
#include "engine/ui/Slider.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace engine {

void Slider::SetMinValue(float min) {
  min_ = min;
  // The other bound is dragged along because std::clamp needs min to be no greater than max.
  if (max_ < min_) max_ = min_;
  SetValue(value_);
}

void Slider::SetMaxValue(float max) {
  max_ = max;
  if (min_ > max_) min_ = max_;
  SetValue(value_);
}

void Slider::SetValue(float value) {
  float clamped = std::clamp(value, min_, max_);
  if (clamped == value_) {
    // An unchanged value can still sit elsewhere in a new range: 5 moves from half to a quarter
    // when the maximum goes from 10 to 20.
    UpdateVisuals();
    return;
  }
  value_ = clamped;
  UpdateVisuals();
  UiHandler::FireAll(onValueChanged, value_);
}

void Slider::SetValueWithoutNotify(float value) {
  value_ = std::clamp(value, min_, max_);
  UpdateVisuals();
}

float Slider::normalizedValue() const {
  return max_ > min_ ? (value_ - min_) / (max_ - min_) : 0.0f;
}

float Slider::ValueAt(float canvasX) const {
  auto* rt = gameObject().GetComponent<RectTransform>();
  if (!rt) return value_;
  SDL_FRect r = rt->Rect();
  float t = r.w > 0.0f ? std::clamp((canvasX - r.x) / r.w, 0.0f, 1.0f) : 0.0f;
  return min_ + t * (max_ - min_);
}

void Slider::BeginDrag(float canvasX) {
  dragFromX_ = canvasX;
  dragFromValue_ = value_;
}

float Slider::DragValue(float canvasX) const {
  if (jumpsToPointer) return ValueAt(canvasX);
  auto* rt = gameObject().GetComponent<RectTransform>();
  float width = rt ? rt->Rect().w : 0.0f;
  if (width <= 0.0f) return value_;
  // Measured from the press, not from the last move. On a 200 wide slider with range 0 to 10, 50
  // pixels add 2.5. The result may fall outside the range; SetValue clamps it.
  return dragFromValue_ + (canvasX - dragFromX_) / width * (max_ - min_);
}

void Slider::UpdateVisuals() {
  float t = normalizedValue();
  if (Image* fill = fillImage.get()) fill->fillAmount = t;
  if (RectTransform* h = handle.get()) {
    // Moving both anchors together keeps the horizontal span at zero, so the handle changes place
    // and not width.
    h->anchorMin.x = t;
    h->anchorMax.x = t;
  }
}

}  // namespace engine
