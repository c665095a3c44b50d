/*
 * Answers where the focus can go without moving it. Controls walks the objects under a scope and
 * returns what can be pressed in reading order; Nearest, Closest and Following then choose from
 * such a list by the centres or places of its controls. The lists hold plain pointers, so they are
 * good only while the controls live.
 */
#include "engine/ui/FocusSearch.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/GameObject.h"
#include "engine/ui/FocusScope.h"
#include "engine/ui/InputTop.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"

namespace engine::focus_search {

namespace {

// Rows are this close in canvas pixels.
constexpr float kRowTolerance = 24.0f;

}  // namespace

glm::vec2 CentreOf(const Selectable& control) {
  auto* rect = control.gameObject().GetComponent<RectTransform>();
  if (!rect) return glm::vec2(0.0f);
  SDL_FRect r = rect->Rect();
  return {r.x + r.w / 2, r.y + r.h / 2};
}

Selectable* Closest(const std::vector<Selectable*>& controls, glm::vec2 point) {
  auto distance = [&](Selectable* c) {
    glm::vec2 d = CentreOf(*c) - point;
    return d.x * d.x + d.y * d.y;
  };
  return *std::min_element(controls.begin(), controls.end(),
                           [&](Selectable* a, Selectable* b) { return distance(a) < distance(b); });
}

FocusScope* TopScope(const World& world) { return InputTop(world).scope(); }

std::vector<Selectable*> Controls(const FocusScope& scope) {
  std::vector<Selectable*> out;
  auto collect = [&](auto& self, GameObject& object) -> void {
    if (!object.activeInHierarchy()) return;
    // A nested scope is a panel of its own: its whole branch is left out, but the scope asked
    // about is let through.
    if (&object != &scope.gameObject() && object.GetComponent<FocusScope>()) return;
    for (const auto& component : object.components()) {
      auto* s = dynamic_cast<Selectable*>(component.get());
      // A control without a rect is left out here because the sorting below reads the rect
      // unchecked.
      if (s && s->focusable && s->IsHittable() && s->gameObject().GetComponent<RectTransform>()) {
        out.push_back(s);
      }
    }
    for (Transform* child : object.transform().children()) self(self, child->gameObject());
  };
  collect(collect, scope.gameObject());
  // Reading order: rows top down, each left to right. A control joins a row when its centre
  // lies within the height of the row's first control.
  auto rect = [](Selectable* c) { return c->gameObject().GetComponent<RectTransform>()->Rect(); };
  std::stable_sort(out.begin(), out.end(),
                   [&](Selectable* a, Selectable* b) { return CentreOf(*a).y < CentreOf(*b).y; });
  // With a first control at y 100 and height 40, centres down to y 140 join its row; the next one
  // starts a new row. The row is then sorted by x alone, and being stable keeps ties in their
  // earlier order.
  for (size_t row = 0; row < out.size();) {
    SDL_FRect first = rect(out[row]);
    size_t end = row + 1;
    while (end < out.size() && CentreOf(*out[end]).y <= first.y + first.h) ++end;
    std::stable_sort(out.begin() + long(row), out.begin() + long(end),
                     [](Selectable* a, Selectable* b) { return CentreOf(*a).x < CentreOf(*b).x; });
    row = end;
  }
  return out;
}

Selectable* Nearest(const std::vector<Selectable*>& controls, const Selectable& from,
                    glm::vec2 direction) {
  // Up and down go to the next row that way, to its control nearest across; left and right
  // stay in the row.
  const glm::vec2 at = CentreOf(from);
  const bool vertical = direction.y != 0.0f;
  Selectable* best = nullptr;
  glm::vec2 bestGap(std::numeric_limits<float>::max());
  for (Selectable* c : controls) {
    if (c == &from) continue;
    glm::vec2 d = CentreOf(*c) - at;
    // Distance towards the wanted side, negative for what lies behind; the sign of the direction
    // does the flip.
    float along = vertical ? d.y * direction.y : d.x * direction.x;
    float across = std::abs(vertical ? d.x : d.y);
    bool ahead = vertical ? along > kRowTolerance : along > 1.0f && across <= kRowTolerance;
    if (!ahead) continue;
    // A nearer row wins outright; within a row, the control nearest across.
    bool nearerRow = along < bestGap.x - kRowTolerance;
    // Two controls 100 and 110 below count as one row, so the smaller sideways gap wins, even if
    // it is the 110 one.
    bool sameRow = std::abs(along - bestGap.x) <= kRowTolerance;
    if (nearerRow || (sameRow && across < bestGap.y)) {
      best = c;
      bestGap = {along, across};
    }
  }
  return best;
}

Selectable* Following(const std::vector<Selectable*>& controls, const Selectable& from, int by) {
  if (controls.empty()) return nullptr;
  auto it = std::find(controls.begin(), controls.end(), &from);
  const int n = int(controls.size());
  // A control missing from the list stands just before the start when going forward and on the
  // first when going back, so +1 gives the first and -1 the last.
  const int at = it == controls.end() ? (by > 0 ? -1 : 0) : int(it - controls.begin());
  // The second modulo lifts a negative remainder: with n = 5, at 0 and by -1 gives 4.
  return controls[size_t(((at + by) % n + n) % n)];
}

}  // namespace engine::focus_search
