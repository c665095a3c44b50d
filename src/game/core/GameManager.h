#pragma once

#include <memory>
#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace game {

// Lives for the whole run of the app: writes the settings defaults, owns the background music
// and holds the flags through which the menu and a run leave each other notes.
class GameManager : public engine::Behaviour {
 public:
  // Global flags, with their values at app start (see ResetFlags).
  static inline engine::Ref<GameManager> instance;
  static inline bool BoostIsOn = false;
  static inline bool IsLuckyDrawCoins = false;
  static inline bool IsLuckyDrawAd = false;
  static inline int CurrentRoad = 0;
  static inline int AdCoins = 0;
  static inline std::string NotRewardedFor;
  static inline std::string RewardedForAd = "No";
  static inline std::string RewardedForAdMain = "No";
  static inline std::string RewardedForCoin = "No";
  static inline std::string WelcomeBack = "Yes";
  static inline std::string IsGameStart = "True";
  static inline std::string ShowUpgradePanel = "False";

  // Back to the start values, as a fresh launch has them.
  static void ResetFlags();

  // The surviving game manager; creates one named "GameManager" when there is none.
  static GameManager* Instance();

  std::shared_ptr<const engine::AudioClip> AsphaltBgMusic;
  std::shared_ptr<const engine::AudioClip> OffroadBgMusic;
  std::shared_ptr<const engine::AudioClip> SnowBgMusic;

  void Awake() override;
  void PlayBgMusic();
  void StopBgMusic();
  engine::AudioSource* musicPlayer() const { return musicPlayer_.get(); }

 private:
  engine::Ref<engine::AudioSource> musicPlayer_;
};

}  // namespace game
