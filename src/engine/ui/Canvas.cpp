/*
 * Draws a canvas by walking its object tree: an object's enabled graphics first, then its active
 * children in order, handing down the space they are placed in.
 */
#include "engine/ui/Canvas.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"

namespace engine {

namespace {

void DrawTree(Renderer& renderer, GameObject& object, const RectTransform::Space& space) {
  for (const auto& component : object.components()) {
    auto* graphic = dynamic_cast<Graphic*>(component.get());
    if (graphic && graphic->enabled()) graphic->Draw(renderer, space);
  }
  for (Transform* child : object.transform().children()) {
    GameObject& next = child->gameObject();
    // A nested canvas is drawn on its own, by its own order.
    if (!next.activeInHierarchy() || next.GetComponent<Canvas>()) continue;
    // A child without a RectTransform starts its subtree in canvas space again, not in its
    // parent's space.
    auto* rect = next.GetComponent<RectTransform>();
    DrawTree(renderer, next, rect ? rect->Place(space) : RectTransform::CanvasSpace());
  }
}

}  // namespace

void Canvas::Draw(Renderer& renderer) {
  DrawTree(renderer, gameObject(), RectTransform::CanvasSpace());
}

}  // namespace engine
