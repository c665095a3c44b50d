/*
 * Trades a finished rewarded video for a key and switches the panels to match the outcome. The
 * result arrives in a callback, possibly after the panel has gone.
 */
#include "game/hud/KeyForVideo.h"

#include "game/core/RewardedVideos.h"

namespace game {

void KeyForVideo::CloseKeyVideoPanel() { SetShown(watchVideoPanel, false); }

void KeyForVideo::WatchVideoForKey() {
  RewardedVideos::Show(*this, [](KeyForVideo* panel, engine::AdResult result) {
    const bool finished = result == engine::AdResult::Finished;
    // The key is added before the panel is checked, so a finished video pays even with no panel
    // left.
    if (finished) RewardedVideos::AddKey();
    if (!panel) return;
    if (finished) {
      panel->KeyRewarded();
    } else {
      panel->KeyVideoNotAvailable();
    }
  });
}

void KeyForVideo::KeyRewarded() {
  SetShown(watchVideoPanel, false);
  SetShown(keyrewardedPanel, true);
}

void KeyForVideo::KeyVideoNotAvailable() {
  // The note hides itself again after a moment.
  SetShown(watchVideoNotAvailable, false);
  SetShown(watchVideoNotAvailable, true);
}

void KeyForVideo::CloseKeyRewarded() { SetShown(keyrewardedPanel, false); }

}  // namespace game
