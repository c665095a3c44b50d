#pragma once

#include <glm/vec2.hpp>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/ui/UiHandler.h"

namespace engine {

// A UI control the pointer can press: it takes hits inside its RectTransform's rect while it
// is interactable and its object is active.
class Selectable : public Behaviour {
 public:
  bool interactable = true;
  // False for what only stops the pointer (a shade under a pop-up): keys never focus it.
  bool focusable = true;
  std::vector<UiHandler> onPointerDown;
  std::vector<UiHandler> onPointerUp;

  bool Contains(glm::vec2 canvasPoint) const;
  bool IsHittable() const { return interactable && isActiveAndEnabled(); }
  bool pressed() const { return pressed_; }
  // The mouse rests on it and it can be pressed: its face shows it.
  bool hovered() const { return hovered_ && IsHittable(); }
  void SetHovered(bool hovered) { hovered_ = hovered; }
  // Changes with every press begun and every hold a hide broke, so that whoever began one
  // can tell whether it is still theirs.
  unsigned holdId() const { return holdId_; }

  // The pointer (or a replayed event) went down or up on this control.
  virtual void PointerDown();
  virtual void PointerUp();
  // A control hidden while held lets go at once: the release would never reach it.
  void OnDisable() override;

 protected:
  bool pressed_ = false;
  bool hovered_ = false;
  unsigned holdId_ = 0;
};

}  // namespace engine
