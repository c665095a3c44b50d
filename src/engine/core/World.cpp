// The world's object lifecycle: creating, waking, enabling, destroying (at once or after a delay),
// keeping objects across scene loads, and the per-frame dispatch of behaviour callbacks in a fixed
// order.

#include "engine/core/World.h"

#include <algorithm>

#include "engine/core/RoutineRunner.h"
#include "engine/core/Scheduler.h"
#include "engine/core/Time.h"

namespace engine {

// Carries each behaviour from creation to removal through two structures. A new behaviour is woken
// at once or when its construction block ends, then waits in a linked list of pending starts.
// RunPendingStarts calls its Start and puts it in running_, a list sorted by order_ which the
// per-frame callbacks walk. Track must follow a change of a behaviour's enabled, started or active
// state, because running_ and readyStarts_ are derived from these. Removed objects stay allocated
// in graveyard_ until EndFrame, so code still running inside them keeps valid memory.
World::World(Scheduler& scheduler, RoutineRunner& routines)
    : scheduler_(scheduler), routines_(routines) {}

World::~World() { Clear(); }

// The lists of raw pointers are emptied before objects_ and graveyard_ free what they point at.
void World::Clear() {
  listeners_.clear();
  running_.clear();
  ++runningEdits_;
  pendingHead_ = pendingTail_ = startsCursor_ = nullptr;
  readyStarts_ = 0;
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
    // Copied directly, so a child made under an inactive parent starts inactive.
    object->activeInHierarchy_ = parent->activeInHierarchy_;
  }
  return object;
}

// Nothing is removed here; EndFrame does it. A delay counts in game time: 2 s asked for at time 10
// is due at 12. destroyQueued_ keeps repeated undelayed requests from queueing twice.
void World::Destroy(GameObject* object, float delay) {
  if (!object || object->IsDestroyed()) return;
  if (delay > 0.0f) {
    delayedDestroys_.push_back({object, Time::time + delay});
  } else if (!object->destroyQueued_) {
    object->destroyQueued_ = true;
    destroyQueue_.push_back(object);
  }
}

// The callbacks run before this returns, but the memory lasts until EndFrame clears the graveyard.
void World::DestroyImmediate(GameObject* object) {
  if (object && !object->IsDestroyed()) Remove(*object);
}

GameObject& World::Root(GameObject& object) const {
  GameObject* root = &object;
  while (root->transform().parent()) root = &root->transform().parent()->gameObject();
  return *root;
}

// Marks the root because DestroySceneObjects tests only roots; a flag on a child would have no
// effect.
void World::DontDestroyOnLoad(GameObject* object) {
  if (object) Root(*object).dontDestroyOnLoad_ = true;
}

void World::DestroySceneObjects() {
  // Collected first, since Remove erases from objects_. The Refs skip roots that an earlier
  // removal's callbacks already destroyed.
  std::vector<Ref<GameObject>> roots;
  for (const auto& object : objects_) {
    if (!object->transform().parent() && !object->dontDestroyOnLoad_) roots.push_back(object.get());
  }
  for (auto& root : roots) {
    if (root) Remove(*root);
  }
}

void World::BeginConstruction() { constructions_.emplace_back(); }

// Needs a matching BeginConstruction. The list is popped before waking, so what an Awake adds
// wakes at once, or joins the enclosing block if there is one.
void World::EndConstruction() {
  std::vector<Ref<Behaviour>> woken = std::move(constructions_.back());
  constructions_.pop_back();
  for (auto& ref : woken) {
    Behaviour* b = ref.get();
    // Those still inactive are skipped here and woken by RefreshActivation once their object
    // becomes active.
    if (b && !b->awoken_ && b->gameObject().activeInHierarchy()) Wake(*b);
  }
}

void World::Wake(Behaviour& b) {
  Ref<Behaviour> ref(&b);
  // Set before Awake, so that an activation change made inside it cannot wake b a second time.
  b.awoken_ = true;
  b.Awake();
  // Awake may have destroyed its own object.
  if (!ref) return;
  QueueStart(b);
  if (b.enabled_ && b.gameObject().activeInHierarchy()) b.OnEnable();
}

void World::OnComponentAdded(Component& component) {
  if (auto* b = dynamic_cast<Behaviour*>(&component)) {
    b->order_ = nextOrder_++;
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
  // Descendants depend on this object only through this value, so if it is unchanged the walk can
  // stop.
  if (active == object.activeInHierarchy_) return;
  object.activeInHierarchy_ = active;
  // All are tracked before the first callback runs, so callbacks already find running_ up to date.
  for (auto& component : object.components_) {
    if (auto* b = dynamic_cast<Behaviour*>(component.get())) Track(*b);
  }
  Ref<GameObject> alive(&object);
  // By index, because a callback may add components and so move the vector's storage.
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
      // Deactivation ends routines but leaves scheduled calls pending; Remove cancels both.
      routines_.StopAll(*b);
    }
  }
  if (!alive) return;
  std::vector<Transform*> children = object.transform().children();
  for (Transform* child : children) RefreshActivation(child->gameObject());
}

// Children go first, from a copy of the list, as each one detaches itself.
void World::Remove(GameObject& object) {
  std::vector<Transform*> children = object.transform().children();
  for (Transform* child : children) {
    if (!child->gameObject().IsDestroyed()) Remove(child->gameObject());
  }
  // A child's callback may already have removed this object.
  if (object.IsDestroyed()) return;
  bool wasActive = object.activeInHierarchy_;
  for (size_t i = 0; i < object.components_.size(); ++i) {
    Component* component = object.components_[i].get();
    if (auto* b = dynamic_cast<Behaviour*>(component)) {
      if (b->awoken_ && wasActive && b->enabled_) b->OnDisable();
      if (b->awoken_) b->OnDestroy();
      scheduler_.CancelAll(*b);
      routines_.StopAll(*b);
    }
    for (auto& listener : listeners_) listener(*component, false);
  }
  // Marked only after all the callbacks, so during OnDestroy the object's components can still
  // reach each other through Refs.
  for (auto& component : object.components_) {
    component->MarkDestroyed();
    if (auto* b = dynamic_cast<Behaviour*>(component.get())) {
      SetRunning(*b, false);
      UnqueueStart(*b);
    }
  }
  object.transform().SetParent(nullptr);
  object.MarkDestroyed();
  auto it = std::find_if(objects_.begin(), objects_.end(),
                         [&](const auto& owned) { return owned.get() == &object; });
  if (it != objects_.end()) {
    graveyard_.push_back(std::move(*it));
    objects_.erase(it);
  }
}

// The earliest created match wins; inactive objects are not found.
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

void World::Track(Behaviour& b) {
  SetRunning(b, b.started_ && b.enabled_ && b.gameObject().activeInHierarchy_ && !b.IsDestroyed());
  CountReady(b);
}

// ready_ remembers whether b is already counted in readyStarts_, so repeated calls do not count it
// twice.
void World::CountReady(Behaviour& b) {
  const bool ready = b.pending_ && b.enabled_ && b.gameObject().activeInHierarchy_;
  if (ready == b.ready_) return;
  b.ready_ = ready;
  readyStarts_ += ready ? 1 : -1;
}

void World::SetRunning(Behaviour& b, bool running) {
  if (running == b.running_) return;
  b.running_ = running;
  // Insertion and removal both rely on running_ being sorted, so order_ must not change while b is
  // in it.
  auto at = std::lower_bound(running_.begin(), running_.end(), b.order_,
                             [](const Behaviour* r, uint64_t order) { return r->order_ < order; });
  if (running) {
    running_.insert(at, &b);
  } else {
    running_.erase(at);
  }
  ++runningEdits_;
}

// Calls fn on each behaviour running when its turn comes, in creation order, leaving out those
// made during the walk.
template <class F>
void World::ForEachRunning(F&& fn) {
  const uint64_t end = nextOrder_;
  uint64_t next = 0;
  size_t i = 0;
  uint64_t edits = runningEdits_;
  while (true) {
    // The list changed during a callback, so the index is found again from next. With orders 3, 5,
    // 8, if 5 removes 3, the old index 2 would miss 8; searching for 6 gives index 1.
    if (edits != runningEdits_) {
      edits = runningEdits_;
      i = static_cast<size_t>(
          std::lower_bound(running_.begin(), running_.end(), next,
                           [](const Behaviour* r, uint64_t order) { return r->order_ < order; }) -
          running_.begin());
    }
    if (i >= running_.size() || running_[i]->order_ >= end) return;
    Behaviour& b = *running_[i++];
    next = b.order_ + 1;
    fn(b);
  }
}

void World::QueueStart(Behaviour& b) {
  if (b.pending_ || b.IsDestroyed()) return;
  b.pending_ = true;
  // Woken while the starts run: tried next frame, before those not yet tried this one.
  Behaviour* before = runningStarts_ ? startsCursor_ : nullptr;
  // With no cursor, before is null and b is appended at the tail.
  b.pendingNext_ = before;
  b.pendingPrev_ = before ? before->pendingPrev_ : pendingTail_;
  (b.pendingPrev_ ? b.pendingPrev_->pendingNext_ : pendingHead_) = &b;
  (before ? before->pendingPrev_ : pendingTail_) = &b;
  CountReady(b);
}

void World::UnqueueStart(Behaviour& b) {
  if (!b.pending_) return;
  // Moves the cursor past b, so RunPendingStarts never follows an unlinked entry.
  if (startsCursor_ == &b) startsCursor_ = b.pendingNext_;
  (b.pendingPrev_ ? b.pendingPrev_->pendingNext_ : pendingHead_) = b.pendingNext_;
  (b.pendingNext_ ? b.pendingNext_->pendingPrev_ : pendingTail_) = b.pendingPrev_;
  b.pendingPrev_ = b.pendingNext_ = nullptr;
  b.pending_ = false;
  CountReady(b);
}

void World::RunPendingStarts() {
  if (readyStarts_ == 0) return;
  runningStarts_ = true;
  // Those a Start wakes go before the cursor, so only those queued before this call are tried.
  startsCursor_ = pendingHead_;
  while (Behaviour* b = startsCursor_) {
    // Advanced before Start, which may unqueue other entries. Disabled or inactive behaviours keep
    // their place in the list.
    startsCursor_ = b->pendingNext_;
    if (b->enabled_ && b->gameObject().activeInHierarchy_) {
      UnqueueStart(*b);
      b->started_ = true;
      // Tracked before Start, so a Start that deactivates its object takes b out of running_
      // again.
      Track(*b);
      b->Start();
    }
  }
  startsCursor_ = nullptr;
  runningStarts_ = false;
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
  // Entries not yet due move to the front; due ones, and those whose object is gone, are dropped
  // from the tail. The tolerance makes 11.9999995 count as having reached 12.
  auto due = std::stable_partition(
      delayedDestroys_.begin(), delayedDestroys_.end(),
      [](const DelayedDestroy& d) { return d.object && Time::time + Time::kEpsilon < d.due; });
  for (auto it = due; it != delayedDestroys_.end(); ++it) {
    if (it->object) destroyQueue_.push_back(it->object);
  }
  delayedDestroys_.erase(due, delayedDestroys_.end());

  // Taken out first, so objects queued by callbacks during these removals wait for the next
  // EndFrame.
  std::vector<Ref<GameObject>> queue = std::move(destroyQueue_);
  destroyQueue_.clear();
  for (auto& ref : queue) {
    if (ref) Remove(*ref);
  }
  // Frees the removed objects, so this must not run from inside a behaviour's callback.
  graveyard_.clear();
}

}  // namespace engine
