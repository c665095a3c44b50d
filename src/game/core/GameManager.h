#pragma once

#include <memory>
#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "game/core/SessionState.h"

namespace game {

// Lives for the whole run of the app: writes the settings defaults, owns the background music
// and holds the flags through which the menu and a run leave each other notes.
class GameManager : public engine::Behaviour {
 public:
  static inline engine::Ref<GameManager> instance;
  // The notes the menu and a run leave each other: the player's session, which a demo sets aside
  // while it plays.
  static inline SessionState session;

  // Back to the start values, as a fresh launch has them.
  static void ResetFlags();

  // The surviving game manager; creates one named "GameManager" when there is none.
  static GameManager* Instance();

  std::shared_ptr<const engine::AudioClip> AsphaltBgMusic;
  std::shared_ptr<const engine::AudioClip> OffroadBgMusic;
  std::shared_ptr<const engine::AudioClip> SnowBgMusic;

  // What the music player holds and whether it plays.
  struct Music {
    std::shared_ptr<const engine::AudioClip> clip;
    bool playing = false;
  };

  void Awake() override;
  void PlayBgMusic();
  void StopBgMusic();
  Music music() const;
  // Back to music kept earlier; music that already plays that clip plays on undisturbed.
  void SetMusic(const Music& music);
  engine::AudioSource* musicPlayer() const { return musicPlayer_.get(); }

 private:
  engine::Ref<engine::AudioSource> musicPlayer_;
};

}  // namespace game
