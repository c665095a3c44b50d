#pragma once

#include <cstddef>
#include <vector>

namespace engine {

class Canvas;
class FocusScope;
class GameObject;
class World;

// What input reaches now, asked alike by keys, the pad and pointers. Canvases are drawn in
// order, and the topmost modal one shown (a video over the game) covers everything drawn
// before it: nothing there hears a key, a button or a pointer, the world included. Keys and
// the pad move the focus in the topmost FocusScope shown, unless a modal canvas covers it.
class InputTop {
 public:
  explicit InputTop(const World& world);

  // The shown canvases, in the order they are drawn.
  const std::vector<Canvas*>& canvases() const { return canvases_; }
  // Where keys and the pad move the focus; null when no scope is on top.
  FocusScope* scope() const;
  // A modal canvas is shown.
  bool covered() const { return cover_ < canvases_.size(); }
  // Whether input reaches an object: false under the cover.
  bool Reaches(const GameObject& object) const;

 private:
  std::vector<Canvas*> canvases_;  // shown, in draw order
  size_t cover_;                   // the topmost modal one's place; past the end when none
};

}  // namespace engine
