/*
 * Each draw asks the event system which control shows the focus, reads that control's rect and
 * scale as drawn, and strokes a band round it. No focus is stored here, so the ring follows a
 * moving control; without a target or rect nothing is drawn.
 */
#include "engine/ui/FocusRing.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RoundedRect.h"
#include "engine/ui/Selectable.h"

namespace engine {

void FocusRing::Draw(Renderer& renderer, const RectTransform::Space& /*space*/) {
  EventSystem* events = EventSystem::current();
  Selectable* target = events ? events->VisibleFocus() : nullptr;
  auto* rect = target ? target->gameObject().GetComponent<RectTransform>() : nullptr;
  if (!rect) return;
  const RectTransform::Space at = rect->FinalSpace();
  const SDL_FRect& r = at.rect;
  // The control's own corners, grown by the ring's distance from it: pills get a pill.
  float corner = 0.0f;
  if (auto* face = target->gameObject().GetComponent<Image>(); face && !face->sprite) {
    corner = std::min({face->cornerRadius * std::min(at.scale.x, at.scale.y), r.w / 2, r.h / 2});
  }
  // Stroke paints inside the rect it gets, so the rect grows by 6 + 8 = 14 a side, leaving 6
  // clear.
  const float out = kGap + kThickness;
  rounded_rect::Stroke(renderer, {r.x - out, r.y - out, r.w + 2 * out, r.h + 2 * out}, corner + out,
                       kThickness, color);
}

}  // namespace engine
