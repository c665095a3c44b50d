/*
 * Keeps a label in step with a choice that lives behind the isOn and setOn callbacks.
 */
#include "game/menu/OnOffToggle.h"

namespace game {

// Without isOn the caption reads OFF.
std::string OnOffToggle::Caption() const { return choice + (isOn && isOn() ? ": ON" : ": OFF"); }

void OnOffToggle::Update() {
  const std::string caption = Caption();
  if (Label && Label->text() != caption) Label->SetText(caption);
}

void OnOffToggle::Toggle() {
  if (!isOn || !setOn) return;
  setOn(!isOn());
  Update();
}

}  // namespace game
