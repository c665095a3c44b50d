#include "engine/core/World.h"

#include <algorithm>

#include "engine/core/RoutineRunner.h"
#include "engine/core/Scheduler.h"
#include "engine/core/Time.h"

namespace engine {

World::World(Scheduler& scheduler, RoutineRunner& routines)
    : scheduler_(scheduler), routines_(routines) {}

World::~World() { Clear(); }

void World::Clear() {
  listeners_.clear();
  behaviours_.clear();
  pendingStart_.clear();
  destroyQueue_.clear();
  delayedDestroys_.clear();
  objects_.clear();
  graveyard_.clear();
}

GameObject* World::CreateObject(const std::string& name, GameObject* parent) {
  objects_.push_back(std::make_unique<GameObject>(*this, name));
  GameObject* object = objects_.back().get();
  if (parent) {
    object->transform().SetParent(&parent->transform());
    object->activeInHierarchy_ = parent->activeInHierarchy_;
  }
  return object;
}

void World::Destroy(GameObject* object, float delay) {
  if (!object || object->IsDestroyed()) return;
  if (delay > 0.0f) {
    delayedDestroys_.push_back({object, Time::time + delay});
  } else if (!object->destroyQueued_) {
    object->destroyQueued_ = true;
    destroyQueue_.push_back(object);
  }
}

void World::DestroyImmediate(GameObject* object) {
  if (object && !object->IsDestroyed()) Remove(*object);
}

GameObject& World::Root(GameObject& object) const {
  GameObject* root = &object;
  while (root->transform().parent()) root = &root->transform().parent()->gameObject();
  return *root;
}

void World::DontDestroyOnLoad(GameObject* object) {
  if (object) Root(*object).dontDestroyOnLoad_ = true;
}

void World::DestroySceneObjects() {
  std::vector<Ref<GameObject>> roots;
  for (const auto& object : objects_) {
    if (!object->transform().parent() && !object->dontDestroyOnLoad_) roots.push_back(object.get());
  }
  for (auto& root : roots) {
    if (root) Remove(*root);
  }
}

void World::BeginConstruction() { constructions_.emplace_back(); }

void World::EndConstruction() {
  std::vector<Ref<Behaviour>> woken = std::move(constructions_.back());
  constructions_.pop_back();
  for (auto& ref : woken) {
    Behaviour* b = ref.get();
    if (b && !b->awoken_ && b->gameObject().activeInHierarchy()) Wake(*b);
  }
}

void World::Wake(Behaviour& b) {
  Ref<Behaviour> ref(&b);
  b.awoken_ = true;
  b.Awake();
  if (!ref) return;
  pendingStart_.push_back(ref);
  if (b.enabled_ && b.gameObject().activeInHierarchy()) b.OnEnable();
}

void World::OnComponentAdded(Component& component) {
  if (auto* b = dynamic_cast<Behaviour*>(&component)) {
    b->slot_ = behaviours_.size();
    behaviours_.push_back(b);
    if (!constructions_.empty()) {
      constructions_.back().push_back(b);
    } else if (b->gameObject().activeInHierarchy()) {
      Wake(*b);
    }
  }
  for (auto& listener : listeners_) listener(component, true);
}

void World::RefreshActivation(GameObject& object) {
  Transform* parent = object.transform().parent();
  bool active = object.activeSelf_ && (!parent || parent->gameObject().activeInHierarchy_);
  if (active == object.activeInHierarchy_) return;
  object.activeInHierarchy_ = active;
  Ref<GameObject> alive(&object);
  for (size_t i = 0; i < object.components_.size() && alive; ++i) {
    auto* b = dynamic_cast<Behaviour*>(object.components_[i].get());
    if (!b) continue;
    if (active) {
      if (!b->awoken_) {
        if (constructions_.empty()) {
          Wake(*b);
        } else {
          constructions_.back().push_back(b);
        }
      } else if (b->enabled_) {
        b->OnEnable();
      }
    } else if (b->awoken_) {
      if (b->enabled_) b->OnDisable();
      routines_.StopAll(*b);
    }
  }
  if (!alive) return;
  std::vector<Transform*> children = object.transform().children();
  for (Transform* child : children) RefreshActivation(child->gameObject());
}

void World::Remove(GameObject& object) {
  std::vector<Transform*> children = object.transform().children();
  for (Transform* child : children) {
    if (!child->gameObject().IsDestroyed()) Remove(child->gameObject());
  }
  if (object.IsDestroyed()) return;
  bool wasActive = object.activeInHierarchy_;
  for (size_t i = 0; i < object.components_.size(); ++i) {
    Component* component = object.components_[i].get();
    if (auto* b = dynamic_cast<Behaviour*>(component)) {
      if (b->awoken_ && wasActive && b->enabled_) b->OnDisable();
      if (b->awoken_) b->OnDestroy();
      scheduler_.CancelAll(*b);
      routines_.StopAll(*b);
      behaviours_[b->slot_] = nullptr;
    }
    for (auto& listener : listeners_) listener(*component, false);
  }
  for (auto& component : object.components_) component->MarkDestroyed();
  object.transform().SetParent(nullptr);
  object.MarkDestroyed();
  auto it = std::find_if(objects_.begin(), objects_.end(),
                         [&](const auto& owned) { return owned.get() == &object; });
  if (it != objects_.end()) {
    graveyard_.push_back(std::move(*it));
    objects_.erase(it);
  }
}

GameObject* World::Find(const std::string& name) const {
  for (const auto& object : objects_) {
    if (object->activeInHierarchy_ && object->name == name) return object.get();
  }
  return nullptr;
}

GameObject* World::FindWithTag(const std::string& tag) const {
  for (const auto& object : objects_) {
    if (object->activeInHierarchy_ && object->tag == tag) return object.get();
  }
  return nullptr;
}

void World::AddComponentListener(ComponentListener listener) {
  listeners_.push_back(std::move(listener));
}

template <class F>
void World::ForEachRunning(F&& fn) {
  size_t count = behaviours_.size();
  for (size_t i = 0; i < count; ++i) {
    Behaviour* b = behaviours_[i];
    if (b && b->started_ && b->enabled_ && b->gameObject().activeInHierarchy_) fn(*b);
  }
}

void World::RunPendingStarts() {
  std::vector<Ref<Behaviour>> pending = std::move(pendingStart_);
  pendingStart_.clear();
  for (auto& ref : pending) {
    Behaviour* b = ref.get();
    if (!b || b->started_) continue;
    if (b->enabled_ && b->gameObject().activeInHierarchy()) {
      b->started_ = true;
      b->Start();
    } else {
      pendingStart_.push_back(ref);
    }
  }
}

void World::FixedUpdate() {
  ForEachRunning([](Behaviour& b) { b.FixedUpdate(); });
}

void World::Update() {
  ForEachRunning([](Behaviour& b) { b.Update(); });
}

void World::BroadcastFocus(bool focused) {
  ForEachRunning([focused](Behaviour& b) { b.OnApplicationFocus(focused); });
}

void World::LateUpdate() {
  ForEachRunning([](Behaviour& b) { b.LateUpdate(); });
}

void World::EndFrame() {
  auto due = std::stable_partition(
      delayedDestroys_.begin(), delayedDestroys_.end(),
      [](const DelayedDestroy& d) { return d.object && Time::time + Time::kEpsilon < d.due; });
  for (auto it = due; it != delayedDestroys_.end(); ++it) {
    if (it->object) destroyQueue_.push_back(it->object);
  }
  delayedDestroys_.erase(due, delayedDestroys_.end());

  std::vector<Ref<GameObject>> queue = std::move(destroyQueue_);
  destroyQueue_.clear();
  for (auto& ref : queue) {
    if (ref) Remove(*ref);
  }

  size_t kept = 0;
  for (Behaviour* b : behaviours_) {
    if (!b) continue;
    b->slot_ = kept;
    behaviours_[kept++] = b;
  }
  behaviours_.resize(kept);
  graveyard_.clear();
}

}  // namespace engine
