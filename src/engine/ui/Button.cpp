/*
 * Runs the click handlers, but only while the button is hittable.
 */
#include "engine/ui/Button.h"

namespace engine {

void Button::Click() {
  if (!IsHittable()) return;
  UiHandler::FireAll(onClick);
}

}  // namespace engine
