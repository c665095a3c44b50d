/*
 * Works out once, on construction, which canvases are shown and where the topmost modal one lies,
 * then answers from that snapshot. Build a new one after canvases change.
 */
#include "engine/ui/InputTop.h"

#include <algorithm>

#include "engine/ui/DrawOrder.h"
#include "engine/ui/FocusScope.h"

namespace engine {

namespace {

// The canvas an object is drawn on: the nearest one on it or above it.
const Canvas* CanvasOf(const GameObject& object) {
  for (const Transform* t = &object.transform(); t; t = t->parent()) {
    if (auto* canvas = t->gameObject().GetComponent<Canvas>()) return canvas;
  }
  return nullptr;
}

}  // namespace

InputTop::InputTop(const World& world) : canvases_(CanvasesInDrawOrder(world)) {
  auto modal =
      std::find_if(canvases_.rbegin(), canvases_.rend(), [](const Canvas* c) { return c->modal; });
  // Turns the reverse iterator into a forward index: a modal at index 1 of 3 gives 2 - 1 = 1.
  // Without one, the size marks no cover.
  cover_ = modal == canvases_.rend() ? canvases_.size() : size_t(canvases_.rend() - modal - 1);
}

FocusScope* InputTop::scope() const {
  auto scopes = InDrawOrder<FocusScope>(canvases_, [](const FocusScope& s) { return s.enabled(); });
  return !scopes.empty() && Reaches(scopes.back()->gameObject()) ? scopes.back() : nullptr;
}

bool InputTop::Reaches(const GameObject& object) const {
  if (!covered()) return true;
  auto at = std::find(canvases_.begin(), canvases_.end(), CanvasOf(object));
  // An object on no canvas is not found, so it is unreachable while a cover is up.
  return at != canvases_.end() && size_t(at - canvases_.begin()) >= cover_;
}

}  // namespace engine
