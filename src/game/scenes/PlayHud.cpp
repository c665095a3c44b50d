// Builds the run's screen: the HUD's totals and bars, the steering slider, the pause panel, the
// tutorial, the no-keys panel, the game-over offer, the results and the run's pop-ups.

#include "game/scenes/PlayHud.h"

#include <algorithm>
#include <cmath>

#include "engine/core/World.h"
#include "engine/ui/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/FocusScope.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "game/art/SoundLibrary.h"
#include "game/art/SpriteLibrary.h"
#include "game/core/ControlBindings.h"
#include "game/core/Names.h"
#include "game/core/SoundLevels.h"
#include "game/core/VolumeTravel.h"
#include "game/enemies/BossWarning.h"
#include "game/hud/AdTimer.h"
#include "game/hud/ContinueOffer.h"
#include "game/hud/KeyForVideo.h"
#include "game/hud/PlayUi.h"
#include "game/hud/RunHud.h"
#include "game/hud/RunPause.h"
#include "game/hud/RunResults.h"
#include "game/hud/RunTutorial.h"
#include "game/pickups/Deactivate.h"
#include "game/player/PlayerSliderMovement.h"
#include "game/scenes/EffectTemplates.h"
#include "game/scenes/UiFactory.h"

namespace game {

namespace {

using engine::GameObject;
using engine::Rgba;
using engine::Text;
using UI = UiFactory;

constexpr Rgba kArmour = Rgba::Hex(0x39d98a, 255);
constexpr Rgba kLevel = Rgba::Hex(0xffb21a, 255);

// A settings slider with its caption, dragged by the player.
engine::Slider* SettingSlider(GameObject* parent, const std::string& name, float y,
                              const std::string& caption, float min, float max,
                              void (RunPause::*handler)(float), RunPause& pause) {
  // The caption is 90 high and the slider 40, so the slider's offset of 25 puts both on the same
  // centre line, y + 45.
  UI::Label(parent, name + "Caption", {60, y, 300, 90}, caption, 44, UI::kMuted,
            Text::HAlign::kLeft);
  return UI::DragSlider(parent, name, {360, y + 25, 500, 40}, min, max, {&pause, handler});
}

// Returns the pause button, which the pause keys press.
engine::Button* BuildTopBar(GameObject* hud, PlayUi& ui) {
  engine::Image* distance = UI::Panel(hud, "DistancePanel", {30, 40, 330, 120}, UI::kPanel, 36);
  ui.hud->DistancePanel = &distance->gameObject();
  // The number is right-aligned and its box ends at x 250, just before the unit at 255, so the "m"
  // stays close to the last digit as the distance grows to the left.
  ui.hud->DistanceCoverText =
      UI::Label(&distance->gameObject(), "DistanceCoverText", {20, 0, 230, 120}, "00", 76,
                UI::kWhite, Text::HAlign::kRight);
  UI::Label(&distance->gameObject(), "DistanceUnit", {255, 20, 60, 100}, "m", 44, UI::kMuted,
            Text::HAlign::kLeft);

  engine::Image* coins = UI::Panel(hud, "CoinPanel", {390, 40, 300, 120}, UI::kPanel, 36);
  ui.hud->CoinPanel = &coins->gameObject();
  ui.hud->PlayCoinImageObj = &UI::Picture(&coins->gameObject(), "PlayCoinImageObj",
                                          {16, 16, 88, 88}, SpriteLibrary::Coin())
                                  ->gameObject();
  ui.hud->PlayCoinsText = UI::Label(&coins->gameObject(), "PlayCoinsText", {112, 0, 170, 120}, "0",
                                    64, UI::kWhite, Text::HAlign::kLeft);
  auto* pulse = coins->gameObject().AddComponent<engine::Animator>();
  engine::Animator::Clip cup;
  cup.duration = 0.25f;
  // The bump goes up and back down in a quarter of a second: scale 1 at the start, 1.075 at t =
  // 0.25, 1.15 at the middle and 1 again at the end, so the panel is left at its normal size.
  cup.pose = [](GameObject& o, float t) {
    float bump = t < 0.5f ? t * 2.0f : (1.0f - t) * 2.0f;
    o.transform().localScale = glm::vec3(1.0f + 0.15f * bump);
  };
  pulse->AddClip("Cup", cup);
  // The clip does not loop and is not played on enable; it runs when the trigger anim::Cup is set
  // on the animator handed to RunHud below.
  pulse->BindTrigger(anim::Cup, "Cup");
  ui.hud->CoinsUpAnimator = pulse;
  auto* coinSound = coins->gameObject().AddComponent<engine::AudioSource>();
  coinSound->clip = SoundLibrary::Coin();
  coinSound->volume = level::kPickup;
  ui.hud->CoinUpSfx = coinSound;

  // The button's name matters: Build names play::OnPause as the HUD's back. The Button component
  // is returned as well, because the pause keys are bound to it directly.
  GameObject* pause =
      UI::IconButton(hud, play::OnPause, {930, 40, 120, 120},
                     SpriteLibrary::Icon(PropArt::Icon::kPause), {ui.pause, &RunPause::OnPause});

  engine::Image* badge = UI::Panel(hud, "LevelBadge", {30, 185, 130, 70}, kLevel, 35);
  ui.hud->CurrentLevelText =
      UI::Label(&badge->gameObject(), "CurrentLevelText", {0, 0, 130, 70}, "1", 48, UI::kInk);
  ui.hud->CurrentLevelText->shadowColor = Rgba{};
  ui.hud->LevelSlider = UI::Bar(hud, "LevelSlider", {175, 198, 875, 44}, kLevel);

  UI::Picture(hud, "ArmourIcon", {30, 270, 70, 70},
              SpriteLibrary::Pickup(PropArt::Pickup::kArmour));
  ui.hud->HealthSlider = UI::Bar(hud, "HealthSlider", {115, 283, 500, 44}, kArmour);
  return pause->GetComponent<engine::Button>();
}

// The hint's halves either side of the knob's place at the start.
GameObject* SteerHint(GameObject* track) {
  // The two halves leave x 440 to 560 free. The knob is 80 wide and centred at 500, so it covers
  // 460 to 540 and has 20 clear on each side.
  GameObject* hint = UI::Node(track, "SteerHint", {0, 0, 1000, 80});
  const Rgba faint = Rgba::Hex(0xffffff, 150);
  UI::Label(hint, "SteerHintLeft", {40, 0, 400, 80}, "\xE2\x97\x80  HOLD", 40, faint,
            Text::HAlign::kRight);
  UI::Label(hint, "SteerHintRight", {560, 0, 400, 80}, "SLIDE  \xE2\x96\xB6", 40, faint,
            Text::HAlign::kLeft);
  return hint;
}

void BuildSteering(GameObject* hud, PlayUi& ui) {
  // Low enough that the knob stays clear of the car's rear, above the banner's strip.
  engine::Image* track =
      UI::Panel(hud, "PlayerMovementSliderObj", {40, 1690, 1000, 80}, Rgba::Hex(0x0b0f1a, 110), 40);
  engine::Ref<GameObject> hint = SteerHint(&track->gameObject());
  auto* slider = track->gameObject().AddComponent<engine::Slider>();
  // The range is symmetric, so 0 falls on the middle of the track, which is where the knob is
  // anchored below and where the hint leaves its gap.
  slider->SetMinValue(-5.2f);
  slider->SetMaxValue(5.2f);
  // The car follows the finger's travel; a press away from the knob is no jump sideways.
  slider->jumpsToPointer = false;
  // Learnt once held: the knob would cover it as the car moves.
  slider->onPointerDown.emplace_back([hint] {
    // This runs on every press, and hiding a hidden hint changes nothing. The reference is tested
    // first because the hint may be gone while the slider still lives.
    if (hint) hint->SetActive(false);
  });
  engine::Image* knob =
      UI::Panel(&track->gameObject(), "SteerKnob", {0, 0, 80, 80}, Rgba::Hex(0xffffff, 235), 40);
  auto* knobRect = knob->gameObject().GetComponent<engine::RectTransform>();
  // Anchors and pivot are all moved to the centre, then the offset is cleared. Setting the
  // position to zero before that would place the knob relative to its old corner, not to the
  // middle of the track.
  knobRect->anchorMin = knobRect->anchorMax = {0.5f, 0.5f};
  knobRect->pivot = {0.5f, 0.5f};
  knobRect->anchoredPosition = {0.0f, 0.0f};
  slider->handle = knobRect;
  GameObject* steering = &track->gameObject();
  // PlayerSliderMovement is not handed this source; the two only share an object. Keep them
  // together if the steering is ever split into several nodes.
  auto* fireSound = steering->AddComponent<engine::AudioSource>();
  fireSound->group = mixer::Sfx;
  fireSound->volume = level::kGun;
  auto* movement = steering->AddComponent<PlayerSliderMovement>();
  movement->BulletClip = SoundLibrary::Shot();
  // One clip is taken for each index from 0 to kShotVariants - 1, in addition to the plain shot
  // set above, so a change of that constant needs no change here.
  for (int i = 0; i < SoundLibrary::kShotVariants; ++i) {
    movement->BulletVariants.push_back(SoundLibrary::Shot(i));
  }
  movement->TopGunClip = SoundLibrary::TopGun();
  movement->DroneClip = SoundLibrary::DroneShot();
  // A press now has two listeners, the one that hides the hint and this one. Press, release and
  // change of value are reported separately, so the movement knows of a hold even while the knob
  // stands still.
  slider->onPointerDown.emplace_back(movement, &PlayerSliderMovement::OnDown);
  slider->onPointerUp.emplace_back(movement, &PlayerSliderMovement::OnUp);
  slider->onValueChanged.emplace_back(movement, &PlayerSliderMovement::OnSliderChanged);
  // The object is also known by name: Build binds the steering keys to "PlayerMovementSliderObj",
  // so renaming the track without changing that binding would leave the keys without a slider.
  ui.PlayerMovementSliderObj = steering;
}

void BuildDamageFlash(GameObject* canvas, PlayUi& ui) {
  // Covers the whole 1080 by 1920 canvas and starts with alpha 0, so only the clip below makes it
  // visible.
  engine::Image* flash = UI::Panel(canvas, "Damage", {0, 0, 1080, 1920}, Rgba::Hex(0xff1e3c, 0));
  auto* animator = flash->gameObject().AddComponent<engine::Animator>();
  engine::Animator::Clip clip;
  clip.duration = 0.35f;
  // Alpha starts at 120, is 60 at half time and ends at 0. The image belongs to the same object as
  // the animator that calls this, so the plain pointer lasts as long as the clip can run.
  clip.pose = [flash](GameObject&, float t) { flash->color.a = uint8_t(120 * (1.0f - t)); };
  // The flash hides itself at the end of its clip.
  auto* off = flash->gameObject().AddComponent<Deactivate>();
  clip.onEnd.emplace_back(off, &Deactivate::OnAnimationEnd);
  animator->AddClip("Flash", clip);
  // Activating the object is all it takes to flash: the clip starts on enable, and its end
  // deactivates the object, ready for the next hit.
  animator->playOnEnable = "Flash";
  flash->gameObject().SetActive(false);
  ui.hud->Damage = &flash->gameObject();
}

// Returns the resume button, which the pause keys press while the run is paused.
engine::Button* BuildPause(GameObject* canvas, RunPause& pause, PlayUi& ui) {
  GameObject* panel = UI::Overlay(canvas, "PausePanel");
  engine::Image* card = UI::Panel(panel, "PauseCard", {90, 440, 900, 1040}, UI::kPanel, 48);
  GameObject* c = &card->gameObject();
  UI::Label(c, "PausedTitle", {0, 40, 900, 130}, "PAUSED", 96, UI::kAccent);
  // Both volume sliders run from 0 to VolumeTravel::kTop and not to 1, so a handler receives a
  // position on that travel. No starting value is set here; RunPause is given the sliders and can
  // place them.
  pause.SFXSlider =
      SettingSlider(c, "SFXSlider", 220, "SOUND", 0.0f, VolumeTravel::kTop, &RunPause::Sfx, pause);
  pause.MusicSlider = SettingSlider(c, "MusicSlider", 340, "MUSIC", 0.0f, VolumeTravel::kTop,
                                    &RunPause::Music, pause);
  pause.PlayerControlSensitivitySlider =
      SettingSlider(c, "PlayerControlSensitivitySlider", 460, "STEERING", 2.0f, 8.0f,
                    &RunPause::PlayerControlSensitivity, pause);
  UI::Label(c, "SteeringNote", {60, 552, 780, 100}, "Steering changes apply from the next run", 40,
            UI::kMuted);
  GameObject* resume = UI::TextButton(c, play::OnResume, {110, 680, 680, 120}, "RESUME",
                                      UI::kAccent, {&pause, &RunPause::OnResume});
  UI::TextButton(c, play::Home, {110, 820, 320, 110}, "HOME", UI::kWhite, {&ui, &PlayUi::Home});
  UI::TextButton(c, play::RateUs, {470, 820, 320, 110}, "RATE US", UI::kWhite,
                 {&pause, &RunPause::RateUs});
  // The three texts go by device: an empty one first, then the keyboard's, then the pad's. The
  // other device labels of the run follow the same order.
  UI::DeviceLabel(
      c, "PauseControls", {30, 950, 840, 60},
      {"", "Esc resumes  \u00b7  arrows choose", "B or Start resumes  \u00b7  D-pad chooses"}, 40);
  // Resume is both the first focus and the back button, so confirm and back lead to the same
  // result, and leaving for home always takes a deliberate choice.
  UI::Focus(panel, play::OnResume, play::OnResume);
  pause.PausePanel = panel;
  return resume->GetComponent<engine::Button>();
}

// A card of the tutorial: its title and line, and under them the keys or pad buttons for it.
GameObject* TutorialStep(GameObject* panel, const std::string& name, const std::string& title,
                         const std::string& hint, const UI::DeviceTexts& controls) {
  // Every step uses the same rectangle, so two shown at once would lie on top of each other. Each
  // is therefore built hidden, and whoever shows one has to hide the one before it.
  GameObject* step = UI::Node(panel, name, {60, 700, 960, 480});
  UI::Panel(step, name + "Card", {0, 0, 960, 480}, UI::kPanel, 48);
  UI::Label(step, name + "Title", {30, 60, 900, 200}, title, 84, UI::kAccent)->outlineColor =
      Rgba::Hex(0x000000, 200);
  UI::Label(step, name + "Hint", {30, 270, 900, 100}, hint, 40, UI::kWhite);
  UI::DeviceLabel(step, name + "Controls", {30, 380, 900, 60}, controls, 40, UI::kAccent);
  step->SetActive(false);
  return step;
}

void BuildTutorial(GameObject* canvas, RunTutorial& tutorial) {
  GameObject* panel = UI::Node(canvas, "PlayTutorialPanel", {0, 0, 1080, 1920});
  // The hold text serves the first two steps, since both are about keeping the slider held.
  const UI::DeviceTexts hold{"", "Hold Space to fire", "Hold A or RT to fire"};
  const UI::DeviceTexts steer{"", "Steer with \u2190 \u2192 or A D",
                              "Steer with the stick or the D-pad"};
  const UI::DeviceTexts pause{"", "Esc or P pauses", "Start pauses"};
  tutorial.HoldYourFingerOnScreen =
      TutorialStep(panel, "HoldYourFingerOnScreen", "HOLD THE SLIDER",
                   "Holding fires your guns. Letting go slows time.", hold);
  tutorial.Great =
      TutorialStep(panel, "Great", "GREAT!", "Your guns fire while you hold on.", hold);
  tutorial.SwipeLeftRight = TutorialStep(panel, "SwipeLeftRight", "SLIDE LEFT & RIGHT",
                                         "The car follows your finger across the lanes.", steer);
  tutorial.GetReady =
      TutorialStep(panel, "GetReady", "GET READY!", "Traffic ahead. Stay alive.", pause);
  // The panel is hidden on top of its hidden steps, so a step is seen only when both the panel and
  // that step are active.
  panel->SetActive(false);
  tutorial.PlayTutorialPanel = panel;
}

// [SECTION] Game over, continue offer and the run's pop-ups

constexpr Rgba kRow = Rgba::Hex(0x05070d, 120);
// Sets the clip's length as well as the figure the digits count down from, so the two agree. The
// label's starting "5" in BuildCountdown is separate text and has to be changed along with it.
constexpr float kCountdownSeconds = 5.0f;

engine::Text* ResultRow(GameObject* card, const std::string& name, float y,
                        const std::string& caption, const std::string& start,
                        float valueEnd = 764) {
  // The plain name goes to the value's label, which is the one returned; the row and the caption
  // only get names derived from it. A caller that needs the row reaches it as the label's parent.
  GameObject* row = &UI::Panel(card, name + "Row", {50, y, 800, 100}, kRow, 28)->gameObject();
  UI::Label(row, name + "Caption", {36, 0, 360, 100}, caption, 42, UI::kMuted, Text::HAlign::kLeft);
  // valueEnd is where the right-aligned value stops, so the box is valueEnd - 300 wide: 464 by
  // default. The coins row passes 690, which gives 390 and leaves room for the icon at 706.
  return UI::Label(row, name, {300, 0, valueEnd - 300, 100}, start, 60, UI::kWhite,
                   Text::HAlign::kRight);
}

void BuildHighScoreRow(GameObject* card, PlayUi& ui) {
  // The row and the badge beside it, centred together on the card.
  GameObject* row = &UI::Panel(card, "HighScoreRow", {90, 915, 440, 90}, kRow, 45)->gameObject();
  UI::Label(row, "HighScoreCaption", {36, 0, 160, 90}, "BEST", 40, UI::kMuted, Text::HAlign::kLeft);
  ui.results->ResultHighScoreText = UI::Label(row, "ResultHighScoreText", {180, 0, 224, 90}, "0",
                                              52, UI::kWhite, Text::HAlign::kRight);
  // The badge is a child of the row but stands outside it, 20 past its right end at 440. Together
  // they are 720 wide, so from x 90 they reach 810 and leave 90 on both sides of the 900 wide
  // card.
  engine::Image* badge = UI::Panel(row, "NewBestBadge", {460, 13, 260, 64}, UI::kDanger, 32);
  UI::Label(&badge->gameObject(), "NewBestLabel", {0, 0, 260, 64}, "NEW BEST", 40, UI::kWhite);
  badge->gameObject().SetActive(false);
  auto* effect = row->AddComponent<engine::Animator>();
  // Runs on real time, so the glow keeps moving when the game's time is slowed or stopped.
  effect->unscaledTime = true;
  engine::Animator::Clip glow;
  glow.duration = 0.8f;
  glow.loop = true;
  engine::Ref<GameObject> shownBadge = &badge->gameObject();
  engine::Ref<engine::Text> best = ui.results->ResultHighScoreText;
  glow.pose = [shownBadge, best](GameObject&, float t) {
    // The clip itself brings the badge up with its first pose, so setting the flag is enough.
    // Nothing here hides the badge again.
    if (shownBadge) shownBadge->SetActive(true);
    // White to the accent colour and back.
    const float wave = 0.5f + 0.5f * std::sin(t * 2.0f * 3.14159f);
    // The wave is 1 at t = 0.25, giving 255, 178, 26, and 0 at t = 0.75, giving white. It starts
    // and ends at one half, so the loop has no visible seam.
    if (best) best->color = {255, uint8_t(255 - 77 * wave), uint8_t(255 - 229 * wave), 255};
  };
  effect->AddClip("NewBest", glow);
  // RunResults drives this through the flag's name, so it has to set the same constant on this
  // row's animator.
  effect->BindFlag(RunResults::kNewHighScore, "NewBest", "");
}

GameObject* ResultTitle(GameObject* card, const std::string& name, const std::string& title,
                        Rgba color) {
  engine::Text* label = UI::Label(card, name, {0, 40, 900, 150}, title, 110, color);
  label->outlineColor = Rgba::Hex(0x000000, 200);
  return &label->gameObject();
}

void BuildResultCard(GameObject* panel, PlayUi& ui) {
  GameObject* inner = UI::Node(panel, "GameOverPanelInner", {90, 380, 900, 1230});
  GameObject* card =
      &UI::Panel(inner, "ResultCard", {0, 0, 900, 1230}, UI::kPanel, 48)->gameObject();
  // The two titles share one rectangle and only one may show. WRECKED is the default and GREAT
  // RUN! starts hidden, so a switch has to change both.
  ui.results->GameOverTitle = ResultTitle(card, "GameOverTitle", "WRECKED", UI::kDanger);
  ui.results->LevelUpTitle = ResultTitle(card, "LevelUpTitle", "GREAT RUN!", UI::kAccent);
  ui.results->LevelUpTitle->SetActive(false);
  UI::Label(card, "ResultSubtitle", {0, 180, 900, 60}, "RUN RESULTS", 40, UI::kMuted);
  ui.results->ResultDistanceCoverText =
      ResultRow(card, "ResultDistanceCoverText", 270, "DISTANCE", "0 m");
  ui.results->ResultKillScoreText = ResultRow(card, "ResultKillScoreText", 390, "KILLS", "0");
  ui.results->ResultCoinsText = ResultRow(card, "ResultCoinsText", 510, "COINS", "0", 690);
  // ResultRow returns only the value's label, so the row is reached through its parent to hold the
  // coin icon and the bonus text.
  GameObject* coinsRow = &ui.results->ResultCoinsText->transform().parent()->gameObject();
  UI::Picture(coinsRow, "ResultCoinIcon", {706, 18, 64, 64}, SpriteLibrary::Coin());
  // Starts empty and lies between the caption and the value, so a run without a bonus shows no gap
  // or zero there.
  ui.results->ResultLevelCompleteBonusText =
      UI::Label(coinsRow, "ResultLevelCompleteBonusText", {170, 0, 200, 100}, "", 44, UI::kGo);
  UI::Panel(card, "ResultDivider", {120, 645, 660, 4}, Rgba::Hex(0xffffff, 40), 2);
  UI::Label(card, "TotalScoreCaption", {0, 670, 900, 60}, "TOTAL SCORE", 42, UI::kMuted);
  ui.results->ResultTotalScoreText =
      UI::Label(card, "ResultTotalScoreText", {0, 730, 900, 150}, "0", 130, UI::kAccent);
  ui.results->ResultTotalScoreText->outlineColor = Rgba::Hex(0x000000, 200);
  BuildHighScoreRow(card, ui);

  // A tap anywhere on the card skips the count; the buttons lie above it.
  engine::Image* skip = UI::Panel(card, play::directResultShow, {0, 0, 900, 1230}, Rgba{});
  // The tap goes to SkipCounting through a full-size button laid over the rows made so far.
  // Anything on the card that must take clicks has to be made after it.
  skip->gameObject().AddComponent<engine::Button>()->AddListener(ui.results,
                                                                 &RunResults::SkipCounting);
  // Made after the skip panel on purpose: made earlier, HOME and AGAIN would lie under it and it
  // would take their clicks.
  ui.results->GameOverHomeBtn = UI::TextButton(card, play::Home, {110, 1020, 320, 110}, "HOME",
                                               UI::kWhite, {&ui, &PlayUi::Home});
  ui.results->GameOverRestartBtn = UI::TextButton(card, play::Restart, {470, 1020, 320, 110},
                                                  "AGAIN", UI::kAccent, {&ui, &PlayUi::Restart});
  // Both buttons start hidden while RunResults holds their references, so the card first offers
  // only the tap that skips the count.
  ui.results->GameOverHomeBtn->SetActive(false);
  ui.results->GameOverRestartBtn->SetActive(false);
  UI::DeviceLabel(
      card, "ResultControls", {30, 1150, 840, 60},
      {"", "Arrows, Return choose  \u00b7  Esc home", "D-pad, A choose  \u00b7  B home"}, 40);
  // The scope is set on the inner node and not on GameOverPanel, because the continue offer under
  // the same panel has its own. Focus starts on AGAIN and back goes home, as the controls' label
  // says.
  UI::Focus(inner, play::Restart, play::Home);
  inner->SetActive(false);
  ui.results->GameOverPanelInner = inner;
}

void BuildCountdown(GameObject* offer, ContinueOffer& ui) {
  GameObject* timer = UI::Node(offer, "GameOverTimer", {200, 270, 500, 350});
  // The ring is two discs, each with a corner radius of half its size: the face is 268 wide and
  // inset by 16, which leaves a band 16 wide of the 300 disc beneath.
  engine::Image* ring = UI::Panel(timer, "CountdownRing", {100, 0, 300, 300}, UI::kAccent, 150);
  UI::Panel(&ring->gameObject(), "CountdownFace", {16, 16, 268, 268}, UI::kInk, 134);
  engine::Text* digits = UI::Label(timer, "CountdownDigits", {100, 0, 300, 300}, "5", 170);
  engine::Image* track = UI::Panel(timer, "CountdownTrack", {0, 326, 500, 24}, UI::kTrack, 12);
  engine::Image* fill =
      UI::Panel(&track->gameObject(), "CountdownFill", {0, 0, 500, 24}, UI::kAccent, 12);
  auto* adTimer = timer->AddComponent<AdTimer>();
  auto* animator = timer->AddComponent<engine::Animator>();
  // The count runs on real time, so it reaches its end even if the run behind it is halted.
  animator->unscaledTime = true;
  engine::Animator::Clip countdown;
  countdown.duration = kCountdownSeconds;
  engine::Ref<engine::Image> ringRef = ring, fillRef = fill;
  engine::Ref<engine::Text> digitsRef = digits;
  countdown.pose = [ringRef, fillRef, digitsRef](GameObject&, float t) {
    // The seconds left drive all three parts. At t = 0.5 there are 2.5 left: the bar is half full,
    // the digits round up to 3 and the colour is still the accent. From t = 0.6, with 2 or less
    // left, it turns to danger.
    const float left = kCountdownSeconds * (1.0f - t);
    const Rgba color = left <= 2.0f ? UI::kDanger : UI::kAccent;
    if (fillRef) {
      fillRef->fillAmount = 1.0f - t;
      fillRef->color = color;
    }
    if (ringRef) ringRef->color = color;
    // Rounding up shows 5 for the whole first second. The lower limit of 1 matters on the last
    // pose, where nothing is left and the digits would otherwise read 0.
    if (digitsRef) digitsRef->SetText(std::to_string(std::max(1, int(std::ceil(left)))));
  };
  // The end of the clip is what ends the offer's time: AdTimer is called from here, so the drawn
  // count and the actual limit cannot disagree.
  countdown.onEnd.emplace_back(adTimer, &AdTimer::OnAdTimeOver);
  animator->AddClip("Countdown", countdown);
  animator->playOnEnable = "Countdown";
  ui.GameOverTimer = timer;
}

void BuildOffer(GameObject* panel, ContinueOffer& ui) {
  GameObject* offer = UI::Node(panel, "GameOverAdpanel", {90, 520, 900, 950});
  UI::Panel(offer, "OfferCard", {0, 0, 900, 950}, UI::kPanel, 48);
  UI::Label(offer, "OfferTitle", {0, 50, 900, 140}, "CONTINUE?", 110, UI::kAccent)->outlineColor =
      Rgba::Hex(0x000000, 200);
  UI::Label(offer, "OfferHint", {30, 190, 840, 60}, "Keep your distance, kills and coins", 40,
            UI::kMuted);
  BuildCountdown(offer, ui);
  // The label is made from kContinuePrice, so a new price needs no change to the layout. Both
  // buttons are kept in ContinueOffer because they are hidden below and have to be shown one by
  // one.
  ui.GameOverCoinBtn =
      UI::OfferButton(offer, play::GameOverCoinBtn, {60, 680, 380, 150}, SpriteLibrary::Coin(),
                      std::to_string(ContinueOffer::kContinuePrice), UI::kAccent,
                      {&ui, &ContinueOffer::OnCoinsClick});
  ui.GameOverAdBtn = UI::OfferButton(offer, play::GameOverAdBtn, {460, 680, 380, 150},
                                     SpriteLibrary::Icon(PropArt::Icon::kPlay), "VIDEO", UI::kGo,
                                     {&ui, &ContinueOffer::OnTimerAdClick});
  ui.GameOverCoinBtn->SetActive(false);
  ui.GameOverAdBtn->SetActive(false);
  UI::DeviceLabel(offer, "OfferControls", {30, 860, 840, 60},
                  {"", "Arrows and Return choose", "D-pad and A choose"}, 40);
  // Only a first focus is named and no back button, unlike the other panels, so leaving the offer
  // is not tied to a button here.
  UI::Focus(offer, play::GameOverCoinBtn);
  offer->SetActive(false);
  ui.GameOverAdpanel = offer;
}

void BuildLevelCompleted(GameObject* panel, PlayUi& ui) {
  // Ends at y 340, above the result card that begins at 380, so the banner and the results can be
  // shown together.
  engine::Image* banner = UI::Panel(panel, "LevelCompleted", {60, 170, 960, 170}, UI::kAccent, 85);
  GameObject* b = &banner->gameObject();
  UI::Label(b, "LevelCompletedTitle", {0, 0, 960, 170}, "LEVEL COMPLETE", 80, UI::kInk)
      ->shadowColor = Rgba{};
  UI::PopOnShow(b, 0.6f);
  b->SetActive(false);
  ui.results->LevelCompleted = b;
}

// The overlay holds three parts that are hidden separately: the banner, the results and the offer.
// Showing GameOverPanel alone gives only its backdrop; RunResults and ContinueOffer each hold the
// parts they switch on. The offer is made last, so it is drawn over the others.
void BuildGameOver(GameObject* canvas, PlayUi& ui) {
  GameObject* panel = UI::Overlay(canvas, "GameOverPanel");
  BuildLevelCompleted(panel, ui);
  BuildResultCard(panel, ui);
  BuildOffer(panel, *ui.offer);
  ui.GameOverPanel = panel;
}

// A plain message without buttons: ContinueOffer gets the panel and the empty label, and has to
// fill in the text and close the panel itself.
void BuildRewardedOrNot(GameObject* canvas, ContinueOffer& ui) {
  GameObject* panel = UI::Overlay(canvas, "RewardedOrNotPanel");
  engine::Image* card = UI::Panel(panel, "RewardedOrNotCard", {140, 800, 800, 320}, UI::kPanel, 48);
  ui.RewardedOrNotResultText = UI::Label(&card->gameObject(), "RewardedOrNotResultText",
                                         {40, 0, 720, 320}, "", 64, UI::kWhite);
  UI::PopOnShow(&card->gameObject(), 0.8f);
  ui.RewardedOrNotPanel = panel;
}

void BuildKeyRewarded(GameObject* canvas, KeyForVideo& ui) {
  GameObject* panel = UI::Overlay(canvas, "keyrewardedPanel");
  engine::Image* card = UI::Panel(panel, "KeyRewardedCard", {140, 640, 800, 640}, UI::kPanel, 48);
  GameObject* c = &card->gameObject();
  UI::Picture(c, "KeyRewardedIcon", {300, 50, 200, 200}, SpriteLibrary::Key());
  UI::Label(c, "KeyRewardedTitle", {0, 270, 800, 120}, "+1 KEY", 100, UI::kAccent)->outlineColor =
      Rgba::Hex(0x000000, 200);
  UI::Label(c, "KeyRewardedHint", {40, 390, 720, 70}, "Ready for another run", 40, UI::kWhite);
  UI::TextButton(c, play::keyrewardedpanelClosed, {200, 490, 400, 110}, "GREAT", UI::kAccent,
                 {&ui, &KeyForVideo::CloseKeyRewarded});
  // The only button is both first focus and back, so any of the usual keys closes the panel
  // through CloseKeyRewarded.
  UI::Focus(panel, play::keyrewardedpanelClosed, play::keyrewardedpanelClosed);
  UI::PopOnShow(c, 0.8f);
  ui.keyrewardedPanel = panel;
}

// A note that shows for two seconds, in real time.
GameObject* BriefNote(GameObject* parent, const std::string& name, SDL_FRect rect,
                      const std::string& text) {
  engine::Text* note = UI::Label(parent, name, rect, text, 40, UI::kDanger);
  GameObject* n = &note->gameObject();
  auto* animator = n->AddComponent<engine::Animator>();
  animator->unscaledTime = true;
  // The clip has no pose and moves nothing; it is used purely as a timer whose end hides the note.
  // Activating the note again starts a fresh two seconds.
  engine::Animator::Clip shown;
  shown.duration = 2.0f;
  // The end handler holds a reference that it tests before use, so it does nothing if the note has
  // been destroyed in the meantime.
  engine::Ref<GameObject> self = n;
  shown.onEnd.emplace_back([self] {
    if (self) self->SetActive(false);
  });
  animator->AddClip("Shown", shown);
  animator->playOnEnable = "Shown";
  n->SetActive(false);
  return n;
}

void BuildNoKeys(GameObject* canvas, KeyForVideo& ui) {
  GameObject* panel = UI::Overlay(canvas, "watchVideoPanel");
  engine::Image* card = UI::Panel(panel, "NoKeysCard", {110, 580, 860, 780}, UI::kPanel, 48);
  GameObject* c = &card->gameObject();
  UI::Picture(c, "NoKeysIcon", {355, 40, 150, 150}, SpriteLibrary::Key());
  UI::Label(c, "NoKeysTitle", {0, 200, 860, 110}, "NO KEYS LEFT", 76, UI::kAccent);
  UI::Label(c, "NoKeysHint", {40, 310, 780, 120}, "Every run takes a key. Keys refill over time.",
            40, UI::kWhite);
  // The note lies between the hint, which ends at y 430, and the video button at 500, so it can
  // appear without covering either.
  ui.watchVideoNotAvailable =
      BriefNote(c, "watchVideoNotAvailable", {0, 430, 860, 60}, "video not available");
  UI::OfferButton(c, play::watchVideoForKeyinPlayUi, {130, 500, 600, 120},
                  SpriteLibrary::Icon(PropArt::Icon::kPlay), "+1 KEY", UI::kGo,
                  {&ui, &KeyForVideo::WatchVideoForKey});
  UI::TextButton(c, play::close, {230, 640, 400, 110}, "OK", UI::kWhite,
                 {&ui, &KeyForVideo::CloseKeyVideoPanel});
  UI::Focus(panel, play::watchVideoForKeyinPlayUi, play::close);
  ui.watchVideoPanel = panel;
}

// The boss warning: announces the boss with its portrait and level, then hides itself.
void BuildIncomingDanger(GameObject* canvas) {
  engine::Image* panel =
      UI::Panel(canvas, "IncomingDanger", {0, 560, 1080, 560}, Rgba::Hex(0x3a0008, 210));
  GameObject* p = &panel->gameObject();
  auto* warning = p->AddComponent<BossWarning>();
  UI::Label(p, "WarningTitle", {0, 30, 1080, 130}, "WARNING", 110, UI::kDanger)->outlineColor =
      Rgba::Hex(0x000000, 220);
  UI::Label(p, "WarningHint", {0, 150, 1080, 60}, "A boss is coming", 44, UI::kWhite);
  // Each portrait is paired with its art number because the two do not run in step: Heli comes
  // third but uses 4, and Van comes last but uses 3.
  const std::pair<engine::Ref<GameObject>*, int> portraits[] = {
      {&warning->Tank1, 1}, {&warning->Tank2, 2}, {&warning->Heli, 4}, {&warning->Van, 3}};
  // Read by position alongside the pairs above, so both lists must keep the same order and length.
  // A new boss needs an entry in each.
  const char* names[] = {"Tank1", "Tank2", "Heli", "Van"};
  int i = 0;
  for (const auto& [field, art] : portraits) {
    engine::Image* portrait =
        UI::Picture(p, names[i++], {390, 215, 300, 230}, SpriteLibrary::BossPortrait(art));
    // All the portraits occupy the same place, centred on the 1080 wide panel, and start hidden.
    // BossWarning receives them through its fields and has to show the one that fits.
    portrait->gameObject().SetActive(false);
    *field = &portrait->gameObject();
  }
  warning->IncomingDangerEnemyLevelText =
      UI::Label(p, "IncomingDangerEnemyLevelText", {0, 455, 1080, 90}, "", 60, UI::kAccent);
  auto* siren = p->AddComponent<engine::AudioSource>();
  siren->clip = SoundLibrary::Warning();
  siren->volume = level::kWarning;
  auto* animator = p->AddComponent<engine::Animator>();
  engine::Animator::Clip announce;
  announce.duration = 3.0f;
  engine::Ref<engine::Image> look = panel;
  engine::Ref<engine::AudioSource> sound = siren;
  // The siren starts on the pose where t is exactly 0 and on no later one, so it sounds once per
  // announcement. The factor 18.85 is about six times pi, which gives six peaks in the three
  // seconds, with alpha moving between 150 and 230.
  announce.pose = [look, sound](GameObject&, float t) {
    if (t == 0.0f && sound) sound->Play();
    // Pulses twice a second, like a siren light.
    if (look) look->color.a = static_cast<uint8_t>(150 + 80 * std::abs(std::sin(t * 18.85f)));
  };
  engine::Ref<GameObject> self = p;
  announce.onEnd.emplace_back([self] {
    if (self) self->SetActive(false);
  });
  animator->AddClip("Announce", announce);
  animator->playOnEnable = "Announce";
  // Hidden until needed: activating it starts the announcement, and the clip's end hides it again.
  // No reference is handed to PlayUi here.
  p->SetActive(false);
}

}  // namespace

// The behaviours that ui points to, such as hud, pause, results, tutorial, offer and keyForVideo,
// must exist before this call, as the builders write into them and bind buttons to them. Canvas
// children are drawn in the order they are made, so the flash covers the HUD and the panels cover
// both.
void PlayHud::Build(engine::World& world, PlayUi& ui) {
  auto* events = world.CreateObject("EventSystem")->AddComponent<engine::EventSystem>();
  // The keys the player chose in the controls panel. Escape, Backspace and pad B and Start
  // are the panels' back as well (the HUD's is pause).
  events->BindKeySlider(ControlBindings::Steering("PlayerMovementSliderObj", 12.0f));

  GameObject* canvas = UI::Canvas(world, "PlayCanvas");
  GameObject* hud = UI::Node(canvas, "PlayPanel", {0, 0, 1080, 1920});
  ui.PlayPanel = hud;
  // Kept until the resume button exists too, since the pause keys need both.
  engine::Button* pause = BuildTopBar(hud, ui);
  BuildSteering(hud, ui);
  // The run plays by keys: the HUD takes no focus, and its back is pause.
  UI::Focus(hud, "", play::OnPause)->navigable = false;
  BuildDamageFlash(canvas, ui);
  BuildIncomingDanger(canvas);
  BuildTutorial(canvas, *ui.tutorial);
  engine::Button* resume = BuildPause(canvas, *ui.pause, ui);
  using Action = ControlBindings::Action;
  for (auto device : {ControlBindings::Device::kKeys, ControlBindings::Device::kPad}) {
    for (const std::string& key : ControlBindings::Keys(Action::kPause, device)) {
      // Each pause key is bound to both buttons, with resume named first. While the pause panel is
      // up the key resumes, and otherwise it pauses, so one key does both jobs. With the order
      // turned round, the HUD's button could be taken first during a pause.
      events->BindKeyClick(key, {resume, pause});
    }
  }
  BuildGameOver(canvas, ui);
  BuildNoKeys(canvas, *ui.keyForVideo);
  BuildKeyRewarded(canvas, *ui.keyForVideo);
  BuildRewardedOrNot(canvas, *ui.offer);
  // Despite the field's name this is not an object made here but the constant that EffectTemplates
  // defines for the countdown sound.
  ui.offer->CountdownSfxObj = EffectTemplates::kCountdownSfx;
}

}  // namespace game
