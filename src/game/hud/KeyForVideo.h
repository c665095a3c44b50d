#pragma once

#include "engine/core/Behaviour.h"
#include "game/hud/HudRefs.h"

namespace game {

// The no-keys panel of a run and its key bought by a video, with the pop-up that says so.
class KeyForVideo : public engine::Behaviour, public HudRefs {
 public:
  ObjectRef watchVideoPanel, keyrewardedPanel;
  ObjectRef watchVideoNotAvailable;  // a short note on the no-keys panel

  void CloseKeyVideoPanel();
  void WatchVideoForKey();
  void CloseKeyRewarded();
  // A finished key video: the key is stored already; the panels say so.
  void KeyRewarded();
  void KeyVideoNotAvailable();
};

}  // namespace game
