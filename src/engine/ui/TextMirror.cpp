/*
 * Copies the source label's text across in LateUpdate, only when the two differ.
 */
#include "engine/ui/TextMirror.h"

#include "engine/core/GameObject.h"

namespace engine {

void TextMirror::LateUpdate() {
  auto* label = gameObject().GetComponent<Text>();
  if (label && source && label->text() != source->text()) label->SetText(source->text());
}

}  // namespace engine
