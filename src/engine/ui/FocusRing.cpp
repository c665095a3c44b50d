/*
 * Looks up the control in visible focus at draw time, so the ring keeps no state of its own and
 * draws nothing when there is no such control or it has no RectTransform.
 */
#include "engine/ui/FocusRing.h"

#include "engine/core/GameObject.h"
#include "engine/render/DrawCalls.h"
#include "engine/render/Renderer.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Selectable.h"

namespace engine {

void FocusRing::Draw(Renderer& renderer, const RectTransform::Space& /*space*/) {
  EventSystem* events = EventSystem::current();
  Selectable* target = events ? events->VisibleFocus() : nullptr;
  auto* rect = target ? target->gameObject().GetComponent<RectTransform>() : nullptr;
  if (!rect) return;
  SDL_FRect r = rect->Rect();
  const float out = kGap + kThickness;
  // The side bars fit between the top and bottom ones without overlapping, so a see-through colour
  // stays even at the corners. Around a 100 by 40 rect, the long bars are 128 wide and the side
  // bars 52 high.
  const SDL_FRect bars[] = {{r.x - out, r.y - out, r.w + 2 * out, kThickness},
                            {r.x - out, r.y + r.h + kGap, r.w + 2 * out, kThickness},
                            {r.x - out, r.y - kGap, kThickness, r.h + 2 * kGap},
                            {r.x + r.w + kGap, r.y - kGap, kThickness, r.h + 2 * kGap}};
  SDL_Renderer* sdl = renderer.sdl();
  SDL_SetRenderDrawBlendMode(sdl, SDL_BLENDMODE_BLEND);
  SDL_SetRenderDrawColor(sdl, color.r, color.g, color.b, color.a);
  DrawCalls::FillRects(sdl, bars, 4);
}

}  // namespace engine
