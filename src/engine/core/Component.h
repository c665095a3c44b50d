#pragma once

#include "engine/core/Object.h"

namespace engine {

class GameObject;
class Transform;

// Something attached to a game object. Plain components have no callbacks; see Behaviour.
class Component : public Object {
 public:
  GameObject& gameObject() const { return *owner_; }
  Transform& transform() const;

 private:
  friend class GameObject;
  friend class World;
  GameObject* owner_ = nullptr;
};

}  // namespace engine
