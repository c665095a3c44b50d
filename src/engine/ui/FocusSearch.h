#pragma once

#include <glm/vec2.hpp>
#include <vector>

namespace engine {

class FocusScope;
class Selectable;
class World;

// Where keys and the pad may move the focus: pure queries over what is shown.
namespace focus_search {

// The scope on top (see InputTop); null when none is shown or a modal canvas covers it.
FocusScope* TopScope(const World& world);
// The controls that can be pressed now inside a scope, in reading order (rows top down).
std::vector<Selectable*> Controls(const FocusScope& scope);
// Of the controls, the nearest one from `from` in a direction (y down), or null.
Selectable* Nearest(const std::vector<Selectable*>& controls, const Selectable& from,
                    glm::vec2 direction);
// The centre of a control's rect on the canvas.
glm::vec2 CentreOf(const Selectable& control);
// The control whose centre is nearest a point; controls must not be empty.
Selectable* Closest(const std::vector<Selectable*>& controls, glm::vec2 point);
// The control `by` places on in reading order, wrapping round.
Selectable* Following(const std::vector<Selectable*>& controls, const Selectable& from, int by);

}  // namespace focus_search

}  // namespace engine
