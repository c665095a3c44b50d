#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "engine/core/Subscription.h"

namespace engine {

// Everyone listening to one kind of event, told in the order they were added. A listener leaves
// when its subscription goes; either the list or the subscription may go first.
template <class... Args>
class Listeners {
 public:
  using Listener = std::function<void(Args...)>;

  [[nodiscard]] Subscription Add(Listener listener) {
    uint64_t id = state_->nextId++;
    state_->entries.push_back({id, std::move(listener)});
    return Subscription([weak = std::weak_ptr<State>(state_), id] {
      if (auto state = weak.lock()) {
        std::erase_if(state->entries, [id](const Entry& e) { return e.id == id; });
      }
    });
  }

  bool empty() const { return state_->entries.empty(); }

  void Notify(Args... args) const {
    for (size_t i = 0; i < state_->entries.size(); ++i) {
      // A copy, so that a listener may add or remove listeners while it is told.
      Listener listener = state_->entries[i].listener;
      listener(args...);
    }
  }

 private:
  struct Entry {
    uint64_t id;
    Listener listener;
  };
  struct State {
    std::vector<Entry> entries;
    uint64_t nextId = 0;
  };
  std::shared_ptr<State> state_ = std::make_shared<State>();
};

}  // namespace engine
