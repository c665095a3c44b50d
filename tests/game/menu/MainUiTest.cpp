// The menu as a whole: the tutorial and welcome messages, the first frame's set-up, key icons, the
// music's road, and PLAY with and without keys and cars.

#include <gtest/gtest.h>

#include <climits>
#include <functional>

#include "engine/core/Time.h"
#include "engine/platform/FindObjectOfType.h"
#include "engine/platform/ObjectCalls.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "game/core/GameConfig.h"
#include "game/core/GameManager.h"
#include "game/core/Keys.h"
#include "game/core/Names.h"
#include "game/menu/Garage.h"
#include "game/menu/GarageCars.h"
#include "game/menu/GarageUpgrades.h"
#include "game/menu/HandleAds.h"
#include "game/menu/MainUi.h"
#include "game/menu/MenuSettings.h"
#include "game/menu/MenuTotals.h"
#include "support/GameFixture.h"

namespace {

using game::GameManager;
using game::GarageCars;
using game::MainUi;

// Loads the main menu scene and drives it as a player would, mostly through clicks, keys and
// slider values; what it did is then read back from the panels, the store, the session flags and
// the mixer.
class MainUiTest : public testing_support::GameFixture {
 protected:
  // The menu as a load from a run or the app's start leaves it, one frame in.
  MainUi& OpenMenu() {
    LoadScene(game::scene::Main);
    Step();
    return *engine::FindObjectOfType<MainUi>();
  }
  engine::EventSystem& Events() { return *engine::EventSystem::current(); }
  static bool Shown(const MainUi::ObjectRef& object) {
    return object && object->activeInHierarchy();
  }
  // Starts at 1 dB, a level no test here expects, so a parameter that cannot be read does not pass
  // for 0 dB.
  float MixerDb(const char* parameter) {
    float dB = 1.0f;
    EXPECT_TRUE(engine().audio().GetFloat(parameter, dB));
    return dB;
  }
};

// The message depends on the stored IsMainTutorial, which becomes "No" only with the click on
// LetsGo. Until then each load shows it again; afterwards the label stays empty.
TEST_F(MainUiTest, TutorialMessageAtEveryLoadUntilConfirmedThenNothingOnReturn) {
  MainUi& first = OpenMenu();
  EXPECT_TRUE(Shown(first.welcome->InstructionsPanel));
  EXPECT_EQ(first.welcome->InstructionsDesText->text(), game::HandleAds::kTutorialMessage);
  // Showing the tutorial also uses up the welcome for this launch; otherwise the load after LetsGo
  // would greet the player with it.
  EXPECT_FALSE(GameManager::session.WelcomeBack);

  MainUi& again = OpenMenu();
  EXPECT_TRUE(Shown(again.welcome->InstructionsPanel)) << "not confirmed yet";
  ASSERT_TRUE(Events().Click(game::menu::LetsGo));
  EXPECT_FALSE(Shown(again.welcome->InstructionsPanel));
  EXPECT_EQ(store().GetString(game::key::IsMainTutorial), "No");

  MainUi& back = OpenMenu();
  EXPECT_FALSE(Shown(back.welcome->InstructionsPanel));
  EXPECT_EQ(back.welcome->InstructionsDesText->text(), "");
}

// With the tutorial marked as done, the first load shows the welcome and clears the session flag,
// so the second load finds nothing to show.
TEST_F(MainUiTest, WelcomeBackOncePerLaunch) {
  store().SetString(game::key::IsMainTutorial, "No");
  MainUi& first = OpenMenu();
  EXPECT_TRUE(Shown(first.welcome->InstructionsPanel));
  EXPECT_EQ(first.welcome->InstructionsDesText->text(), game::HandleAds::kWelcomeBackMessage);
  EXPECT_FALSE(GameManager::session.WelcomeBack);
  EXPECT_FALSE(Shown(OpenMenu().welcome->InstructionsPanel));
}

TEST_F(MainUiTest, FirstFrameSetsUpAdsTimeTotalsAndTheBanner) {
  store().SetInt(game::key::TotalCoins, 1234);
  store().SetInt(game::key::TotalKeys, 3);
  store().SetInt(game::key::TotalDiamonds, 17);
  ads().SetReady("banner", false);
  engine::Time::timeScale = 0.0f;  // as a game over leaves it
  MainUi& menu = OpenMenu();
  EXPECT_EQ(engine::Time::timeScale, 1.0f);
  EXPECT_EQ(ads().initializeCalls, 1);
  EXPECT_EQ(ads().gameId, game::GameConfig::Current().adGameId);
  EXPECT_FALSE(ads().testMode);
  EXPECT_EQ(menu.totals->MainTotalCoins->text(), "1234");
  EXPECT_EQ(menu.totals->mainTotalKeys->text(), "3");
  EXPECT_EQ(menu.totals->diamondtext->text(), "17");

  // Two seconds without a banner show that the menu keeps waiting for it; once ready it must
  // appear within half a second, and the one-entry list shows it was put up once.
  StepSeconds(2.0);
  EXPECT_TRUE(ads().banners.empty()) << "the banner is not ready yet";
  ads().SetReady("banner", true);
  StepSeconds(0.5);
  EXPECT_EQ(ads().banners, std::vector<std::string>{"banner"});
}

TEST_F(MainUiTest, KeyIconsFollowTheKeys) {
  struct Case {
    int keys;
    int icons;
  };
  for (const Case& c : {Case{7, 5}, Case{5, 5}, Case{3, 3}, Case{1, 1}, Case{0, 0}}) {
    store().SetInt(game::key::TotalKeys, c.keys);
    MainUi& menu = OpenMenu();
    const auto& icons = menu.totals->KeyIcons;
    for (int i = 0; i < 5; ++i)
      EXPECT_EQ(Shown(icons[size_t(i)]), i < c.icons) << c.keys << " keys";
  }
  // The last case stored 0 keys, so this menu opens with no icon on. ShowKeyIcons(2) lights the
  // first two, and -1 must then change nothing.
  MainUi& menu = OpenMenu();
  menu.totals->ShowKeyIcons(2);
  menu.totals->ShowKeyIcons(-1);
  EXPECT_TRUE(Shown(menu.totals->KeyIcons[1]));
  EXPECT_FALSE(Shown(menu.totals->KeyIcons[2])) << "a negative count leaves the icons alone";
}

TEST_F(MainUiTest, MusicRoadFollowsTheLevel) {
  // The roads go 1, 3, 2 and begin again at level 4. INT_MIN is the farthest a stored level can
  // fall below 1, and it too gets road 1.
  struct Case {
    int level;
    int road;
  };
  // A stored level below 1 plays as level 1.
  for (const Case& c : {Case{1, 1}, Case{2, 3}, Case{3, 2}, Case{4, 1}, Case{0, 1}, Case{-1, 1},
                        Case{INT_MIN, 1}}) {
    store().SetInt(game::key::Level, c.level);
    OpenMenu();
    EXPECT_EQ(GameManager::session.CurrentRoad, c.road) << "level " << c.level;
  }
}

TEST_F(MainUiTest, PlayWithoutKeysOnlyShowsTheNoKeysPanel) {
  store().SetInt(game::key::TotalKeys, 0);
  MainUi& menu = OpenMenu();
  ASSERT_TRUE(Events().Click(game::menu::OnPlayPressed));
  EXPECT_TRUE(Shown(menu.keyBuysWhenPlayUnable));
  EXPECT_TRUE(GameManager::instance->musicPlayer()->isPlaying()) << "the music starts anyway";
  // A scene change asked for by a click takes effect on the next step, so the active scene is
  // checked only after one.
  Step();
  EXPECT_EQ(engine().scenes().activeScene(), game::scene::Main);
  EXPECT_EQ(store().GetInt(game::key::TotalKeys), 0);
  EXPECT_EQ(store().GetInt(game::key::CurrentCar), 0);
  EXPECT_TRUE(Events().Click(game::menu::CloseNoKeys));
  EXPECT_FALSE(Shown(menu.keyBuysWhenPlayUnable));
}

// Browsing the garage to a car and pressing play drives that car only if it is owned; car 1
// always is.
TEST_F(MainUiTest, PlayDrivesTheCarOnShowOnlyIfItIsOwned) {
  // Car 2 owned, browsed to 4: 4 is not owned, so 2 is driven. Nothing stored (0) and browsed to
  // 4: car 1. Car 3 owned and on show: 3 is driven in place of 1. Car 5 current, browsed back to
  // 1: car 1 is driven although its mark says No.
  struct Case {
    int current;   // stored before the menu opens
    int owned;     // a car bought besides car 1, or 0
    int browseTo;  // the car on show when play is pressed
    int driven;
  };
  for (const Case& c :
       {Case{2, 2, 4, 2}, Case{0, 0, 4, 1}, Case{1, 3, 3, 3}, Case{5, 5, 1, 1}, Case{5, 5, 5, 5}}) {
    store().SetInt(game::key::TotalKeys, 3);
    store().SetInt(game::key::TotalDiamonds, 1000);
    store().SetInt(game::key::CurrentCar, c.current);
    for (int car = 2; car <= GarageCars::kCarCount; ++car) {
      store().SetString("CarNumber" + std::to_string(car) + "Selected",
                        car == c.owned ? "Yes" : "No");
    }
    store().SetString("CarNumber1Selected", "No");  // the free car needs no mark
    OpenMenu();
    ASSERT_TRUE(Events().Click(game::menu::OnUpgradeCarPressed));
    // The garage opens on the current car, and 0 counts as car 1. Going from 2 to 4 then takes two
    // clicks on DownCarButton, which moves to the higher number; UpCarButton goes back.
    const int from = c.current == 0 ? 1 : c.current;
    for (int car = from; car != c.browseTo; car += c.browseTo > car ? 1 : -1) {
      ASSERT_TRUE(Events().Click(c.browseTo > car ? "DownCarButton" : "UpCarButton"));
    }
    ASSERT_TRUE(Events().Click(game::menu::DoneUpgrade));
    ASSERT_TRUE(Events().Click(game::menu::OnPlayPressed));
    Step();
    const std::string shown = "car " + std::to_string(c.browseTo) + " on show";
    EXPECT_EQ(engine().scenes().activeScene(), game::scene::Play) << shown;
    EXPECT_EQ(store().GetInt(game::key::CurrentCar), c.driven) << shown;
    // Driving a car writes its mark, so even car 1, stored as No above, ends up as Yes.
    EXPECT_EQ(store().GetString("CarNumber" + std::to_string(c.driven) + "Selected"), "Yes")
        << shown;
    if (c.browseTo != c.driven) {
      EXPECT_EQ(store().GetString("CarNumber" + std::to_string(c.browseTo) + "Selected"), "No")
          << shown << " is not given away";
    }
    EXPECT_EQ(store().GetInt(game::key::TotalDiamonds), 1000) << shown;
    EXPECT_EQ(store().GetInt(game::key::TotalKeys), 2) << shown;
  }
}

// Return and a click on play in the same frame start one run for one key.
TEST_F(MainUiTest, TwoPressesInOneFrameSpendOneKey) {
  store().SetInt(game::key::TotalKeys, 3);
  store().SetString(game::key::IsMainTutorial, "No");
  GameManager::session.WelcomeBack = false;  // nothing over the main panel to take the key
  MainUi& menu = OpenMenu();
  // Return already presses play here, so the click is the second press before the frame ends. The
  // label shows 2 at once, before the step that changes the scene.
  Events().KeyDown("Return");
  ASSERT_TRUE(Events().Click(game::menu::OnPlayPressed));
  EXPECT_EQ(menu.totals->mainTotalKeys->text(), "2");
  Step();
  EXPECT_EQ(engine().scenes().activeScene(), game::scene::Play);
  EXPECT_EQ(store().GetInt(game::key::TotalKeys), 2);
}

TEST_F(MainUiTest, EachRunSpendsOneKeyUntilNoneAreLeft) {
  store().SetInt(game::key::TotalKeys, 2);
  // The store is not refilled between the passes: 2 keys become 1, then 0, and the third press,
  // with none left, opens the no-keys panel.
  for (int left : {1, 0}) {
    OpenMenu();
    ASSERT_TRUE(Events().Click(game::menu::OnPlayPressed));
    Step();
    EXPECT_EQ(engine().scenes().activeScene(), game::scene::Play);
    EXPECT_EQ(store().GetInt(game::key::TotalKeys), left);
  }
  MainUi& menu = OpenMenu();
  EXPECT_EQ(menu.totals->mainTotalKeys->text(), "0");
  Events().Click(game::menu::OnPlayPressed);
  EXPECT_TRUE(Shown(menu.keyBuysWhenPlayUnable));
}

// Without a saved volume the menu falls back to full effects and quieter music, and keeps it.
TEST_F(MainUiTest, MissingVolumesAreWrittenWithTheirFallbacks) {
  // Built on a bare object instead of by loading the scene, with no Music value in the store, as
  // the ASSERT confirms; a saved volume would hide the fallbacks.
  MainUi::AddTo(*engine::CreateObject("Menu"));
  ASSERT_FALSE(store().HasKey("Music"));
  Step();
  EXPECT_EQ(store().GetFloat("Sfx"), 0.0f);
  EXPECT_EQ(store().GetFloat("Music"), -25.0f);
  EXPECT_EQ(MixerDb(game::mixer::Sfx), 0.0f);
  EXPECT_EQ(MixerDb(game::mixer::Music), -25.0f);
}

TEST_F(MainUiTest, SettingsPanelShowsAndStoresTheSettings) {
  store().SetFloat("Sfx", -12.0f);
  store().SetFloat("Music", -40.0f);
  store().SetFloat(game::key::Sensitivity, 3.5f);
  MainUi& menu = OpenMenu();
  EXPECT_EQ(MixerDb(game::mixer::Sfx), -12.0f);
  EXPECT_EQ(MixerDb(game::mixer::Music), -40.0f);
  // Both volume sliders fit a straight line from -50 dB at 0 to 0 dB at 1: -12 gives (50 - 12) /
  // 50 = 0.76 and -40 gives 10 / 50 = 0.2. The sensitivity slider takes the stored number as it
  // is.
  EXPECT_FLOAT_EQ(menu.settings->SFXSlider->normalizedValue(), 0.76f);
  EXPECT_FLOAT_EQ(menu.settings->MusicSlider->normalizedValue(), 0.2f);
  EXPECT_EQ(menu.settings->PlayerControlSensitivitySlider->value(), 3.5f);

  ASSERT_TRUE(Events().Click(game::menu::OnSettingsPressed));
  EXPECT_TRUE(Shown(menu.settings->SettingsPanel));
  EXPECT_FALSE(Shown(menu.MainPanel));
  // Here one unit of a volume slider is worth 2.5 dB above -50: 8 * 2.5 - 50 = -30 and 18 * 2.5 -
  // 50 = -5. The new values are stored, and the volumes sent to the mixer, as the slider moves,
  // before DoneSettings is clicked.
  ASSERT_TRUE(Events().SetValue("MusicSlider", 8.0f));
  ASSERT_TRUE(Events().SetValue("SFXSlider", 18.0f));
  ASSERT_TRUE(Events().SetValue("PlayerControlSensitivitySlider", 7.0f));
  EXPECT_EQ(store().GetFloat("Music"), -30.0f);
  EXPECT_EQ(MixerDb(game::mixer::Music), -30.0f);
  EXPECT_EQ(store().GetFloat("Sfx"), -5.0f);
  EXPECT_EQ(MixerDb(game::mixer::Sfx), -5.0f);
  EXPECT_EQ(store().GetFloat(game::key::Sensitivity), 7.0f);
  ASSERT_TRUE(Events().Click(game::menu::DoneSettings));
  EXPECT_TRUE(Shown(menu.MainPanel));
  EXPECT_FALSE(Shown(menu.settings->SettingsPanel));
}

TEST_F(MainUiTest, UpgradePopUpOnceAfterALevelIsCompleted) {
  // Set by hand to ask for the pop-up. The menu clears it when it shows the panel, so the next
  // load does not show it again.
  GameManager::session.ShowUpgradePanel = true;
  MainUi& menu = OpenMenu();
  EXPECT_TRUE(Shown(menu.UpgradePopUpPanel));
  EXPECT_FALSE(GameManager::session.ShowUpgradePanel);
  ASSERT_TRUE(Events().Click(game::menu::DoneUpgradePopUpPanel));
  EXPECT_FALSE(Shown(menu.UpgradePopUpPanel));
  EXPECT_FALSE(Shown(OpenMenu().UpgradePopUpPanel));
}

TEST_F(MainUiTest, BackFromSubMenuHidesOnlyTheNamedSubMenuAndShowsTheUpgrades) {
  MainUi& menu = OpenMenu();
  // The garage parts are made here and put into the menu's fields, so the test holds each object
  // that BackFromSubMenu is expected to switch.
  auto part = [](const char* name) { return MainUi::ObjectRef(engine::CreateObject(name)); };
  menu.garage->Upgrades = part("Upgrades");
  menu.upgrades->SubMenuMainWeaponUpgrade = part("SubMenuMainWeaponUpgrade");
  menu.cars->SubMenuPaint = part("SubMenuPaint");
  menu.upgrades->SubMenuArmorUpgrade = part("SubMenuArmorUpgrade");
  menu.upgrades->SubSideWeaponUpgrade = part("SubSideWeaponUpgrade");
  menu.upgrades->SubTopGunUpgrade = part("SubTopGunUpgrade");
  const MainUi::ObjectRef subMenus[] = {menu.upgrades->SubMenuMainWeaponUpgrade,
                                        menu.cars->SubMenuPaint, menu.upgrades->SubMenuArmorUpgrade,
                                        menu.upgrades->SubSideWeaponUpgrade,
                                        menu.upgrades->SubTopGunUpgrade};
  // The first five names match subMenus by index; note that SubMenuArmor, not the field's name,
  // hides the armor menu. The sixth matches none, so at hidden = 5 all five must stay on.
  const char* names[] = {"SubMenuMainWeapon", "SubMenuPaint",  "SubMenuArmor",
                         "SubMenuSideWeapon", "SubMenuTopGun", "SubMenuArmorUpgrade"};
  for (int hidden = 0; hidden < 6; ++hidden) {
    menu.garage->Upgrades->SetActive(false);
    for (const auto& subMenu : subMenus) subMenu->SetActive(true);
    menu.garage->BackFromSubMenu(names[hidden]);
    EXPECT_TRUE(Shown(menu.garage->Upgrades)) << names[hidden];
    for (int i = 0; i < 5; ++i) EXPECT_EQ(Shown(subMenus[i]), i != hidden) << names[hidden];
  }
}

}  // namespace

namespace {

TEST_F(MainUiTest, ReturnAndEscapeActOnTheTopmostPanelOnly) {
  for (const char* open : {game::menu::OnDailyCoinsReward, game::menu::LuckyDrawDiceClick,
                           game::menu::openBuyKeysPanel}) {
    store().SetString(game::key::IsMainTutorial, "No");
    store().SetString("Ad1Shown", "Yes");
    MainUi& ui = OpenMenu();
    // The welcome would lie over the pop-up and take the Return meant for it.
    ui.welcome->InstructionsPanel->SetActive(false);
    ASSERT_TRUE(Events().Click(open)) << open;
    Events().KeyDown("Return");
    Events().KeyUp("Return");
    Step();
    EXPECT_EQ(engine().scenes().activeScene(), game::scene::Main) << "Return under " << open;
    // It pressed what the pop-up has in focus (a bundle, say), never play under it.
    EXPECT_GE(store().GetInt(game::key::TotalKeys), 5);
  }
  MainUi& ui = OpenMenu();
  ui.settings->OnSettingsPressed();
  // With the settings open, Escape goes back to the main panel instead of asking to quit.
  Events().KeyDown("Escape");
  EXPECT_TRUE(Shown(ui.MainPanel));
  EXPECT_FALSE(Shown(ui.settings->SettingsPanel));
}

}  // namespace

namespace {

// Escape asks, Escape again stays; the question opens on staying, so Return stays too and only
// a move to QUIT quits; what was stored before stays as it was.
TEST_F(MainUiTest, EscapeOnTheMenuAsksToQuitAndQuittingLosesNothing) {
  store().SetString(game::key::IsMainTutorial, "No");
  store().SetString("Ad1Shown", "Yes");
  MainUi& ui = OpenMenu();
  StepSeconds(2.2);  // the first load's short wait; keys reach nothing under it
  ui.welcome->InstructionsPanel->SetActive(false);
  // Stored after the menu has loaded, so quitting must not write back the older total it opened
  // with.
  store().SetInt(game::key::TotalCoins, 4321);
  // The key is released and a frame stepped after each press, so two taps of the same key count as
  // two presses and the effect is in place for the next check.
  auto tap = [&](const char* key) {
    Events().KeyDown(key);
    Events().KeyUp(key);
    Step();
  };
  tap("Escape");
  ASSERT_TRUE(Shown(ui.QuitPanel));
  tap("Escape");
  EXPECT_FALSE(Shown(ui.QuitPanel)) << "Escape stays";
  EXPECT_FALSE(engine().quitRequested());
  tap("PadB");
  ASSERT_TRUE(Shown(ui.QuitPanel)) << "pad B asks as Escape does";
  EXPECT_EQ(Events().VisibleFocus(),
            engine::Find(game::menu::StayInGame)->GetComponent<engine::Selectable>());
  tap("Return");
  EXPECT_FALSE(Shown(ui.QuitPanel)) << "Return on the opened question stays";
  EXPECT_FALSE(engine().quitRequested());
  tap("Escape");
  tap("Left");
  tap("Return");
  EXPECT_TRUE(engine().quitRequested());
  EXPECT_EQ(store().GetInt(game::key::TotalCoins), 4321);
  EXPECT_EQ(store().GetInt(game::key::TotalKeys), 5) << "no run was started on the way out";
}

}  // namespace

namespace {

TEST_F(MainUiTest, TheHintNamesTheControlsOfTheDeviceLastUsed) {
  OpenMenu();
  auto* hint = engine::Find("Hint")->GetComponent<engine::Text>();
  struct Case {
    const char* device;
    std::function<void()> use;
    const char* says;
  };
  // The cases build on each other on one menu: the hint starts with the mouse text, changes for
  // key and pad, and a mere pointer move, without a click, brings the first text back.
  const Case cases[] = {
      {"at first", [] {}, "Hold to fire"},
      {"a key", [&] { Events().KeyDown("Tab"); }, "Return choose"},
      {"the pad", [&] { Events().KeyDown("PadDown"); }, "A choose"},
      {"the mouse",
       [&] {
         Events().PointerMove({10, 10});
       },
       "Hold to fire"},
  };
  for (const Case& c : cases) {
    c.use();
    Step();
    EXPECT_NE(hint->text().find(c.says), std::string::npos) << c.device << ": " << hint->text();
  }
}

}  // namespace
