/*
 * Tests points against the control's rect, borders included, and tracks presses; disabling a held
 * control ends its press through the virtual PointerUp, so a subclass's own release runs and the
 * up handlers fire too.
 */
#include "engine/ui/Selectable.h"

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace engine {

bool Selectable::Contains(glm::vec2 p) const {
  auto* rt = gameObject().GetComponent<RectTransform>();
  if (!rt) return false;
  SDL_FRect r = rt->Rect();
  return p.x >= r.x && p.x <= r.x + r.w && p.y >= r.y && p.y <= r.y + r.h;
}

void Selectable::PointerDown() {
  pressed_ = true;
  ++holdId_;
  UiHandler::FireAll(onPointerDown);
}

void Selectable::PointerUp() {
  pressed_ = false;
  UiHandler::FireAll(onPointerUp);
}

void Selectable::OnDisable() {
  ++holdId_;
  hovered_ = false;  // shown again, it waits for the mouse to come back
  if (pressed_) PointerUp();
}

}  // namespace engine
