#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace game {

class RunState;

// The boost shield: rides on the car while the traffic races past and rams what it touches,
// then flies off up the road.
class Boost : public engine::Behaviour {
 public:
  engine::Ref<RunState> run;  // told when the boost begins and ends
  engine::Ref<engine::GameObject> target;
  bool islerp = false;
  bool OffCol = false;

  Boost();
  void Awake() override;
  void Update() override;
  // Taken away before its end (the car blew up): the traffic still slows down again.
  void OnDestroy() override;
  void Expire();

 private:
  void FlyOff();
};

}  // namespace game
