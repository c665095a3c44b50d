#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

namespace game {

// The kinds of scene object a screen's controllers are wired to; any of them may be missing.
struct SceneRefs {
  using ObjectRef = engine::Ref<engine::GameObject>;
  using TextRef = engine::Ref<engine::Text>;
  using SliderRef = engine::Ref<engine::Slider>;
  using ButtonRef = engine::Ref<engine::Button>;
  using ImageRef = engine::Ref<engine::Image>;
};

}  // namespace game
