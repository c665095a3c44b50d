/*
 * Sets up a game object and tells its World about changes to the active flag and the component
 * list.
 */
#include "engine/core/GameObject.h"

#include "engine/core/World.h"

namespace engine {

GameObject::GameObject(World& world, std::string objectName)
    : name(std::move(objectName)), world_(world), transform_(*this) {}

GameObject::~GameObject() = default;

void GameObject::SetActive(bool active) {
  if (activeSelf_ == active) return;
  activeSelf_ = active;
  world_.RefreshActivation(*this);
  world_.NotifyActivation(*this);
}

void GameObject::Attach(std::unique_ptr<Component> component) {
  // The owner is set first so that gameObject() already works inside OnComponentAdded.
  component->owner_ = this;
  Component* raw = component.get();
  components_.push_back(std::move(component));
  world_.OnComponentAdded(*raw);
}

}  // namespace engine
