#pragma once

#include <memory>

namespace engine {

// Base of everything a handle can point at. The alive token outlives the object so that a
// Ref can tell a destroyed object from a live one without touching freed memory.
class Object {
 public:
  Object() = default;
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;
  virtual ~Object() { *alive_ = false; }

  bool IsDestroyed() const { return !*alive_; }
  std::weak_ptr<bool> AliveToken() const { return alive_; }

 protected:
  friend class World;
  void MarkDestroyed() { *alive_ = false; }

 private:
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace engine
