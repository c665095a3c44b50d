#pragma once

#include <algorithm>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/Canvas.h"

namespace engine {

// The shown canvases in the order they are drawn: by sortingOrder, ties in the world's order.
inline std::vector<Canvas*> CanvasesInDrawOrder(const World& world) {
  std::vector<Canvas*> canvases;
  for (const auto& object : world.objects()) {
    if (auto* c = object->GetComponent<Canvas>(); c && c->isActiveAndEnabled())
      canvases.push_back(c);
  }
  std::stable_sort(canvases.begin(), canvases.end(),
                   [](Canvas* a, Canvas* b) { return a->sortingOrder < b->sortingOrder; });
  return canvases;
}

// Components of type T on shown UI objects, in the order they are drawn: canvases by their
// sortingOrder, each tree depth first, parents before children (nested canvases on their own).
template <class T, class Keep>
std::vector<T*> InDrawOrder(const std::vector<Canvas*>& canvases, Keep keep) {
  std::vector<T*> out;
  auto collect = [&](auto& self, GameObject& object, bool isRoot) -> void {
    if (!object.activeInHierarchy()) return;
    if (!isRoot && object.GetComponent<Canvas>()) return;
    for (const auto& component : object.components()) {
      if (auto* t = dynamic_cast<T*>(component.get()); t && keep(*t)) out.push_back(t);
    }
    for (Transform* child : object.transform().children()) self(self, child->gameObject(), false);
  };
  for (Canvas* c : canvases) collect(collect, c->gameObject(), true);
  return out;
}

template <class T, class Keep>
std::vector<T*> InDrawOrder(const World& world, Keep keep) {
  return InDrawOrder<T>(CanvasesInDrawOrder(world), keep);
}

}  // namespace engine
