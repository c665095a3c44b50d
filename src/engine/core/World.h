#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Listeners.h"
#include "engine/core/Ref.h"

namespace engine {

class Scheduler;
class RoutineRunner;

// Every live object, their lifecycle and the per-frame dispatch of behaviour callbacks.
class World {
 public:
  // Told when a component joins (true) or leaves (false) the world; renderers and physics
  // keep their own lists this way.
  using ComponentListener = std::function<void(Component&, bool added)>;

  World(Scheduler& scheduler, RoutineRunner& routines);
  ~World();
  World(const World&) = delete;
  World& operator=(const World&) = delete;

  GameObject* CreateObject(const std::string& name, GameObject* parent = nullptr);
  // Removes the object and its children at the end of the frame, or after delay game seconds.
  void Destroy(GameObject* object, float delay = 0.0f);
  void DestroyImmediate(GameObject* object);
  void DontDestroyOnLoad(GameObject* object);
  // Drops every object without callbacks (engine shutdown).
  void Clear();
  // Removes every object that is not kept across scene loads.
  void DestroySceneObjects();

  // While a construction is open, Awake waits; closing it wakes, in creation order, every
  // behaviour added during it whose object is active.
  void BeginConstruction();
  void EndConstruction();

  GameObject* Find(const std::string& name) const;
  GameObject* FindWithTag(const std::string& tag) const;
  template <class T>
  T* FindObjectOfType(bool includeInactive = false) const {
    for (const auto& object : objects_) {
      if (!includeInactive && !object->activeInHierarchy()) continue;
      if (auto* found = object->GetComponent<T>()) return found;
    }
    return nullptr;
  }
  const std::vector<std::unique_ptr<GameObject>>& objects() const { return objects_; }

  void AddComponentListener(ComponentListener listener);
  // Told whenever an object is shown or hidden by SetActive (the trace listens here).
  using ActivationObserver = std::function<void(GameObject&, bool active)>;
  [[nodiscard]] Subscription AddActivationObserver(ActivationObserver observer) {
    return activationObservers_.Add(std::move(observer));
  }

  // Tells every running behaviour that the window gained or lost focus.
  void BroadcastFocus(bool focused);

  // Frame phases, in the order the engine runs them.
  void RunPendingStarts();
  void FixedUpdate();
  void Update();
  void LateUpdate();
  void EndFrame();

 private:
  friend class GameObject;
  friend class Behaviour;
  void RefreshActivation(GameObject& object);
  void NotifyActivation(GameObject& object) {
    activationObservers_.Notify(object, object.activeSelf());
  }
  void OnComponentAdded(Component& component);
  void Wake(Behaviour& behaviour);
  // Puts the behaviour in or out of the running list, and counts its Start due or not, as its
  // flags now say.
  void Track(Behaviour& behaviour);
  void SetRunning(Behaviour& behaviour, bool running);
  void CountReady(Behaviour& behaviour);
  void QueueStart(Behaviour& behaviour);
  void UnqueueStart(Behaviour& behaviour);
  void Remove(GameObject& object);
  GameObject& Root(GameObject& object) const;
  template <class F>
  void ForEachRunning(F&& fn);

  Scheduler& scheduler_;
  RoutineRunner& routines_;
  std::vector<std::unique_ptr<GameObject>> objects_;
  std::vector<std::unique_ptr<GameObject>> graveyard_;
  // Started, enabled and active behaviours, in creation order; edits counts the changes so
  // that a walk over it can tell when to find its place again.
  std::vector<Behaviour*> running_;
  uint64_t runningEdits_ = 0;
  uint64_t nextOrder_ = 0;
  // Woken behaviours waiting for their Start, in the order they are tried; one waiting on an
  // inactive object keeps its place until it is started or removed.
  Behaviour* pendingHead_ = nullptr;
  Behaviour* pendingTail_ = nullptr;
  int readyStarts_ = 0;  // how many of them could start now: with none, the queue is not walked
  // While the pending starts run: the next one to try. Behaviours woken meanwhile go before it,
  // to be tried in the next frame.
  Behaviour* startsCursor_ = nullptr;
  bool runningStarts_ = false;
  std::vector<std::vector<Ref<Behaviour>>> constructions_;
  struct DelayedDestroy {
    Ref<GameObject> object;
    double due;
  };
  std::vector<DelayedDestroy> delayedDestroys_;
  std::vector<Ref<GameObject>> destroyQueue_;
  std::vector<ComponentListener> listeners_;
  Listeners<GameObject&, bool> activationObservers_;
};

}  // namespace engine
