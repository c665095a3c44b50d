#include "game/scenes/MainScene.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/World.h"
#include "game/art/MusicLibrary.h"
#include "game/core/GameManager.h"
#include "game/core/Names.h"

namespace game {

namespace {

void BuildGameManager(engine::World& world) {
  engine::GameObject* holder = world.CreateObject(obj::GameManager);
  auto* player = holder->AddComponent<engine::AudioSource>();
  player->loop = true;
  player->group = mixer::Music;
  auto* manager = holder->AddComponent<GameManager>();
  manager->AsphaltBgMusic = MusicLibrary::Asphalt();
  manager->OffroadBgMusic = MusicLibrary::Offroad();
  manager->SnowBgMusic = MusicLibrary::Snow();
}

}  // namespace

void MainScene::Build(engine::World& world) { BuildGameManager(world); }

}  // namespace game
