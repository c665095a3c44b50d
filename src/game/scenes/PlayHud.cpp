#include "game/scenes/PlayHud.h"

#include "engine/core/World.h"
#include "engine/ui/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "game/art/SoundLibrary.h"
#include "game/art/SpriteLibrary.h"
#include "game/core/Names.h"
#include "game/player/PlayerSliderMovement.h"
#include "game/run/PlayUi.h"
#include "game/scenes/UiFactory.h"

namespace game {

namespace {

using engine::GameObject;
using engine::Rgba;
using engine::Text;
using UI = UiFactory;

constexpr Rgba kTrack = Rgba::Hex(0x05070d, 170);
constexpr Rgba kArmour = Rgba::Hex(0x39d98a, 255);
constexpr Rgba kLevel = Rgba::Hex(0xffb21a, 255);

GameObject* IconButton(GameObject* parent, const std::string& handler, SDL_FRect rect,
                       PropArt::Icon icon, PlayUi& ui) {
  engine::Image* face = UI::Panel(parent, handler, rect, UI::kPanel, rect.w / 2);
  UI::Picture(&face->gameObject(), handler + "Icon",
              {rect.w * 0.2f, rect.h * 0.2f, rect.w * 0.6f, rect.h * 0.6f},
              SpriteLibrary::Icon(icon));
  face->gameObject().AddComponent<engine::Button>()->AddListener(&ui, handler);
  return &face->gameObject();
}

GameObject* TextButton(GameObject* parent, const std::string& handler, SDL_FRect rect,
                       const std::string& label, Rgba color, PlayUi& ui) {
  engine::Image* face = UI::Panel(parent, handler, rect, color, rect.h / 2);
  UI::Label(&face->gameObject(), handler + "Label", {0, 0, rect.w, rect.h}, label, 52, UI::kInk)
      ->shadowColor = Rgba{};
  face->gameObject().AddComponent<engine::Button>()->AddListener(&ui, handler);
  return &face->gameObject();
}

// A bar: dark track, coloured fill driven by the slider's value. Bars are shown, not dragged.
engine::Slider* Bar(GameObject* parent, const std::string& name, SDL_FRect rect, Rgba fill) {
  engine::Image* track = UI::Panel(parent, name, rect, kTrack, rect.h / 2);
  engine::Image* filled =
      UI::Panel(&track->gameObject(), name + "Fill", {4, 4, rect.w - 8, rect.h - 8}, fill);
  auto* bar = track->gameObject().AddComponent<engine::Slider>();
  bar->interactable = false;
  bar->fillImage = filled;
  return bar;
}

// A settings slider with its caption, dragged by the player.
engine::Slider* SettingSlider(GameObject* parent, const std::string& name, float y,
                              const std::string& caption, float min, float max,
                              const std::string& handler, PlayUi& ui) {
  UI::Label(parent, name + "Caption", {60, y, 300, 90}, caption, 44, UI::kMuted,
            Text::HAlign::kLeft);
  engine::Slider* slider = Bar(parent, name, {360, y + 25, 500, 40}, UI::kAccent);
  slider->interactable = true;
  slider->SetMinValue(min);
  slider->SetMaxValue(max);
  engine::Image* knob =
      UI::Panel(&slider->gameObject(), name + "Knob", {0, 0, 64, 64}, UI::kWhite, 32);
  auto* knobRect = knob->gameObject().GetComponent<engine::RectTransform>();
  knobRect->anchorMin = knobRect->anchorMax = {0.0f, 0.5f};
  knobRect->pivot = {0.5f, 0.5f};
  knobRect->anchoredPosition = {0.0f, 0.0f};
  slider->handle = knobRect;
  slider->AddValueListener(&ui, handler);
  return slider;
}

void BuildTopBar(GameObject* hud, PlayUi& ui) {
  engine::Image* distance = UI::Panel(hud, "DistancePanel", {30, 40, 330, 120}, UI::kPanel, 36);
  ui.DistanceCoverText = UI::Label(&distance->gameObject(), "DistanceCoverText", {20, 0, 230, 120},
                                   "00", 76, UI::kWhite, Text::HAlign::kRight);
  UI::Label(&distance->gameObject(), "DistanceUnit", {255, 20, 60, 100}, "m", 44, UI::kMuted,
            Text::HAlign::kLeft);

  engine::Image* coins = UI::Panel(hud, "CoinPanel", {390, 40, 300, 120}, UI::kPanel, 36);
  ui.PlayCoinImageObj = &UI::Picture(&coins->gameObject(), "PlayCoinImageObj", {16, 16, 88, 88},
                                     SpriteLibrary::Coin())
                             ->gameObject();
  ui.PlayCoinsText = UI::Label(&coins->gameObject(), "PlayCoinsText", {112, 0, 170, 120}, "0", 64,
                               UI::kWhite, Text::HAlign::kLeft);
  auto* pulse = coins->gameObject().AddComponent<engine::Animator>();
  engine::Animator::Clip cup;
  cup.duration = 0.25f;
  cup.pose = [](GameObject& o, float t) {
    float bump = t < 0.5f ? t * 2.0f : (1.0f - t) * 2.0f;
    o.transform().localScale = glm::vec3(1.0f + 0.15f * bump);
  };
  pulse->AddClip("Cup", cup);
  pulse->BindTrigger(anim::Cup, "Cup");
  ui.CoinsUpAnimator = pulse;
  auto* coinSound = coins->gameObject().AddComponent<engine::AudioSource>();
  coinSound->clip = SoundLibrary::Coin();
  ui.CoinUpSfx = coinSound;

  IconButton(hud, "OnPause", {930, 40, 120, 120}, PropArt::Icon::kPause, ui);

  engine::Image* badge = UI::Panel(hud, "LevelBadge", {30, 185, 130, 70}, kLevel, 35);
  ui.CurrentLevelText =
      UI::Label(&badge->gameObject(), "CurrentLevelText", {0, 0, 130, 70}, "1", 48, UI::kInk);
  ui.CurrentLevelText->shadowColor = Rgba{};
  ui.LevelSlider = Bar(hud, "LevelSlider", {175, 198, 875, 44}, kLevel);

  UI::Picture(hud, "ArmourIcon", {30, 270, 70, 70},
              SpriteLibrary::Pickup(PropArt::Pickup::kArmour));
  ui.HealthSlider = Bar(hud, "HealthSlider", {115, 283, 500, 44}, kArmour);
}

void BuildSteering(GameObject* hud, PlayUi& ui) {
  engine::Image* track = UI::Panel(hud, "PlayerMovementSliderObj", {40, 1600, 1000, 160},
                                   Rgba::Hex(0x0b0f1a, 110), 80);
  UI::Label(&track->gameObject(), "SteerHint", {0, 0, 1000, 160},
            "\xE2\x97\x80   HOLD & SLIDE   \xE2\x96\xB6", 44, Rgba::Hex(0xffffff, 150));
  auto* slider = track->gameObject().AddComponent<engine::Slider>();
  slider->SetMinValue(-5.2f);
  slider->SetMaxValue(5.2f);
  engine::Image* knob =
      UI::Panel(&track->gameObject(), "SteerKnob", {0, 0, 140, 140}, Rgba::Hex(0xffffff, 235), 70);
  auto* knobRect = knob->gameObject().GetComponent<engine::RectTransform>();
  knobRect->anchorMin = knobRect->anchorMax = {0.5f, 0.5f};
  knobRect->pivot = {0.5f, 0.5f};
  knobRect->anchoredPosition = {0.0f, 0.0f};
  slider->handle = knobRect;
  GameObject* steering = &track->gameObject();
  auto* fireSound = steering->AddComponent<engine::AudioSource>();
  fireSound->loop = true;
  fireSound->group = mixer::Sfx;
  auto* movement = steering->AddComponent<PlayerSliderMovement>();
  movement->BulletClip = SoundLibrary::Shot();
  slider->onPointerDown.push_back({movement, "OnDown", {}, false, {}});
  slider->onPointerUp.push_back({movement, "OnUp", {}, false, {}});
  slider->onValueChanged.push_back({movement, "OnChe", {}, false, {}});
  ui.PlayerMovementSliderObj = steering;
}

void BuildDamageFlash(GameObject* canvas, PlayUi& ui) {
  engine::Image* flash = UI::Panel(canvas, "Damage", {0, 0, 1080, 1920}, Rgba::Hex(0xff1e3c, 0));
  auto* animator = flash->gameObject().AddComponent<engine::Animator>();
  engine::Animator::Clip clip;
  clip.duration = 0.35f;
  clip.pose = [flash](GameObject&, float t) { flash->color.a = uint8_t(120 * (1.0f - t)); };
  engine::Ref<GameObject> self = &flash->gameObject();
  clip.onEnd.push_back({{}, "", {}, false, [self] {
                          if (self) self->SetActive(false);
                        }});
  animator->AddClip("Flash", clip);
  animator->playOnEnable = "Flash";
  flash->gameObject().SetActive(false);
  ui.Damage = &flash->gameObject();
}

GameObject* Overlay(GameObject* canvas, const std::string& name) {
  GameObject* panel =
      &UI::Panel(canvas, name, {0, 0, 1080, 1920}, Rgba::Hex(0x05070d, 190))->gameObject();
  panel->SetActive(false);
  return panel;
}

void BuildPause(GameObject* canvas, PlayUi& ui) {
  GameObject* pause = Overlay(canvas, "PausePanel");
  engine::Image* card = UI::Panel(pause, "PauseCard", {90, 480, 900, 960}, UI::kPanel, 48);
  GameObject* c = &card->gameObject();
  UI::Label(c, "PausedTitle", {0, 40, 900, 130}, "PAUSED", 96, UI::kAccent);
  ui.SFXSlider = SettingSlider(c, "SFXSlider", 220, "SOUND", -80.0f, 0.0f, "Sfx", ui);
  ui.MusicSlider = SettingSlider(c, "MusicSlider", 340, "MUSIC", -80.0f, 0.0f, "Music", ui);
  ui.PlayerControlSensitivitySlider =
      SettingSlider(c, "PlayerControlSensitivitySlider", 460, "STEERING", 2.0f, 8.0f,
                    "PlayerControlSensitivity", ui);
  UI::Label(c, "SteeringNote", {60, 560, 780, 60}, "Steering changes apply from the next run", 34,
            UI::kMuted);
  TextButton(c, "OnResume", {150, 660, 600, 120}, "RESUME", UI::kAccent, ui);
  TextButton(c, "Home", {150, 800, 280, 110}, "HOME", UI::kWhite, ui);
  TextButton(c, "RateUs", {470, 800, 280, 110}, "RATE US", UI::kWhite, ui);
  ui.PausePanel = pause;
}

GameObject* TutorialStep(GameObject* panel, const std::string& name, const std::string& title,
                         const std::string& hint) {
  GameObject* step = UI::Node(panel, name, {60, 700, 960, 420});
  UI::Panel(step, name + "Card", {0, 0, 960, 420}, UI::kPanel, 48);
  UI::Label(step, name + "Title", {30, 60, 900, 200}, title, 84, UI::kAccent)->outlineColor =
      Rgba::Hex(0x000000, 200);
  UI::Label(step, name + "Hint", {30, 270, 900, 100}, hint, 40, UI::kWhite);
  step->SetActive(false);
  return step;
}

void BuildTutorial(GameObject* canvas, PlayUi& ui) {
  GameObject* panel = UI::Node(canvas, "PlayTutorialPanel", {0, 0, 1080, 1920});
  ui.HoldYourFingerOnScreen = TutorialStep(panel, "HoldYourFingerOnScreen", "HOLD THE SLIDER",
                                           "Holding fires your guns. Letting go slows time.");
  ui.Great = TutorialStep(panel, "Great", "GREAT!", "Your guns fire while you hold on.");
  ui.SwipeLeftRight = TutorialStep(panel, "SwipeLeftRight", "SLIDE LEFT & RIGHT",
                                   "The car follows your finger across the lanes.");
  ui.GetReady = TutorialStep(panel, "GetReady", "GET READY!", "Traffic ahead. Stay alive.");
  panel->SetActive(false);
  ui.PlayTutorialPanel = panel;
}

void BuildNoKeys(GameObject* canvas, PlayUi& ui) {
  GameObject* panel = Overlay(canvas, "watchVideoPanel");
  engine::Image* card = UI::Panel(panel, "NoKeysCard", {110, 640, 860, 620}, UI::kPanel, 48);
  GameObject* c = &card->gameObject();
  UI::Picture(c, "NoKeysIcon", {355, 40, 150, 150}, SpriteLibrary::Key());
  UI::Label(c, "NoKeysTitle", {0, 200, 860, 110}, "NO KEYS LEFT", 76, UI::kAccent);
  UI::Label(c, "NoKeysHint", {40, 310, 780, 120}, "Every run takes a key. Keys refill over time.",
            40, UI::kWhite);
  TextButton(c, "close", {230, 460, 400, 110}, "OK", UI::kAccent, ui);
  ui.watchVideoPanel = panel;
}

void BuildGameOver(GameObject* canvas, PlayUi& ui) {
  GameObject* panel = Overlay(canvas, "GameOverPanel");
  engine::Image* card = UI::Panel(panel, "GameOverCard", {90, 560, 900, 760}, UI::kPanel, 48);
  GameObject* c = &card->gameObject();
  UI::Label(c, "GameOverTitle", {0, 50, 900, 150}, "WRECKED", 110, UI::kDanger)->outlineColor =
      Rgba::Hex(0x000000, 200);
  ui.ResultDistanceCoverText =
      UI::Label(c, "ResultDistanceCoverText", {0, 230, 900, 90}, "0 m", 64);
  ui.ResultHighScoreText =
      UI::Label(c, "ResultHighScoreText", {0, 330, 900, 70}, "0", 44, UI::kMuted);
  ui.GameOverHomeBtn = TextButton(c, "Home", {110, 500, 320, 120}, "HOME", UI::kWhite, ui);
  ui.GameOverRestartBtn = TextButton(c, "Restart", {470, 500, 320, 120}, "AGAIN", UI::kAccent, ui);
  ui.GameOverPanel = panel;
}

}  // namespace

void PlayHud::Build(engine::World& world, PlayUi& ui) {
  auto* events = world.CreateObject("EventSystem")->AddComponent<engine::EventSystem>();
  events->BindKeySlider(
      {"PlayerMovementSliderObj", {"Left", "A"}, {"Right", "D"}, {"Space"}, 12.0f});
  events->BindKeyClick("Escape", {"OnResume", "OnPause"});
  events->BindKeyClick("P", {"OnResume", "OnPause"});

  GameObject* canvas = UI::Canvas(world, "PlayCanvas");
  GameObject* hud = UI::Node(canvas, "PlayPanel", {0, 0, 1080, 1920});
  ui.PlayPanel = hud;
  BuildTopBar(hud, ui);
  BuildSteering(hud, ui);
  BuildDamageFlash(canvas, ui);
  BuildTutorial(canvas, ui);
  BuildPause(canvas, ui);
  BuildNoKeys(canvas, ui);
  BuildGameOver(canvas, ui);
}

}  // namespace game
