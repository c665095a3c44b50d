/*
 * Keeps one manager alive across scene loads and plays the road's music through its audio source.
 * The first Awake claims instance, finds or makes the player and fills in missing settings; the
 * music methods do nothing while there is no player. music and SetMusic work as a pair: one takes
 * a snapshot, the other puts it back.
 */
#include "game/core/GameManager.h"

#include "engine/core/GameObject.h"
#include "engine/platform/ObjectCalls.h"
#include "engine/platform/ServiceCalls.h"
#include "engine/platform/SettingsStore.h"
#include "game/core/Names.h"
#include "game/core/SavedStateDefaults.h"
#include "game/core/SoundLevels.h"

namespace game {

void GameManager::ResetFlags() {
  instance = {};
  session = {};
}

GameManager* GameManager::Instance() {
  if (!instance) {
    engine::GameObject* holder = engine::CreateObject(obj::GameManager);
    // Awake is what fills instance, so the return below depends on it having run by then.
    holder->AddComponent<GameManager>();
  }
  return instance.get();
}

void GameManager::Awake() {
  // The newcomer goes with its whole object, before it can touch the music or the settings.
  if (instance && instance.get() != this) {
    // A manager already survives from an earlier load of the menu.
    engine::DestroyImmediate(&gameObject());
    return;
  }
  instance = this;
  engine::DontDestroyOnLoad(&gameObject());
  musicPlayer_ = gameObject().GetComponent<engine::AudioSource>();
  if (!musicPlayer_) {
    // Made on demand: no scene gave it a player.
    auto* player = gameObject().AddComponent<engine::AudioSource>();
    player->loop = true;
    player->group = mixer::Music;
    player->volume = level::kMusic;
    musicPlayer_ = player;
  }
  SavedStateDefaults::WriteMissing(engine::Settings());
}

void GameManager::PlayBgMusic() {
  engine::AudioSource* player = musicPlayer_.get();
  if (!player) return;
  switch (session.CurrentRoad) {
    case 1:
      player->clip = AsphaltBgMusic;
      break;
    case 2:
      player->clip = OffroadBgMusic;
      break;
    case 3:
      player->clip = SnowBgMusic;
      break;
    default:
      break;  // keeps whatever clip it holds
  }
  player->Play();
}

void GameManager::StopBgMusic() {
  if (auto* player = musicPlayer_.get()) player->Stop();
}

GameManager::Music GameManager::music() const {
  const engine::AudioSource* player = musicPlayer_.get();
  return player ? Music{player->clip, player->isPlaying()} : Music{};
}

void GameManager::SetMusic(const Music& music) {
  engine::AudioSource* player = musicPlayer_.get();
  if (!player) return;
  const Music now = this->music();
  // Both parts must match: the same clip, but stopped, is started again when the snapshot was
  // playing.
  if (now.clip == music.clip && now.playing == music.playing) return;
  player->Stop();
  player->clip = music.clip;
  if (music.playing) player->Play();
}

}  // namespace game
