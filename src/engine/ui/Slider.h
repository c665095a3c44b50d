#pragma once

#include "engine/ui/Selectable.h"

namespace engine {

class Image;
class RectTransform;

// A horizontal slider: dragging along its rect sets the value between min and max. Visuals are
// optional children it keeps in step: a fill image (fillAmount) and a handle.
class Slider : public Selectable {
 public:
  std::vector<UiHandler> onValueChanged;
  Ref<Image> fillImage;
  Ref<RectTransform> handle;
  // True: a press puts the value under the pointer. False: a press leaves the value as it is
  // and a drag moves it by the pointer's travel since the press, so nothing jumps.
  bool jumpsToPointer = true;
  // A focused slider moves by this share of its range a key press.
  static constexpr float kKeyStep = 0.05f;

  float minValue() const { return min_; }
  float maxValue() const { return max_; }
  float value() const { return value_; }
  // Changing the range clamps the value (which counts as a change).
  void SetMinValue(float min);
  void SetMaxValue(float max);
  // Clamped to the range; handlers run when the value really changes.
  void SetValue(float value);
  void SetValueWithoutNotify(float value);
  float normalizedValue() const;

  template <class T, class B>
  void AddValueListener(T* target, void (B::*method)(float)) {
    onValueChanged.emplace_back(target, method);
  }

  // The value a pointer at this canvas x asks for.
  float ValueAt(float canvasX) const;
  // A pointer went down at this canvas x; DragValue is what it asks for once it has moved.
  void BeginDrag(float canvasX);
  float DragValue(float canvasX) const;

  void Awake() override { UpdateVisuals(); }

 private:
  void UpdateVisuals();

  float min_ = 0.0f;
  float max_ = 1.0f;
  float value_ = 0.0f;
  float dragFromX_ = 0.0f;
  float dragFromValue_ = 0.0f;
};

}  // namespace engine
