/*
 * Passes slider values on to the shooter's beam settings. Update keeps looking for the sliders by
 * name until each has its handler added; from then on a moved slider writes into the shooter's
 * BeamParam through that handler.
 */
#include "game/effects/BeamSliders.h"

#include "engine/core/GameObject.h"
#include "engine/platform/ObjectCalls.h"
#include "engine/ui/Slider.h"
#include "game/art/EffectArt.h"
#include "game/core/Names.h"
#include "game/effects/BeamParam.h"

namespace game {

namespace {

struct SliderHandler {
  const char* slider;
  void (BeamSliders::*method)(float);
};
// Update uses one index for this table and for bound_, so the two must have the same number of
// entries.
constexpr SliderHandler kHandlers[] = {{obj::AnmSlider, &BeamSliders::AnimationSpeed},
                                       {obj::ScaleSlider, &BeamSliders::Scale},
                                       {obj::LengthSlider, &BeamSliders::MaxLength},
                                       {obj::ColorSlider, &BeamSliders::BeamColor}};

}  // namespace

// Looked up by name on every call, so no pointer is kept between calls; on null the callers change
// nothing.
BeamParam* BeamSliders::Shooter() const {
  engine::GameObject* shooter = engine::Find(obj::Shooter);
  return shooter ? shooter->GetComponent<BeamParam>() : nullptr;
}

void BeamSliders::Start() {
  if (BeamParam* param = Shooter()) param->BeamColor = {1.1f, 0.1f, 0.1f, param->BeamColor.a};
}

void BeamSliders::Update() {
  for (size_t i = 0; i < bound_.size(); ++i) {
    if (bound_[i]) continue;
    engine::GameObject* object = engine::Find(kHandlers[i].slider);
    auto* slider = object ? object->GetComponent<engine::Slider>() : nullptr;
    // A missing slider is tried again next frame, since its mark is set only once the handler is
    // added.
    if (!slider) continue;
    slider->AddValueListener(this, kHandlers[i].method);
    bound_[i] = true;
  }
}

void BeamSliders::AnimationSpeed(float value) {
  if (BeamParam* param = Shooter()) param->AnimationSpeed = value;
}

void BeamSliders::Scale(float value) {
  if (BeamParam* param = Shooter()) param->Scale = value;
}

void BeamSliders::MaxLength(float value) {
  if (BeamParam* param = Shooter()) param->MaxLength = value;
}

void BeamSliders::BeamColor(float value) {
  if (BeamParam* param = Shooter()) param->BeamColor = EffectArt::Hue(value);
}

}  // namespace game
