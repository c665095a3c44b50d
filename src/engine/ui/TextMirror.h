#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"

namespace engine {

// Keeps the text of the label on its object the same as another label's, so one value can show
// in two places while only one is written.
class TextMirror : public Behaviour {
 public:
  Ref<Text> source;
  void LateUpdate() override;
};

}  // namespace engine
