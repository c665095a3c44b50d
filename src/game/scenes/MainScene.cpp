// Builds the menu scene: the main panel with its entries and rows, the settings card with its
// sliders and toggles, the pop-ups over the main panel, and the side panels of a wide window.

#include "game/scenes/MainScene.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/World.h"
#include "engine/platform/Engine.h"
#include "engine/platform/HouseAdArt.h"
#include "engine/platform/HouseAdService.h"
#include "engine/platform/ObjectCalls.h"
#include "engine/platform/ServiceCalls.h"
#include "engine/platform/WindowPlacement.h"
#include "engine/render/Camera.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "game/art/MusicLibrary.h"
#include "game/art/SpriteLibrary.h"
#include "game/core/GameConfig.h"
#include "game/core/GameManager.h"
#include "game/core/Names.h"
#include "game/core/SoundLevels.h"
#include "game/core/VolumeTravel.h"
#include "game/effects/PadRumble.h"
#include "game/effects/ScreenShake.h"
#include "game/menu/BestRunsPanel.h"
#include "game/menu/ControlsPanel.h"
#include "game/menu/DiamondStore.h"
#include "game/menu/HandleAds.h"
#include "game/menu/MainUi.h"
#include "game/menu/MenuRewards.h"
#include "game/menu/MenuSettings.h"
#include "game/menu/MenuTotals.h"
#include "game/menu/OnOffToggle.h"
#include "game/run/AutoPilot.h"
#include "game/run/BestRun.h"
#include "game/run/DemoMode.h"
#include "game/scenes/GarageScenery.h"
#include "game/scenes/HighScoresScenery.h"
#include "game/scenes/LampMarquee.h"
#include "game/scenes/LuckyDrawScenery.h"
#include "game/scenes/MenuRewardsScenery.h"
#include "game/scenes/MenuStoreScenery.h"
#include "game/scenes/UiFactory.h"

namespace game {

namespace {

using engine::GameObject;
using engine::Rgba;
using engine::Text;
using UI = UiFactory;

// Dark and see-through, so that a slot without its key still reads as an empty place.
constexpr Rgba kSlot = Rgba::Hex(0x05070d, 150);

}  // namespace

// The music source is given its loop, group and level before GameManager joins the same object. It
// gets no clip here; the three tracks go to the manager instead.
void MainScene::BuildGameManager(engine::World& world) {
  GameObject* holder = world.CreateObject(obj::GameManager);
  auto* player = holder->AddComponent<engine::AudioSource>();
  player->loop = true;
  player->group = mixer::Music;
  player->volume = level::kMusic;
  auto* manager = holder->AddComponent<GameManager>();
  manager->AsphaltBgMusic = MusicLibrary::Asphalt();
  manager->OffroadBgMusic = MusicLibrary::Offroad();
  manager->SnowBgMusic = MusicLibrary::Snow();
}

namespace {

// [SECTION] Main panel

// A rounded pill with an icon and a number, for the totals along the top.
Text* Counter(GameObject* parent, const std::string& label, SDL_FRect rect,
              std::shared_ptr<engine::Sprite> icon) {
  // A corner radius of half the height makes the ends fully round, 52 for the 104 high counters.
  engine::Image* pill = UI::Panel(parent, label + "Pill", rect, UI::kPanel, rect.h / 2);
  UI::Picture(&pill->gameObject(), label + "Icon", {14, 12, 80, 80}, std::move(icon));
  // The number starts right of the icon and stops 16 short of the pill's end: a 330 wide pill
  // leaves 210 for it. It carries the bare label as its name, while the pill and icon add a
  // suffix. The "0" is what it shows until the stored label is written to.
  return UI::Label(&pill->gameObject(), label, {104, 0, rect.w - 120, rect.h}, "0", 52, UI::kWhite,
                   Text::HAlign::kLeft);
}

// The pills and the settings button share one row: 30 to 360, 380 to 610, 630 to 890, then 936 to
// 1040. A wider pill needs the ones after it moved. The daily reward takes MainTotalCoins from
// ui.totals later, so this has to run before it.
void BuildTotals(GameObject* panel, MainUi& ui) {
  ui.totals->MainTotalCoins =
      Counter(panel, "MainTotalCoins", {30, 48, 330, 104}, SpriteLibrary::Coin());
  ui.totals->mainTotalKeys =
      Counter(panel, "mainTotalKeys", {380, 48, 230, 104}, SpriteLibrary::Key());
  ui.totals->diamondtext =
      Counter(panel, "diamondtext", {630, 48, 260, 104}, SpriteLibrary::Diamond());
  UI::IconButton(panel, menu::OnSettingsPressed, {936, 48, 104, 104},
                 SpriteLibrary::Icon(PropArt::Icon::kSettings),
                 {ui.settings, &MenuSettings::OnSettingsPressed});
}

// The title on a sign framed by chasing lamps. The chaser sits on the canvas, so that it keeps
// stepping while the panel is away.
void BuildTitle(GameObject* panel, GameObject* canvas) {
  // Made before the lamps and the lettering, so that the sign lies beneath them. It spans 270 to
  // 670 and must hold both lines of text.
  UI::Panel(panel, "TitleSign", {30, 270, 1020, 400}, Rgba::Hex(0x0b1020, 170), 44);
  LampMarquee::Build(panel, canvas, {{64.0f, 300.0f}, 68.0f, 54.0f, 508.0f, 38.0f});
  Text* title = UI::Label(panel, "Title", {0, 320, 1080, 170}, "VARROWDECK", 108);
  title->outlineColor = Rgba::Hex(0x1a0b2e, 255);
  title->outlineWidth = 8;
  title->shadowColor = Rgba::Hex(0xff2d6f, 170);
  // The shadow falls straight down by 10, with no shift to the side.
  title->shadowOffset = {0, 10};
  Text* subtitle =
      UI::Label(panel, "Subtitle", {0, 530, 1080, 80}, "R O A D   C O M B A T", 56, UI::kAccent);
  subtitle->outlineColor = Rgba::Hex(0x1a0b2e, 220);
}

// Five slots with a key in each one the player holds.
void BuildKeyIcons(GameObject* panel, MainUi& ui) {
  GameObject* row =
      &UI::Panel(panel, "KeyIcons", {190, 1455, 700, 150}, UI::kPanel, 75)->gameObject();
  // The loop is bounded by KeyIcons, not by this list, so the list needs at least as many names or
  // the loop reads past its end.
  const char* names[] = {"firstKey", "secondKey", "thirdKey", "fourthKey", "fifthKey"};
  for (size_t i = 0; i < ui.totals->KeyIcons.size(); ++i) {
    // Slots are 104 wide at steps of 128, leaving gaps of 24. The fifth starts at 42 + 512 = 554
    // and ends at 658, so the 700 wide row keeps 42 free at both ends.
    GameObject* slot =
        &UI::Panel(row, std::string(names[i]) + "Slot", {42.0f + 128 * i, 23, 104, 104}, kSlot, 52)
             ->gameObject();
    // The picture is stored, not its slot, so switching a key off leaves the dark slot in view.
    ui.totals->KeyIcons[i] =
        &UI::Picture(slot, names[i], {10, 10, 84, 84}, SpriteLibrary::Key())->gameObject();
  }
}

void BuildMainPanel(GameObject* canvas, MainUi& ui, DemoMode& demo) {
  // The panel goes to the helpers as an argument because ui.MainPanel is set at the very end.
  // Builders that read ui.MainPanel, such as those of the settings, the rewards and the lucky
  // draw, must come after this one.
  GameObject* panel = UI::Node(canvas, "MainPanel", {0, 0, 1080, 1920});
  BuildTitle(panel, canvas);
  BuildTotals(panel, ui);
  UI::TextButton(panel, menu::OnPlayPressed, {240, 1110, 600, 170}, "PLAY", UI::kAccent,
                 {&ui, &MainUi::OnPlayPressed}, 90);
  // Not while a replay plays: its keys find the buttons where they were.
  if (DemoMode::enabled && !engine::EventSystem::scriptPlaying && BestRun::Exists()) {
    ui.WatchBestBtn = UI::TextButton(panel, menu::WatchBest, {MainUi::kWatchBestX, 176, 440, 90},
                                     "WATCH BEST", UI::kWhite, {&demo, &DemoMode::WatchBest}, 44);
  }
  BuildKeyIcons(panel, ui);
  // One wording for holding and letting go, one for the keyboard and one for the pad. The bytes C2
  // B7 are a middle dot in UTF-8. A hex escape takes in every hex digit that follows, so the space
  // after it keeps the next word's letters out.
  UI::DeviceLabel(
      panel, "Hint", {60, 1664, 960, 70},
      {"Hold to fire  \xC2\xB7  Let go to slow time",
       "Arrows and Return choose  \xC2\xB7  Esc quits", "D-pad and A choose  \xC2\xB7  B quits"},
      40);
  // Ends at 180, just short of the key row that starts at 190 on nearly the same height.
  UI::TextButton(panel, menu::OnQuitPressed, {26, 1480, 154, 90}, "QUIT", UI::kWhite,
                 {&ui, &MainUi::OnQuitPressed}, 40);
  // Escape or pad B on the menu asks whether to quit.
  UI::Focus(panel, menu::OnPlayPressed, menu::OnQuitPressed);
  // Set once the panel is complete; the later builders hang their own buttons on it through this
  // field.
  ui.MainPanel = panel;
}

// [SECTION] Settings

engine::Slider* SettingRow(GameObject* card, const std::string& slider, float y,
                           std::shared_ptr<engine::Sprite> icon, const std::string& caption,
                           float min, float max, void (MenuSettings::*handler)(float),
                           MenuSettings& settings) {
  // The icon and the caption are 90 high from y, and their names are made from the slider's name,
  // so the slider's name must be unique in the card.
  UI::Picture(card, slider + "Icon", {60, y, 90, 90}, std::move(icon));
  UI::Label(card, slider + "Caption", {170, y, 270, 90}, caption, 44, UI::kMuted,
            Text::HAlign::kLeft);
  // The 40 high slider is set 25 lower to share the row's middle: for y 220 it runs from 245 to
  // 285, and both middles are at 265. Only its range is given here, not a value. The caller keeps
  // the returned slider in MenuSettings.
  return UI::DragSlider(card, slider, {470, y + 25, 370, 40}, min, max, {&settings, handler});
}

// Each action of a run with its key and its pad button, each pressed to bind it anew.
void BuildControls(GameObject* canvas, ControlsPanel& controls) {
  // Fills in the ControlsPanel that BuildSettings has already bound to its CONTROLS button, so
  // both have to be given the same component.
  GameObject* panel = UI::Overlay(canvas, "ControlsPanel");
  GameObject* card = UI::Card(panel, "ControlsCard", {60, 335, 960, 1250});
  UI::Label(card, "ControlsTitle", {0, 40, 960, 120}, "CONTROLS", 88, UI::kAccent);
  UI::Label(card, "ControlsKeysHead", {360, 170, 280, 60}, "KEYS", 40, UI::kMuted);
  UI::Label(card, "ControlsPadHead", {650, 170, 280, 60}, "PAD", 40, UI::kMuted);
  // Cells run along the rows, key first and pad second: cell 5 is the pad button of row 2, at x
  // 650 and y 540. There is room for four rows; a fifth would start at 840 and run into the
  // buttons at 850.
  for (int cell = 0; cell < ControlsPanel::kCells; ++cell) {
    const int row = cell / 2;
    const float y = 240.0f + 150 * row;
    // The action's title belongs to the whole row, so it is made once, with the key cell.
    if (cell % 2 == 0) {
      UI::Label(card, std::string("ControlsAction") + std::to_string(row), {30, y, 320, 120},
                ControlBindings::Title(ControlsPanel::ActionOf(cell)), 40, UI::kWhite,
                Text::HAlign::kLeft);
    }
    // The button passes its cell number to Rebind, which is how one handler serves the whole grid.
    // Its caption starts empty, and the text is kept in Cells under the same number to be filled
    // in later.
    GameObject* button =
        UI::TextButton(card, menu::Rebind, {360.0f + 290 * float(cell % 2), y, 280, 120}, "",
                       UI::kMuted, {&controls, &ControlsPanel::Rebind, cell}, 40);
    button->name = std::string(menu::Rebind) + std::to_string(cell);  // one name a cell
    controls.Cells[size_t(cell)] = button->GetComponentInChildren<Text>(true);
  }
  GameObject* hold =
      UI::TextButton(card, menu::ToggleHold, {30, 850, 560, 110}, "HOLD TOGGLES: OFF", UI::kMuted,
                     {&controls, &ControlsPanel::ToggleHold}, 40);
  // The label is kept because the caption above is just a starting text and has to follow the
  // choice.
  controls.HoldTogglesLabel = hold->GetComponentInChildren<Text>(true);
  UI::TextButton(card, menu::ResetControls, {620, 850, 310, 110}, "RESET", UI::kWhite,
                 {&controls, &ControlsPanel::ResetControls}, 40);
  // Room for two lines: which action gave a key up, and what it has now.
  controls.Notice = UI::Label(card, "ControlsNotice", {30, 975, 900, 90}, "", 40, UI::kAccent);
  UI::TextButton(card, menu::CloseControls, {280, 1090, 400, 120}, "DONE", UI::kAccent,
                 {&controls, &ControlsPanel::CloseControls});
  // Opens on DONE and also leaves by DONE, so a stray Return closes the panel and does not start
  // binding a key.
  UI::Focus(panel, menu::CloseControls, menu::CloseControls);
  controls.Panel = panel;
}

// A button of the settings card that flips a remembered choice, labelled with how it stands.
void OnOffSwitch(GameObject* card, const char* button, SDL_FRect rect, const char* choice,
                 std::function<bool()> isOn, std::function<void(bool)> setOn) {
  // The toggle lives on the card beside those of the other switches, and its button is bound to
  // this one by pointer. That is what keeps several toggles on one object apart.
  auto* toggle = card->AddComponent<OnOffToggle>();
  toggle->choice = choice;
  toggle->isOn = std::move(isOn);
  toggle->setOn = std::move(setOn);
  // Caption() gives the button its first text, so the choice and both functions have to be set
  // before this call.
  GameObject* face = UI::TextButton(card, button, rect, toggle->Caption(), UI::kMuted,
                                    {toggle, &OnOffToggle::Toggle}, 44);
  // Handed back to the toggle so that the caption can be changed after a press.
  toggle->Label = face->GetComponentInChildren<Text>();
}

void BuildSettings(GameObject* canvas, MainUi& ui, ControlsPanel& controls) {
  // As large as the canvas and partly see-through, it dims the menu behind the card. It is named
  // as the panel to show and hide, so the dimming comes and goes with the card.
  GameObject* panel =
      &UI::Panel(canvas, "SettingsPanel", {0, 0, 1080, 1920}, Rgba::Hex(0x05070d, 190))
           ->gameObject();
  GameObject* card =
      &UI::Panel(panel, "SettingsCard", {90, 360, 900, 1230}, UI::kPanel, 48)->gameObject();
  UI::Label(card, "SettingsTitle", {0, 40, 900, 130}, "SETTINGS", 96, UI::kAccent);
  // The same ranges as the run's pause panel, so both show a stored value alike.
  ui.settings->SFXSlider =
      SettingRow(card, "SFXSlider", 220, SpriteLibrary::Icon(PropArt::Icon::kSound), "SOUND", 0.0f,
                 VolumeTravel::kTop, &MenuSettings::Sfx, *ui.settings);
  ui.settings->MusicSlider =
      SettingRow(card, "MusicSlider", 360, SpriteLibrary::Icon(PropArt::Icon::kMusic), "MUSIC",
                 0.0f, VolumeTravel::kTop, &MenuSettings::Music, *ui.settings);
  // Steering runs from 2 to 8, so even the lowest setting still steers. The two volumes above
  // start at 0, which is silence.
  ui.settings->PlayerControlSensitivitySlider =
      SettingRow(card, "PlayerControlSensitivitySlider", 500, SpriteLibrary::PlayerCar(1, 1),
                 "STEERING", 2.0f, 8.0f, &MenuSettings::PlayerControlSensitivity, *ui.settings);
  using engine::WindowPlacement;
  // Fullscreen needs the preferences passed in, so it is wrapped in lambdas, while the two
  // switches below hand over functions that already fit. The setter writes the choice under the
  // key WindowPlacement::kFullscreen. This switch ends at 530, leaving the rest of the row to the
  // CONTROLS button at 546.
  OnOffSwitch(
      card, menu::ToggleFullscreen, {30, 650, 500, 110}, "FULLSCREEN",
      [] { return WindowPlacement::Fullscreen(engine::Prefs()); },
      [](bool on) { engine::Prefs().SetBool(WindowPlacement::kFullscreen, on); });
  OnOffSwitch(card, menu::ToggleScreenShake, {30, 790, 840, 110}, "SCREEN SHAKE",
              &ScreenShake::Enabled, &ScreenShake::SetEnabled);
  OnOffSwitch(card, menu::ToggleRumble, {30, 930, 840, 110}, "RUMBLE", &PadRumble::Enabled,
              &PadRumble::SetEnabled);
  // Binds to the ControlsPanel component, whose widgets are still to be built by BuildControls.
  // The press comes long after, so it is enough that the component exists.
  UI::TextButton(card, menu::OpenControls, {546, 650, 324, 110}, "CONTROLS", UI::kMuted,
                 {&controls, &ControlsPanel::OpenControls}, 44);
  UI::TextButton(card, menu::DoneSettings, {250, 1090, 400, 120}, "DONE", UI::kAccent,
                 {ui.settings, &MenuSettings::DoneSettings});
  UI::Focus(panel, menu::DoneSettings, menu::DoneSettings);
  panel->SetActive(false);
  ui.settings->SettingsPanel = panel;
  // A copy of the reference as it stands now, which is why the main panel must already be built.
  ui.settings->MainPanel = ui.MainPanel;
}

// [SECTION] Pop-ups over the main panel

// The car with every upgrade on, centred at x in the card: 85 canvas pixels to a world unit.
void UpgradedCar(GameObject* card, float x, float top) {
  // Listed from the bottom up: the armour is drawn over the car and the gun over both. The sizes
  // are in world units, so the layers keep their proportions to each other.
  const struct {
    const char* name;
    std::shared_ptr<engine::Sprite> sprite;
    float w, h;
  } layers[] = {{"PopUpCar", SpriteLibrary::PlayerCar(1, 1), 1.5f, 3.0f},
                {"PopUpArmour", SpriteLibrary::ArmourPlating(), 1.8f, 3.3f},
                {"PopUpTopGun", SpriteLibrary::TopGun(), 0.7f, 1.3f}};
  // Half the height of the armour, the tallest layer: 3.3 * 85 / 2 = 140.25. All the layers are
  // centred on this line, so top is where the armour begins. A taller layer would need its height
  // used here.
  constexpr float kScale = 85.0f, kMiddle = 3.3f * kScale / 2;
  for (const auto& layer : layers) {
    // With x 430 and top 30 the car is 127.5 by 255 and starts at 366.25 across and 42.75 down,
    // while the armour starts at 30 and ends at 310.5, just above the title at 320.
    const float w = layer.w * kScale, h = layer.h * kScale;
    UI::Picture(card, layer.name, {x - w / 2, top + kMiddle - h / 2, w, h}, layer.sprite);
  }
}

void BuildUpgradePopUp(GameObject* canvas, MainUi& ui) {
  GameObject* panel = UI::Overlay(canvas, "UpgradePopUpPanel");
  GameObject* card = UI::Card(panel, "UpgradePopUpCard", {110, 560, 860, 800});
  // 430 is half the card's width of 860.
  UpgradedCar(card, 430, 30);
  UI::Label(card, "UpgradePopUpTitle", {0, 320, 860, 120}, "LEVEL UP!", 88, UI::kAccent)
      ->outlineColor = Rgba::Hex(0x000000, 200);
  UI::Label(card, "UpgradePopUpHint", {60, 440, 740, 160},
            "New upgrades are waiting for you in the garage.", 42, UI::kWhite);
  UI::TextButton(card, menu::DoneUpgradePopUpPanel, {230, 640, 400, 120}, "OK", UI::kAccent,
                 {&ui, &MainUi::DoneUpgradePopUpPanel});
  // The one button serves both as the first choice and as the way out, so Return and Escape do the
  // same here.
  UI::Focus(panel, menu::DoneUpgradePopUpPanel, menu::DoneUpgradePopUpPanel);
  ui.UpgradePopUpPanel = panel;
}

void BuildQuit(GameObject* canvas, MainUi& ui) {
  GameObject* panel = UI::Overlay(canvas, "QuitPanel");
  GameObject* card = UI::Card(panel, "QuitCard", {140, 700, 800, 500});
  UI::Label(card, "QuitTitle", {0, 60, 800, 130}, "Quit?", 96, UI::kAccent)->outlineColor =
      Rgba::Hex(0x000000, 200);
  UI::Label(card, "QuitHint", {40, 190, 720, 70}, "Your progress is saved.", 40, UI::kMuted);
  // Left of STAY and of the same size; the two are told apart by colour and by which one has the
  // focus.
  UI::TextButton(card, menu::QuitGame, {60, 320, 320, 120}, "QUIT", UI::kAccent,
                 {&ui, &MainUi::QuitGame});
  UI::TextButton(card, menu::StayInGame, {420, 320, 320, 120}, "STAY", UI::kWhite,
                 {&ui, &MainUi::StayInGame});
  // Opens on staying: a Return pressed once too often must not end the game.
  UI::Focus(panel, menu::StayInGame, menu::StayInGame);
  ui.QuitPanel = panel;
}

void BuildNoKeys(GameObject* canvas, MainUi& ui) {
  GameObject* panel = UI::Overlay(canvas, "keyBuysWhenPlayUnable");
  GameObject* card = UI::Card(panel, "NoKeysCard", {110, 560, 860, 760});
  UI::Picture(card, "NoKeysIcon", {355, 40, 150, 150}, SpriteLibrary::Key());
  UI::Label(card, "NoKeysTitle", {0, 200, 860, 110}, "NO KEYS LEFT", 76, UI::kAccent);
  UI::Label(card, "NoKeysHint", {40, 310, 780, 90}, "Every run takes a key.", 40);
  // FREE goes to the rewards' video offer and BUY to the diamond store. Both objects are taken
  // from ui at this moment, so they have to be set before this panel is built.
  UI::OfferButton(card, menu::keysNotBuy, {60, 430, 360, 120},
                  SpriteLibrary::Icon(PropArt::Icon::kPlay), "FREE", UI::kGo,
                  {ui.rewards, &MenuRewards::OfferKeyVideo}, 52);
  UI::OfferButton(card, "NoKeysBuyKeys", {440, 430, 360, 120}, SpriteLibrary::Diamond(), "BUY",
                  UI::kAccent, {ui.diamondStore, &DiamondStore::OpenBuyKeysPanel}, 52);
  UI::TextButton(card, menu::CloseNoKeys, {230, 600, 400, 110}, "LATER", UI::kWhite,
                 {&ui, &MainUi::CloseNoKeys});
  // Opens on the free offer and leaves by LATER, so backing out neither starts a video nor opens
  // the store.
  UI::Focus(panel, menu::keysNotBuy, menu::CloseNoKeys);
  ui.keyBuysWhenPlayUnable = panel;
}

void BuildWelcome(GameObject* canvas, HandleAds& welcome) {
  GameObject* panel = UI::Overlay(canvas, "InstructionsPanel");
  GameObject* card = UI::Card(panel, "InstructionsCard", {110, 460, 860, 1000});
  UI::Picture(card, "InstructionsCar", {355, 50, 150, 260}, SpriteLibrary::PlayerCar(1, 1));
  // Starts empty and is kept in HandleAds, which has to supply the message. The box ends at 800,
  // so a longer message would run towards the button at 830.
  welcome.InstructionsDesText =
      UI::Label(card, "InstructionsDesText", {40, 330, 780, 470}, "", 56, UI::kWhite);
  UI::TextButton(card, menu::LetsGo, {230, 830, 400, 120}, "LET'S GO", UI::kAccent,
                 {&welcome, &HandleAds::LetsGo});
  UI::Focus(panel, menu::LetsGo, menu::LetsGo);
  welcome.InstructionsPanel = panel;
}

// The sibling game's poster, and the short wait while the menu looks for one to show.
void BuildPromotion(GameObject* canvas, HandleAds& ads) {
  GameObject* refresh = UI::Overlay(canvas, "RefreshPanel");
  // Below the welcome card that opens at the same time, not over its message.
  UI::Label(refresh, "RefreshText", {0, 1520, 1080, 120}, "Loading\xE2\x80\xA6", 64, UI::kMuted);
  ads.RefreshPanel = refresh;

  // Title, pitch and button text come from the configuration as it is now; a later change there
  // does not reach a poster already built.
  const engine::HouseAdService::Promo promo = GameConfig::Current().HouseAds().promo;
  GameObject* poster = UI::Overlay(canvas, "TamberlynAd");
  GameObject* card = UI::Card(poster, "TamberlynAdCard", {110, 420, 860, 1080});
  UI::Label(card, "TamberlynAdBadge", {0, 40, 860, 70}, "FROM THE MAKERS OF VARROWDECK", 40,
            UI::kMuted);
  UI::Picture(card, "TamberlynAdIcon", {250, 130, 360, 360}, engine::HouseAdArt::Icon());
  UI::Label(card, "TamberlynAdTitle", {0, 520, 860, 120}, promo.title, 80, UI::kAccent)
      ->outlineColor = Rgba::Hex(0x000000, 200);
  UI::Label(card, "TamberlynAdPitch", {60, 640, 740, 100}, promo.pitch, 42, UI::kWhite);
  UI::TextButton(card, menu::Tamberlyn, {180, 780, 500, 130}, promo.callToAction, UI::kAccent,
                 {&ads, &HandleAds::Tamberlyn}, 56);
  // CloseAd is given the name of the poster's store button, the same constant that button is made
  // with, so the two must stay equal.
  UI::TextButton(card, menu::CloseAd, {280, 940, 300, 90}, "NOT NOW", UI::kWhite,
                 {&ads, &HandleAds::CloseAd, std::string(menu::Tamberlyn)}, 40);
  // A key press to get past the poster never opens a store page.
  UI::Focus(poster, menu::CloseAd, menu::CloseAd);
  UI::PopOnShow(card, 0.85f);
  // Replaces the whole list, leaving this poster as its one entry.
  ads.AdsToShowList = {poster};
}

void BuildMenu(engine::World& world, DemoMode& demo) {
  world.CreateObject("Main Camera")->AddComponent<engine::Camera>()->backgroundColor = UI::kInk;
  world.CreateObject("EventSystem")->AddComponent<engine::EventSystem>();
  // Keys and the pad act on the topmost panel only, through its focus: every pop-up takes
  // them, so that Return never starts a run from under one.
  GameObject* canvas = UI::Canvas(world, "MainCanvas");
  // The builders below use the totals, settings, rewards and lucky draw objects of ui without
  // checking them, so AddTo has to leave them in place.
  auto* ui = MainUi::AddTo(*canvas);
  auto* welcome = world.CreateObject("HandleAds")->AddComponent<HandleAds>();
  ui->welcome = welcome;
  // The first picture on the canvas, so that everything else is drawn over it. Without keeping its
  // proportions it fills all of 1080 by 1920 and leaves no bars.
  UI::Picture(canvas, "Background", {0, 0, 1080, 1920}, SpriteLibrary::Title())->preserveAspect =
      false;
  // Comes before every builder that follows, as several of them read ui->MainPanel. The pop-ups
  // are made after it so that they are drawn on top.
  BuildMainPanel(canvas, *ui, demo);
  HighScoresScenery::Build(canvas, ui->MainPanel.get(), demo);
  MenuRewardsScenery::Build(canvas, *ui);
  // Made ahead of both builders: BuildSettings binds a button to it and BuildControls gives it its
  // panel. Building the controls second also puts them above the settings they are opened from.
  auto* controls = canvas->AddComponent<ControlsPanel>();
  BuildSettings(canvas, *ui, *controls);
  BuildControls(canvas, *controls);
  BuildUpgradePopUp(canvas, *ui);
  BuildNoKeys(canvas, *ui);
  BuildQuit(canvas, *ui);
  GarageScenery::Build(canvas, *ui);
  LuckyDrawScenery::Build(canvas, *ui);
  MenuStoreScenery::Build(canvas, *ui);
  BuildWelcome(canvas, *welcome);
  BuildPromotion(canvas, *welcome);
  // On an object of its own and not on MainCanvas, so it does not depend on the panels there.
  auto* sides = world.CreateObject("SidePanels")->AddComponent<BestRunsPanel>();
  sides->look = UI::SidePanelLook();
  sides->carNames = GarageScenery::CarNames();
}

// A demo's tag and messages, on a canvas of their own that outlasts scenes, over every scene's
// own canvases.
DemoMode::View MakeDemoView() {
  constexpr int kCanvasOrder = 900;
  // Takes the engine's current world because makeView is called without one.
  GameObject* canvas = UI::Canvas(engine::Engine::Get().world(), "DemoCanvas", kCanvasOrder);
  engine::DontDestroyOnLoad(canvas);
  // Top right, between the run's coins and its pause button: above every card and banner a run
  // shows, its results too. Clear of the coin count even while its panel swells for a coin.
  GameObject* tag =
      &UI::Panel(canvas, "DemoTag", {716, 60, 204, 80}, UI::kDanger, 40)->gameObject();
  UI::Label(tag, "DemoTagText", {0, 0, 204, 80}, "DEMO", 48, UI::kWhite);
  // Both the tag and the message start hidden. The returned view is what lets the demo show them,
  // so it must carry both.
  tag->SetActive(false);
  Text* message = UI::Label(canvas, "DemoMessage", {60, 1320, 960, 120}, "", 40, UI::kWhite);
  message->gameObject().SetActive(false);
  return {tag, message};
}

}  // namespace

void MainScene::Build(engine::World& world) {
  // Set before the demo is told of the menu or fetched, so that it is there whenever either of
  // them needs a view.
  DemoMode::makeView = MakeDemoView;
  DemoMode::MenuBuilding();
  BuildGameManager(world);
  // Ensure's result is dereferenced at once, so it must give a demo. The menu keeps its address in
  // the WATCH BEST button, so that demo has to live as long as the menu.
  BuildMenu(world, *DemoMode::Ensure(world));
  // Added last, so that the menu it is to work with is already complete.
  if (AutoPilot::enabled) world.CreateObject("AutoPilot")->AddComponent<AutoPilot>();
}

}  // namespace game
