#pragma once

#include "engine/core/Behaviour.h"
#include "game/hud/HudRefs.h"

namespace game {

class PlayUi;

// The first run's lesson: its cards one after another while the distance stands still, then the
// traffic and the missiles start.
class RunTutorial : public engine::Behaviour, public HudRefs {
 public:
  PlayUi* run = nullptr;
  ObjectRef PlayTutorialPanel, HoldYourFingerOnScreen, Great, SwipeLeftRight, GetReady;

  RunTutorial();
  engine::Routine PlayTutorial();
};

}  // namespace game
