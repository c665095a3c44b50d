// The player's car: steering by the slider, the road's edges, the time scale and firing look, the
// bullet pattern and colour by weapon level, and the bullet pools.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/core/Time.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/platform/FindObjectOfType.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "game/core/GameManager.h"
#include "game/core/Keys.h"
#include "game/core/Names.h"
#include "game/core/PickupTable.h"
#include "game/hud/PlayUi.h"
#include "game/hud/RunHud.h"
#include "game/player/BulletPooling.h"
#include "game/player/Drone.h"
#include "game/player/PlayerManager.h"
#include "game/player/PlayerSliderMovement.h"
#include "support/GameFixture.h"

namespace {

using engine::GameObject;
using engine::Time;
using namespace game;

// The name by which the event system finds the steering slider; presses, value changes and
// releases in these tests all go through it.
constexpr const char* kSteer = "PlayerMovementSliderObj";

class PlayerTest : public testing_support::GameFixture {
 protected:
  // A run past its tutorial with car 1 and whatever else the test sets up.
  void StartRun(std::function<void(engine::SettingsStore&)> setUp = {}) {
    StartRunPastTutorial(setUp);
    // The objects belong to the run just started, so they are looked up after it. Tests that start
    // several runs get new pointers each time and must not keep the old ones.
    ui = engine::FindObjectOfType<PlayUi>();
    car = engine::FindObjectOfType<PlayerManager>();
    steering = engine::FindObjectOfType<PlayerSliderMovement>();
    pools = BulletPooling::instance.get();
    events = engine::EventSystem::current();
  }
  // Read from the physics body and not from the transform, which follows the body only at the next
  // step; tests can therefore check a move at once.
  float CarX() { return car->rb2d->position().x; }
  // Sets the body directly, past the road's limits, so that a test can start the car outside them.
  void PutCarAt(float x) { car->rb2d->SetPosition({x, car->rb2d->position().y}); }

  std::vector<GameObject*> Flying(const BulletPooling::List& list) {
    std::vector<GameObject*> out;
    for (auto& b : list) {
      // An active bullet counts as in flight, and an empty slot is passed over.
      if (b && b->activeSelf()) out.push_back(b.get());
    }
    return out;
  }
  // Bullets in flight as (dx, dy, angle) from the car, right after they were fired.
  std::vector<glm::vec3> Shots() {
    std::vector<glm::vec3> shots;
    glm::vec2 at = car->rb2d->position();
    for (GameObject* b : Flying(pools->RegularBullets)) {
      glm::vec3 p = b->transform().position();
      // Offsets are rounded to hundredths and angles to whole degrees, so that small float errors
      // do not break the exact comparison with the expected volley.
      shots.push_back({std::round((p.x - at.x) * 100) / 100, std::round((p.y - at.y) * 100) / 100,
                       std::round(b->transform().angleZ())});
    }
    // Which pool slot fires which muzzle does not matter to the tests, so the shots are put in a
    // fixed order: by x, then y, then angle.
    std::sort(shots.begin(), shots.end(),
              [](auto a, auto b) { return std::tie(a.x, a.y, a.z) < std::tie(b.x, b.y, b.z); });
    return shots;
  }
  // Presses the steering slider and lets exactly one volley go.
  std::vector<glm::vec3> FirstVolley() {
    events->Press(kSteer);
    // The first call comes 0.1 s after the press; the bullets then wait for the next step to move.
    for (int i = 0; i < 12 && Flying(pools->RegularBullets).empty(); ++i) Step();
    // The wait is capped at 12 frames. If no bullet has appeared by then, the list is empty and
    // the comparison fails instead of looping on.
    return Shots();
  }

  // None of these are owned here, and they are null until StartRun has run.
  PlayUi* ui = nullptr;
  PlayerManager* car = nullptr;
  PlayerSliderMovement* steering = nullptr;
  BulletPooling* pools = nullptr;
  engine::EventSystem* events = nullptr;
};

TEST_F(PlayerTest, CarFollowsTheDragRelativelyAndOnlyWhileHeld) {
  StartRun();
  EXPECT_FLOAT_EQ(steering->PlayerMovementSlider->minValue(), -5.2f);
  EXPECT_FLOAT_EQ(steering->PlayerMovementSlider->value(), 0.0f);
  events->SetValue(kSteer, 2.0f);  // released: ignored
  EXPECT_FLOAT_EQ(CarX(), 0.0f);
  events->Press(kSteer);
  EXPECT_FLOAT_EQ(CarX(), 0.0f) << "the value at the press is no jump";
  // The press took hold at 2, so 3 moves the car by +1 and 2.5 by -0.5, which leaves it at 0.5. A
  // car that followed the slider's absolute value would stand at 2.5.
  events->SetValue(kSteer, 3.0f);
  events->SetValue(kSteer, 2.5f);
  EXPECT_FLOAT_EQ(CarX(), 0.5f);
  events->Release(kSteer);
}

// Through the live pointer path: a press at the strip's far end is no jump into traffic.
TEST_F(PlayerTest, APressAwayFromTheKnobLeavesTheCarAndTheDragMovesItByItsTravel) {
  StartRun();
  SDL_FRect strip = steering->gameObject().GetComponent<engine::RectTransform>()->Rect();
  const float y = strip.y + strip.h / 2;
  // Mapped straight onto the slider's range, this point would be -5.2 + 0.95 × 10.4 = 4.68; the
  // press must leave both the slider and the car at 0.
  events->PointerDown({strip.x + strip.w * 0.95f, y});
  EXPECT_FLOAT_EQ(CarX(), 0.0f);
  EXPECT_FLOAT_EQ(steering->PlayerMovementSlider->value(), 0.0f);
  events->PointerMove({strip.x + strip.w * 0.85f, y});  // a tenth of the length back
  EXPECT_NEAR(CarX(), -1.04f, 1e-4);                    // a tenth of 2 × 5.2
  events->PointerUp({strip.x + strip.w * 0.85f, y});
}

// The body's x before the call, the change asked for, and the x expected after it.
struct ClampCase {
  float from, change, to;
};

class PlayerPositionClamp : public PlayerTest, public testing::WithParamInterface<ClampCase> {};

TEST_P(PlayerPositionClamp, StaysWithinTheRoad) {
  StartRun();
  PutCarAt(GetParam().from);
  car->PlayerPosition(GetParam().change);
  EXPECT_FLOAT_EQ(CarX(), GetParam().to);
}

// The road ends at 4.2 on both sides. From 4.0, a change of 0.5 would give 4.5 and is cut to 4.2.
// A car already outside loses the change altogether: from -6 a change of 3 would give -3, which is
// on the road, yet the car is put at -4.2.
INSTANTIATE_TEST_SUITE_P(Cases, PlayerPositionClamp,
                         testing::Values(ClampCase{4.0f, 0.5f, 4.2f}, ClampCase{4.2f, 1.0f, 4.2f},
                                         ClampCase{4.2f, -1.0f, 3.2f},
                                         ClampCase{-4.2f, -0.3f, -4.2f},
                                         ClampCase{5.0f, -0.5f, 4.2f},  // outside: only put back
                                         ClampCase{-6.0f, 3.0f, -4.2f}));

TEST_F(PlayerTest, PressAndReleaseSetTheTimeScaleAndTheTappedLook) {
  StartRun();
  engine::Animator* look = steering->ChildCarAnimator.get();
  ASSERT_NE(look, nullptr);
  std::vector<std::pair<float, bool>> seen;
  // The second press shows that pressing undoes what the release did: the time scale returns from
  // 0.4 to 1 and the tapped look comes back.
  for (bool press : {true, false, true}) {
    press ? events->Press(kSteer) : events->Release(kSteer);
    seen.push_back({Time::timeScale, look->GetBool(anim::IsTapped)});
  }
  EXPECT_EQ(seen, (std::vector<std::pair<float, bool>>{{1.0f, true}, {0.4f, false}, {1.0f, true}}));
}

TEST_F(PlayerTest, ReleaseBeyondTheRoadClampsTheSliderNotTheCar) {
  StartRun();
  events->Press(kSteer);
  events->SetValue(kSteer, 5.0f);
  // Taken just before the release, so the check isolates what the release does: the slider and its
  // remembered value go from 5 to 4.2, and the car does not move.
  float x = CarX();
  events->Release(kSteer);
  EXPECT_FLOAT_EQ(steering->PlayerMovementSlider->value(), 4.2f);
  EXPECT_FLOAT_EQ(steering->old, 4.2f);
  EXPECT_FLOAT_EQ(CarX(), x);
}

// The stored main weapon level, whether side weapons are owned, whether double bullets are on, and
// the expected shots as offset x, offset y and angle, in any order.
struct VolleyCase {
  int upgrade;
  bool side;
  bool doubled;
  std::vector<glm::vec3> shots;
};

class Volleys : public PlayerTest, public testing::WithParamInterface<VolleyCase> {};

TEST_P(Volleys, PatternFollowsTheWeaponLevel) {
  const VolleyCase& c = GetParam();
  StartRun([&](engine::SettingsStore& s) {
    s.SetInt(key::CurrentMainWeaponUpgrade, c.upgrade);
    s.SetString(key::IsSideWeaponUpgraded, c.side ? "Yes" : "No");
  });
  // Started before the press, so that the very first volley is already doubled.
  if (c.doubled) steering->StartCoroutine(method::BulletShootsCo);
  std::vector<glm::vec3> expected = c.shots;
  // Must be the same order as in Shots, because the two lists are compared element by element.
  std::sort(expected.begin(), expected.end(),
            [](auto a, auto b) { return std::tie(a.x, a.y, a.z) < std::tie(b.x, b.y, b.z); });
  EXPECT_EQ(FirstVolley(), expected);
}

// Side weapons add the pair at 0.75 to either side, turned 4 degrees: level 9 gives three front
// shots plus two. Doubling also changes the layout, as level 2 goes from one shot in the middle to
// a pair at 0.35 on either side.
INSTANTIATE_TEST_SUITE_P(
    Levels, Volleys,
    testing::Values(VolleyCase{2, false, false, {{0, 2.1f, 0}}},
                    VolleyCase{2, false, true, {{0.35f, 2.1f, 0}, {-0.35f, 2.1f, 0}}},
                    VolleyCase{6, false, false, {{0.35f, 2.2f, 0}, {-0.35f, 2.1f, 0}}},
                    VolleyCase{9,
                               true,
                               false,
                               {{0, 2.3f, 0},
                                {-0.4f, 1.8f, 0},
                                {0.4f, 1.8f, 0},
                                {0.75f, 1.5f, -4},
                                {-0.75f, 1.5f, 4}}},
                    VolleyCase{11,
                               true,
                               true,
                               {{0.45f, 1.8f, 0},
                                {-0.45f, 1.8f, 0},
                                {-0.2f, 2.2f, 0},
                                {0.2f, 2.2f, 0},
                                {0.75f, 1.5f, -4},
                                {-0.75f, 1.5f, 4}}}));

// The hue of what a bullet's pixels add up to, in degrees (0 red, 60 yellow, 120 green, 240
// blue): its white core adds no hue of its own.
double Hue(const engine::Bitmap& image) {
  double r = 0, g = 0, b = 0;
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      const engine::Rgba c = image.At(x, y);
      // Weighted by alpha, so fully transparent pixels add nothing whatever colour they store.
      r += c.r * c.a;
      g += c.g * c.a;
      b += c.b * c.a;
    }
  }
  // Equal parts of red, green and blue cancel out in both arguments. Pure green gives atan2(√3,
  // -1), which is 120 degrees; pure blue gives -120, which the next line turns into 240. An image
  // without any hue comes out as 0, the same as red.
  const double hue = std::atan2(std::sqrt(3.0) * (g - b), 2 * r - g - b) * 180 / std::numbers::pi;
  return hue < 0 ? hue + 360 : hue;
}

// The shorter way round the colour circle: 350 and 0 differ by 350, so the gap is 10. Without
// this, a red slightly below 360 would seem far from 0.
double HueGap(double a, double b) {
  const double gap = std::fmod(std::abs(a - b), 360.0);
  return std::min(gap, 360 - gap);
}

TEST_F(PlayerTest, BulletColourShowsTheWeaponLevel) {
  // These values index the hues, the names and the list of sprites below, so all of them must keep
  // this order.
  enum Colour { kYellow, kBlue, kGreen, kRed };
  const double hues[] = {55, 230, 125, 0};
  const char* names[] = {"yellow", "blue", "green", "red"};
  for (auto [upgrade, colour] : {std::pair{2, kYellow},
                                 {3, kBlue},
                                 {4, kGreen},
                                 {5, kRed},
                                 {6, kBlue},
                                 {10, kGreen},
                                 {11, kRed}}) {
    SCOPED_TRACE(upgrade);
    StartRun([&](engine::SettingsStore& s) {
      s.SetInt(key::CurrentMainWeaponUpgrade, upgrade);
      // Without a drone its bullet pool stays empty, and the look at its first bullet below needs
      // one.
      s.SetInt(key::CurrentDrone, 1);
    });
    // The stored level counts from 1 and the pool's from 0, so upgrade 2 is bullet level 1.
    EXPECT_EQ(pools->CurrentBullet, upgrade - 1);
    auto* look = pools->RegularBullets.front()->GetComponent<engine::SpriteRenderer>();
    EXPECT_EQ(look->sprite, pools->SpriteForLevel(upgrade - 1));
    EXPECT_EQ(pools->SpriteForLevel(upgrade - 1),
              std::vector<std::shared_ptr<engine::Sprite>>(
                  {pools->YellowBulletSprite, pools->BlueBulletSprite, pools->GreenBulletSprite,
                   pools->RedBulletSprite})[colour]);
    // The closest target hues, red at 0 and yellow at 55, are more than twice 20 apart, so one
    // sprite cannot pass for two colours.
    EXPECT_LT(HueGap(Hue(look->sprite->bitmap()), hues[colour]), 20.0)
        << "should look " << names[colour] << ", hue " << Hue(look->sprite->bitmap());
    auto* drone = pools->DroneBullets.front()->GetComponent<engine::SpriteRenderer>();
    EXPECT_LT(HueGap(Hue(drone->sprite->bitmap()), hues[kGreen]), 20.0) << "the drone's is green";
  }
}

TEST_F(PlayerTest, PoolsTakeTheFirstFreeBulletAndGrowOnlyToTheirLimit) {
  StartRun();
  EXPECT_EQ(pools->RegularBullets.size(), size_t(2 * 30)) << "the amount is doubled";
  EXPECT_TRUE(pools->MachineGunBullets.empty()) << "no top gun, no pool";
  EXPECT_TRUE(pools->DroneBullets.empty());
  auto& list = pools->RegularBullets;
  // With each bullet active none is free, so the two switched off next are the pool's only
  // choices, and the lower index must win.
  for (auto& b : list) b->SetActive(true);
  list[3]->SetActive(false);
  list[7]->SetActive(false);
  EXPECT_EQ(pools->GetRegularBullet(), list[3].get());
  // Fills the pool again, so that the requests below can be met only by growing.
  list[3]->SetActive(true);
  list[7]->SetActive(true);

  pools->isPoolGrow = false;
  EXPECT_EQ(pools->GetRegularBullet(), nullptr);
  pools->isPoolGrow = true;
  // The pool already holds 60, so a limit of 60 allows no more, and 61 allows exactly one.
  pools->maxGrowAmount = 60;
  EXPECT_EQ(pools->GetRegularBullet(), nullptr) << "at its limit";
  pools->maxGrowAmount = 61;
  GameObject* grown = pools->GetRegularBullet();
  ASSERT_NE(grown, nullptr);
  EXPECT_EQ(list.back().get(), grown);
  // A returned bullet is free again and is found from the front of the list; the limit of 61 is
  // already reached, so growth could not supply it.
  BulletPooling::ReturnRegularBullet(list[0].get());
  EXPECT_EQ(pools->GetRegularBullet(), list[0].get());
}

TEST_F(PlayerTest, TopGunFiresOneSecondAfterThePressThenEveryTwo) {
  StartRun([](engine::SettingsStore& s) { s.SetString(key::IsTopGunUpgraded, "Yes"); });
  ASSERT_EQ(pools->MachineGunBullets.size(), 4u);
  events->Press(kSteer);
  double pressed = Time::time;
  std::vector<double> launches;
  // Long enough for the launches at 1 and 3 seconds and too short for one at 5, hence the two
  // expected.
  while (Time::time < pressed + 3.1) {
    Step();
    // A bullet stands at its muzzle only in the frame it was fired; the next step moves it.
    float muzzle = car->rb2d->position().y + 2.2f;
    for (auto& b : pools->MachineGunBullets) {
      if (b->activeSelf() && b->transform().position().y == muzzle)
        launches.push_back(Time::time - pressed);
    }
  }
  ASSERT_EQ(launches.size(), 2u);
  EXPECT_NEAR(launches[0], 1.0, 0.02);
  EXPECT_NEAR(launches[1], 3.0, 0.02);
}

TEST_F(PlayerTest, DroneTrailsTheCarOrParksAtTheEdge) {
  StartRun([](engine::SettingsStore& s) { s.SetInt(key::CurrentDrone, 4); });
  // The stored drone number counts from 1 and the list from 0, so drone 4 is at index 3.
  GameObject& drone = *ui->Drones[3];
  ASSERT_TRUE(drone.activeSelf());
  // The drone's place is 1.5 to the left of the car, here -5, which is beyond the edge; it stops
  // at -4.24 instead.
  PutCarAt(-3.5f);
  Step(2);
  EXPECT_FLOAT_EQ(drone.transform().position().x, -4.24f);
  PutCarAt(0.0f);
  Step(2);  // the car's transform follows its body at the next step
  float before = drone.transform().position().x;
  Step();
  // Each frame covers half of what is left to the place beside the car. From -4.24 towards -1.5,
  // for example, one frame would lead to -2.87.
  EXPECT_NEAR(drone.transform().position().x, before + (-1.5f - before) * 0.5f, 1e-4);
}

struct ContactCase {
  const char* tagName;
  bool boost;
  float armourAfter;  // of a full armour of 3
  bool thingGone;
};

class Contacts : public PlayerTest, public testing::WithParamInterface<ContactCase> {};

TEST_P(Contacts, EachTagHasItsEffect) {
  const ContactCase& c = GetParam();
  StartRun([](engine::SettingsStore& s) { s.SetInt(key::PlayerMaxArmor, 3); });
  // Starting one below full lets both directions show: damage lowers the value from 2, and the
  // health pickup raises it to 3.
  ui->state->UpdateHealth(1);  // armour 2 of 3
  GameManager::session.BoostIsOn = c.boost;
  engine::Ref<GameObject> thing = Tagged(c.tagName);
  car->OnTriggerEnter2D(*thing->GetComponent<engine::BoxCollider2D>());
  Step();
  EXPECT_EQ(ui->hud->HealthSlider->value(), c.armourAfter) << c.tagName;
  // A thing counts as gone whether it was destroyed or merely switched off; the Ref allows asking
  // in both cases.
  EXPECT_EQ(!thing || !thing->activeInHierarchy(), c.thingGone) << c.tagName;
  // The session is static and outlives this test, so a boost left on would reach the tests after
  // it.
  GameManager::session.BoostIsOn = false;
}

// A hit without boost takes all the armour left, from 2 to 0, while boost keeps it at 2. The
// hurdle stays where it is without boost and is removed with it; a tile does nothing.
INSTANTIATE_TEST_SUITE_P(
    Tags, Contacts,
    testing::Values(ContactCase{"Missile", false, 0, true}, ContactCase{"Missile", true, 2, true},
                    ContactCase{"BigBullet", false, 0, true},
                    ContactCase{"BigBullet", true, 2, true}, ContactCase{"Hurdle", false, 0, false},
                    ContactCase{"Hurdle", true, 2, true}, ContactCase{"HealthP", false, 3, true},
                    ContactCase{"CoinsP", false, 2, true}, ContactCase{"Tile", false, 2, false}));

// Each pickup the road can drop, made by its own template as a kill makes it: the car takes
// it, sounds the power-up and it is gone. A pickup the car has no effect for would lie there
// untouched.
TEST_F(PlayerTest, EveryDroppedPickupIsTakenByTheCar) {
  StartRun();
  auto sounds = [this] {
    int n = 0;
    // A played sound is an object in the world with the template's name, so counting those objects
    // counts the sounds.
    for (const auto& object : world().objects()) n += object->name == tpl::PickupSfx;
    return n;
  };
  for (const PickupKind& kind : PickupTable::All()) {
    // Entries of the table without a name have no template to make and are skipped.
    if (!kind.name) continue;
    engine::Ref<GameObject> pickup = engine::Instantiate(kind.name, {40.0f, 40.0f, 0.0f});
    ASSERT_TRUE(pickup) << kind.name;
    EXPECT_TRUE(pickup->CompareTag(kind.name)) << kind.name;
    // Counted anew for each pickup, because sound objects of earlier ones may still be there or
    // may have ended.
    const int before = sounds();
    car->OnTriggerEnter2D(*pickup->GetComponent<engine::BoxCollider2D>());
    EXPECT_TRUE(!pickup || !pickup->activeInHierarchy()) << kind.name << " is left lying";
    EXPECT_EQ(sounds(), before + 1) << kind.name;
    Step();
  }
}

TEST_F(PlayerTest, CoinsCountOncePerSource) {
  StartRun();
  GameObject* coins = Tagged("CoinsP");
  for (int particle = 0; particle < 5; ++particle) car->OnParticleCollision(*coins);
  Step();
  EXPECT_EQ(ui->state->PlayCoins, 1);
}

TEST_F(PlayerTest, DressingFollowsWhatIsOwned) {
  StartRun([](engine::SettingsStore& s) {
    s.SetString(key::IsSideWeaponUpgraded, "Yes");
    s.SetInt(key::CurrentArmorUpgrade, 3);
    s.SetString(key::CurrentPaint, "Paint3");
  });
  EXPECT_TRUE(car->Pistols->activeSelf());
  EXPECT_FALSE(car->MachineGun->activeSelf());
  EXPECT_TRUE(car->Armor->activeSelf());
  EXPECT_EQ(car->CarImage->sprite, car->Paint3Sprite);
  StartRun([](engine::SettingsStore& s) {
    // Level 3 above shows the armour and level 2 must not, so these two runs fix the level at
    // which it appears.
    s.SetInt(key::CurrentArmorUpgrade, 2);
    s.SetString(key::CurrentPaint, "Gold");
  });
  EXPECT_FALSE(car->Armor->activeSelf());
  EXPECT_EQ(car->CarImage->sprite, car->Paint1Sprite) << "an unknown paint keeps the scene image";
}

TEST_F(PlayerTest, DeathBlowsTheCarUpAndStopsFiring) {
  StartRun([](engine::SettingsStore& s) { s.SetInt(key::PlayerMaxArmor, 1); });
  events->Press(kSteer);
  // The full armour is 1, so this single point of damage is the fatal one.
  ui->state->UpdateHealth(1);
  // The car is switched off and not destroyed, so the pointers found at the start can still be
  // used for the checks that follow.
  EXPECT_FALSE(car->gameObject().activeSelf());
  EXPECT_FALSE(steering->IsInvoking(method::Firing));
  EXPECT_FALSE(car->NoCollision->activeSelf());
}

}  // namespace
