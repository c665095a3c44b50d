#include "game/scenes/MainScene.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "game/art/MusicLibrary.h"
#include "game/art/SpriteLibrary.h"
#include "game/core/GameManager.h"
#include "game/core/Names.h"
#include "game/menu/TitleScreen.h"
#include "game/run/AutoPilot.h"
#include "game/scenes/UiFactory.h"

namespace game {

namespace {

using engine::GameObject;
using engine::Rgba;
using UI = UiFactory;

}  // namespace

void MainScene::BuildGameManager(engine::World& world) {
  GameObject* holder = world.CreateObject(obj::GameManager);
  auto* player = holder->AddComponent<engine::AudioSource>();
  player->loop = true;
  player->group = mixer::Music;
  auto* manager = holder->AddComponent<GameManager>();
  manager->AsphaltBgMusic = MusicLibrary::Asphalt();
  manager->OffroadBgMusic = MusicLibrary::Offroad();
  manager->SnowBgMusic = MusicLibrary::Snow();
}

namespace {

// A rounded pill with an icon and a number, for the totals along the top.
engine::Text* Counter(GameObject* parent, const std::string& name, float x,
                      std::shared_ptr<engine::Sprite> icon) {
  engine::Image* pill = UI::Panel(parent, name, {x, 48, 320, 104}, UI::kPanel, 52);
  UI::Picture(&pill->gameObject(), name + "Icon", {14, 12, 80, 80}, std::move(icon));
  return UI::Label(&pill->gameObject(), name + "Text", {104, 0, 196, 104}, "0", 52, UI::kWhite,
                   engine::Text::HAlign::kLeft);
}

void BuildTitle(engine::World& world) {
  world.CreateObject("Main Camera")->AddComponent<engine::Camera>()->backgroundColor = UI::kInk;
  world.CreateObject("EventSystem")
      ->AddComponent<engine::EventSystem>()
      ->BindKeyClick("Return", {"CloseNoKeys", "OnPlayPressed"});
  GameObject* canvas = UI::Canvas(world, "TitleCanvas");
  auto* screen = canvas->AddComponent<TitleScreen>();
  UI::Picture(canvas, "Background", {0, 0, 1080, 1920}, SpriteLibrary::Title())->preserveAspect =
      false;

  screen->CoinsText = Counter(canvas, "Coins", 40, SpriteLibrary::Coin());
  screen->KeysText = Counter(canvas, "Keys", 380, SpriteLibrary::Key());
  screen->DiamondsText = Counter(canvas, "Diamonds", 720, SpriteLibrary::Diamond());

  engine::Text* title = UI::Label(canvas, "Title", {0, 250, 1080, 220}, "VARROWDECK", 124);
  title->outlineColor = Rgba::Hex(0x1a0b2e, 255);
  title->outlineWidth = 8;
  title->shadowColor = Rgba::Hex(0xff2d6f, 170);
  title->shadowOffset = {0, 10};
  engine::Text* subtitle =
      UI::Label(canvas, "Subtitle", {0, 470, 1080, 90}, "R O A D   C O M B A T", 56, UI::kAccent);
  subtitle->outlineColor = Rgba::Hex(0x1a0b2e, 220);

  engine::Image* footer = UI::Panel(canvas, "Progress", {190, 1390, 700, 230}, UI::kPanel, 40);
  screen->LevelText =
      UI::Label(&footer->gameObject(), "LevelText", {0, 28, 700, 100}, "LEVEL 1", 76, UI::kAccent);
  screen->HighScoreText =
      UI::Label(&footer->gameObject(), "HighScoreText", {0, 128, 700, 70}, "BEST 0", 48);
  engine::Image* play = UI::Panel(canvas, "OnPlayPressed", {240, 1160, 600, 170}, UI::kAccent, 85);
  UI::Label(&play->gameObject(), "PlayLabel", {0, 0, 600, 170}, "PLAY", 90, UI::kInk)->shadowColor =
      Rgba{};
  play->gameObject().AddComponent<engine::Button>()->AddListener(screen, "OnPlayPressed");

  UI::Label(canvas, "Hint", {60, 1660, 960, 80}, "Hold to fire  \xC2\xB7  Let go to slow time", 40,
            UI::kMuted);

  GameObject* noKeys =
      &UI::Panel(canvas, "keyBuysWhenPlayUnable", {0, 0, 1080, 1920}, Rgba::Hex(0x05070d, 200))
           ->gameObject();
  engine::Image* card = UI::Panel(noKeys, "NoKeysCard", {110, 640, 860, 560}, UI::kPanel, 48);
  UI::Picture(&card->gameObject(), "NoKeysIcon", {355, 40, 150, 150}, SpriteLibrary::Key());
  UI::Label(&card->gameObject(), "NoKeysTitle", {0, 200, 860, 110}, "NO KEYS LEFT", 76,
            UI::kAccent);
  UI::Label(&card->gameObject(), "NoKeysHint", {40, 310, 780, 90}, "Every run takes a key.", 40);
  engine::Image* ok =
      UI::Panel(&card->gameObject(), "CloseNoKeys", {230, 420, 400, 110}, UI::kAccent, 55);
  UI::Label(&ok->gameObject(), "CloseNoKeysLabel", {0, 0, 400, 110}, "OK", 52, UI::kInk);
  ok->gameObject().AddComponent<engine::Button>()->AddListener(screen, "CloseNoKeys");
  noKeys->SetActive(false);
  screen->keyBuysWhenPlayUnable = noKeys;
}

}  // namespace

void MainScene::Build(engine::World& world) {
  BuildGameManager(world);
  BuildTitle(world);
  if (AutoPilot::enabled) world.CreateObject("AutoPilot")->AddComponent<AutoPilot>();
}

}  // namespace game
