// Stored numbers outside their range, as a damaged or edited save may hold them: the menu and the
// run use the nearest value within it, for every stored key that has one.

#include <gtest/gtest.h>

#include <climits>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "engine/physics/BoxCollider2D.h"
#include "engine/platform/FindObjectOfType.h"
#include "engine/platform/ObjectCalls.h"
#include "engine/ui/EventSystem.h"
#include "game/core/Keys.h"
#include "game/core/Names.h"
#include "game/core/SavedStateDefaults.h"
#include "game/enemies/BossEnemy.h"
#include "game/enemies/EnemyVehiclePooling.h"
#include "game/hud/PlayUi.h"
#include "game/hud/RunHud.h"
#include "game/menu/DiamondStore.h"
#include "game/menu/GarageCars.h"
#include "game/menu/GarageDrones.h"
#include "game/menu/MainUi.h"
#include "game/player/PlayerManager.h"
#include "game/scenes/EffectTemplates.h"
#include "support/GameFixture.h"

namespace {

using namespace game;

struct Limit {
  std::string key;
  int value;
};

// The test library finds this by the type's namespace and uses it to show the key and value in a
// failure.
void PrintTo(const Limit& limit, std::ostream* out) { *out << limit.key << " = " << limit.value; }

// Every int key the game reads, each at the edges of an int and around zero.
std::vector<Limit> Limits() {
  std::vector<std::string> keys = {"Day", "ImageName"};  // created by their owners
  for (const auto& [key, value] : SavedStateDefaults::Ordered()) {
    // Defaults also hold floats and strings, which are left out here.
    if (std::holds_alternative<int>(value)) keys.push_back(key);
  }
  std::vector<Limit> limits;
  for (const std::string& key : keys) {
    // Each key yields four cases, so a new int default adds four full playthroughs without a
    // change here.
    for (int value : {INT_MIN, -1, 0, INT_MAX}) limits.push_back({key, value});
  }
  return limits;
}

// Test names may hold letters, digits and underscores, so the minus sign must be spelled out: -1
// for Day becomes Day_Minus1. INT_MIN is tested before the general negative case, which would
// otherwise claim it and produce a duplicate name.
std::string CaseName(const testing::TestParamInfo<Limit>& info) {
  const int v = info.param.value;
  const std::string value = v == INT_MIN   ? "IntMin"
                            : v == INT_MAX ? "IntMax"
                            : v < 0        ? "Minus1"
                                           : "0";
  return info.param.key + "_" + value;
}

class StoredIntLimits : public testing_support::GameFixture,
                        public testing::WithParamInterface<Limit> {
 protected:
  StoredIntLimits() {
    if (!engine().templates().Has(EffectTemplates::kCountdownSfx)) {
      EffectTemplates::Register(engine().templates());
    }
  }
  bool Shown(const char* name) { return engine::Find(name) != nullptr; }
  // Presses every button of the menu that buys, selects or collects something, when shown.
  void Shop() {
    engine::EventSystem* events = engine::EventSystem::current();
    ASSERT_NE(events, nullptr);
    auto press = [&](const std::string& button) {
      events->Click(button);
      Step();
    };
    for (const char* button : {menu::CloseAd, menu::LetsGo, menu::OnUpgradeCarPressed}) {
      press(button);
    }
    for (auto [open, buy] : {std::pair{menu::OnWeaponClick, menu::UpgradeMainWeapon},
                             {menu::OnArmorClick, menu::UpgradeArmor},
                             {menu::OnSideWeaponClick, menu::UpgradeSideWeapon},
                             {menu::OnTopGunClick, menu::UpgradeTopGun}}) {
      for (const char* button : {open, buy, menu::BackFromSubMenu}) press(button);
    }
    press(menu::OnUpgradeCarClick);
    for (const char* arrow : {"UpCarButton", "DownCarButton"}) {
      for (int car = 0; car < GarageCars::kCarCount; ++car) {
        for (const char* button : {menu::PurchaseOrSelectCar, arrow}) press(button);
      }
    }
    press(menu::OnUpgradeCodexClick);
    for (const char* arrow : {"UpDroneBtn", "DownDroneBtn"}) {
      for (int drone = 0; drone < GarageDrones::kDroneCount; ++drone) {
        for (const char* button : {menu::PurchaseOrSelectDrone, arrow}) press(button);
      }
    }
    for (const char* button :
         {menu::OnPaintClick, "Paint2", "Paint3", "Paint4", "Paint1", menu::BackFromSubMenu,
          menu::OnUpgradePickupClick, "BoostPickupUpgradeBtn", "MagnetPickupUpgradeBtn",
          "DoubleBulletsPickupUpgradeBtn", "TwoXPickupUpgradeBtn", "DoubleCoinsPickupUpgradeBtn",
          menu::DoneUpgrade}) {
      press(button);
    }
    press(menu::openBuyKeysPanel);
    for (const DiamondStore::Bundle& bundle : DiamondStore::kKeyBundles) press(bundle.button);
    press(menu::closeBuyKeyPanel);
    press(menu::openBuyCoinsPanel);
    for (const DiamondStore::Bundle& bundle : DiamondStore::kCoinBundles) press(bundle.button);
    press(menu::closeBuycoinsPanel);
    press(menu::CloseNotEnoughCoinsPanel);
    press(menu::LuckyDrawDiceClick);
    press(menu::LuckyDrawByCoins);
    StepSeconds(8.0);
    for (const char* button :
         {menu::LuckyDrawTapToContinue, menu::LuckyDrawClose, menu::CloseNotEnoughCoinsPanel,
          menu::OnDailyCoinsReward, menu::CollectDailyReward, menu::BackToMain}) {
      press(button);
    }
  }
  // Steps until the named object shows; false when it never does.
  bool StepUntilShown(const char* name, int frames) {
    for (int i = 0; i < frames && !Shown(name); ++i) Step();
    return Shown(name);
  }
};

// The menu opens and everything in it is bought once, a run is played with every pickup taken
// and every boss shown, its results are counted and stored, and the menu opens again; the
// sanitizers stop the test at any overflow on the way.
TEST_P(StoredIntLimits, MenuAndRunUseTheValueWithinItsRange) {
  const Limit& limit = GetParam();
  store().SetString(key::IsPlayTutorial, "No");
  store().SetInt(key::CurrentCar, 1);
  store().SetString(key::PlayDate, "2026/12/20 12:00:00");  // a daily reward is due
  store().SetInt(limit.key, limit.value);

  LoadScene(scene::Main);
  StepSeconds(2.0);
  EXPECT_EQ(store().GetInt(limit.key), limit.value) << "the menu keeps what is stored";
  Shop();

  LoadScene(scene::Play);
  Step();
  engine::EventSystem* events = engine::EventSystem::current();
  ASSERT_NE(events, nullptr);
  events->Press("PlayerMovementSliderObj");
  auto* car = engine::FindObjectOfType<PlayerManager>();
  for (const char* pickup :
       {tag::CoinsP, tag::DoubleBulletP, tag::TwoX, tag::MagnetP, tag::BoostP, tag::HealthP}) {
    if (car) car->OnTriggerEnter2D(*Tagged(pickup)->GetComponent<engine::BoxCollider2D>());
    StepSeconds(0.5);
  }
  events->Release("PlayerMovementSliderObj");
  // Each boss as the spawner shows it, hit once by every kind of bullet.
  if (EnemyVehiclePooling* traffic = EnemyVehiclePooling::instance.get()) {
    for (engine::GameObject* boss : {traffic->BigEnemyTank1.get(), traffic->BigEnemyTank2.get(),
                                     traffic->BigEnemyVan.get(), traffic->BigEnemyHeli.get()}) {
      if (!boss) continue;
      boss->SetActive(true);
      Step();
      for (const char* bullet : {tag::RBullet, tag::MBullet, tag::DBullet}) {
        boss->GetComponent<BossEnemy>()->TakeBullet(*Tagged(bullet));
      }
      boss->SetActive(false);
    }
  }

  auto* ui = engine::FindObjectOfType<PlayUi>();
  ASSERT_NE(ui, nullptr);
  if (ui->hud->HealthSlider) ui->state->UpdateHealth(INT_MAX);
  EXPECT_TRUE(StepUntilShown("Home", 3000)) << "the results are counted";
  events->Click("Home");
  Step();
  StepSeconds(1.0);

  LoadScene(scene::Effects);
  Step();
  events = engine::EventSystem::current();
  ASSERT_NE(events, nullptr);
  events->KeyDown("F");
  Step();
}

INSTANTIATE_TEST_SUITE_P(EveryIntKey, StoredIntLimits, testing::ValuesIn(Limits()), CaseName);

}  // namespace
