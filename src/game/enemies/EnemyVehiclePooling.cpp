// The traffic's pools and lanes: the opening wave, what replaces a vehicle that leaves its lane,
// when big enemies and hurdles come, all drawn from the run's seeded random numbers so that a seed
// plays the same road.

#include "game/enemies/EnemyVehiclePooling.h"

#include "engine/core/Random.h"
#include "engine/platform/FindObjectOfType.h"
#include "engine/platform/ObjectCalls.h"
#include "engine/platform/ServiceCalls.h"
#include "engine/platform/SettingsStore.h"
#include "game/core/GameManager.h"
#include "game/core/Keys.h"
#include "game/core/Lanes.h"
#include "game/core/Names.h"
#include "game/core/StoredInt.h"
#include "game/enemies/BossWarning.h"
#include "game/enemies/EnemyVehicle.h"
#include "game/state/RunState.h"

namespace game {

namespace {

// Height at which vehicles are created and to which each new life returns them.
constexpr float kEntryY = 15.0f;

// The order in which the opening wave fills the lanes, by the draw r.
std::array<int, 5> WaveOrder(float r) {
  // Each row names all five lanes once, so the wave fills every lane whichever row is drawn. A
  // draw of 0.6 gives 5, 3, 4, 2, 1.
  if (r <= 0.25f) return {4, 2, 5, 1, 3};
  if (r <= 0.5f) return {1, 2, 4, 3, 5};
  if (r <= 0.75f) return {5, 3, 4, 2, 1};
  return {2, 1, 3, 5, 4};
}

}  // namespace

EnemyVehiclePooling::EnemyVehiclePooling() {
  Bind(method::startinsvehicle, &EnemyVehiclePooling::SpawnTrafficWave);
  Bind(method::ActiveBigEnemy, &EnemyVehiclePooling::ActiveBigEnemy);
}

// Builds the whole stock up front: a copy of each LaneData template for each lane, reset and then
// hidden. Later spawns only switch these copies on, so the number of vehicles does not grow during
// play.
void EnemyVehiclePooling::Awake() {
  instance = this;
  run = engine::FindObjectOfType<RunState>();
  if (run) run->Follow(this);
  IncomingDanger = engine::FindObjectOfType<BossWarning>(true);
  for (int lane = 1; lane <= Lanes::kCount; ++lane) {
    for (const std::string& kind : LaneData) {
      engine::GameObject* vehicle = engine::Instantiate(kind, {Lanes::X(lane), kEntryY, 0.0f});
      // A template that gives no object is skipped, and the kinds after it move one place down in
      // that lane's list.
      if (!vehicle) continue;
      if (auto* traffic = vehicle->GetComponent<EnemyVehicle>()) {
        traffic->ResetAt(Lanes::X(lane), kEntryY);
      }
      vehicle->SetActive(false);
      LaneLists[lane - 1].push_back(vehicle);
    }
  }
  // In the tutorial the opening wave is not started here; the run takes over instead.
  if (engine::Settings().GetString(key::IsPlayTutorial) == "Yes") {
    if (RunState* state = run.get()) state->PlayTutorial();
  } else {
    StartCoroutine(method::startinsvehicle);
  }
}

// Takes back what Awake handed out. The instance is cleared only if it is still this pool, so a
// newer one keeps its place, and the run is told to follow nothing.
void EnemyVehiclePooling::OnDestroy() {
  if (instance.get() == this) instance = {};
  if (run) run->Follow(nullptr);
}

float EnemyVehiclePooling::Distance() const {
  RunState* state = run.get();
  return state ? state->DistanceCovered() : 0.0f;
}

engine::Routine EnemyVehiclePooling::SpawnTrafficWave() {
  for (int lane : WaveOrder(engine::Rand().Range(0.0f, 1.0f))) {
    // The wait comes before each spawn, so the first vehicle appears after one second and the
    // fifth after five.
    co_await engine::WaitForSeconds{1.0};
    SpawnVehicle(lane);
  }
}

// How many kinds, counted from the easiest, a spawn may choose from. Level 5 allows two up to
// distance 1000 and three beyond it; from level 10 on, four are allowed at any distance.
int EnemyVehiclePooling::EligibleCount() const {
  int level = StoredLevel();
  bool far = Distance() > 1000.0f;
  if (level >= 1 && level <= 3) return far ? 2 : 1;
  if (level >= 4 && level <= 6) return far ? 3 : 2;
  if (level >= 7 && level <= 9) return far ? 4 : 3;
  return 4;
}

void EnemyVehiclePooling::SpawnVehicle(int lanenumber) {
  if (!Lanes::IsLane(lanenumber)) return;
  int k = engine::Rand().Range(1, EligibleCount() + 1);
  // Kinds count from 1 here and list places from 0. The choice is noted even if the list is too
  // short for it; the lane then stays empty, and DestroyVehicle checks the range again before
  // hiding anything.
  CurrentVehicle[lanenumber - 1] = k;
  auto& list = LaneLists[lanenumber - 1];
  if (k > int(list.size())) return;
  if (engine::GameObject* vehicle = list[k - 1].get()) {
    vehicle->SetActive(true);
    if (auto* traffic = vehicle->GetComponent<EnemyVehicle>()) {
      // Gives back the health, sprite and collider that the vehicle's last life may have cost it.
      traffic->ResetAt(Lanes::X(lanenumber), kEntryY);
    }
  }
}

// Called when an occupant leaves its lane. The steps build on each other: hide the occupant, bring
// the stored boss flags up to date, then use those flags to choose what follows.
void EnemyVehiclePooling::DestroyVehicle(int lanenumber) {
  engine::SettingsStore& store = engine::Settings();
  if (Lanes::IsLane(lanenumber)) {
    int k = CurrentVehicle[lanenumber - 1];
    auto& list = LaneLists[lanenumber - 1];
    if (k >= 1 && k <= int(list.size()) && list[k - 1]) list[k - 1]->SetActive(false);
  }

  // Levels 3, 6, 9 and so on are the boss levels; at the others both flags are put back to "No",
  // which keeps normal traffic going.
  if (StoredLevel() % 3 != 0) {
    store.SetString(key::IsBigEnemyDestroyed, "No");
    // A boss left pending at a boss level stays there: bosses come only every third level.
    if (store.GetString(key::IsEnemyActive) == "Yes") store.SetString(key::IsEnemyActive, "No");
  } else if (!IsBigEnemyActivated) {
    // Set at the first departure on a boss level, so this pool marks the boss as due at most once.
    IsBigEnemyActivated = true;
    if (store.GetString(key::IsBigEnemyDestroyed) == "No" &&
        store.GetString(key::IsEnemyActive) == "No") {
      store.SetString(key::IsEnemyActive, "Yes");
    }
  }

  // At a boss level with the boss due and not destroyed, a lane at distance 900 still refills,
  // while at 1200 this is false and the road begins to clear.
  bool normalTraffic = Distance() <= 1000.0f ||
                       store.GetString(key::IsBigEnemyDestroyed) == "Yes" ||
                       store.GetString(key::IsEnemyActive) == "No";
  if (normalTraffic) {
    // Drawn before the boost is looked at, so a boost does not change how many numbers this step
    // uses. A draw of 0.95 means a hurdle, or a vehicle while boosting.
    float r = engine::Rand().Range(0.0f, 1.0f);
    if (r <= 0.9f || GameManager::session.BoostIsOn) {
      SpawnVehicle(lanenumber);
    } else {
      PlaceHurdle(lanenumber);
    }
  } else if (GameManager::session.BoostIsOn) {
    SpawnVehicle(lanenumber);  // the boss waits until the boost is over
  } else {
    // While the boss is due, every lane empties as its occupant leaves.
    if (store.GetString(key::IsEnemyActive) == "Yes" && !BossFightUnderWay()) AnnounceBoss();
  }
}

bool EnemyVehiclePooling::BossFightUnderWay() const {
  if (IncomingDanger && IncomingDanger->Showing()) return true;
  // The pending call counts by itself, so the three seconds before the boss are covered even
  // without a warning panel.
  if (IsInvoking(method::ActiveBigEnemy)) return true;
  for (const auto* boss : {&BigEnemyTank1, &BigEnemyTank2, &BigEnemyHeli, &BigEnemyVan}) {
    if (*boss && (*boss)->activeSelf()) return true;
  }
  return false;
}

engine::GameObject* EnemyVehiclePooling::Boss(const std::string& name) const {
  if (name == "Tank1") return BigEnemyTank1.get();
  if (name == "Tank2") return BigEnemyTank2.get();
  if (name == "Helicopter") return BigEnemyHeli.get();
  if (name == "Van") return BigEnemyVan.get();
  return nullptr;
}

void EnemyVehiclePooling::AnnounceBoss() {
  struct Row {
    const char* boss;
    const char* image;
    const char* levelKey;
    const char* prefix;
  };
  static const Row rows[] = {{"Tank1", "Tank1", key::Tank1Level, "Battle Tank Level "},
                             {"Tank2", "Tank2", key::Tank2Level, "Fighting Tank Level "},
                             {"Helicopter", "Heli", key::HelicopterLevel, "Chooper Level "},
                             {"Van", "Van", key::VanLevel, "Military Van Level "}};
  engine::SettingsStore& store = engine::Settings();
  // Set first, and BossFightUnderWay sees it from then on, so other vehicles leaving during these
  // three seconds do not announce the boss again.
  Invoke(method::ActiveBigEnemy, 3.0f);
  const std::string current = store.GetString(key::CurrentBigEnemy);
  for (const Row& row : rows) {
    if (current != row.boss) continue;
    // The panel has its own image names: the stored "Helicopter" shows the image called "Heli".
    ShowBossWarning(row.image);
    if (IncomingDanger) {
      IncomingDanger->Announce(row.prefix + std::to_string(store.GetInt(row.levelKey)));
    }
  }
  if (RunState* state = run.get()) state->BossFight(true);
}

// Reads the stored boss name again when the delay ends. A name that Boss does not know, or a boss
// already active, changes nothing.
void EnemyVehiclePooling::ActiveBigEnemy() {
  engine::GameObject* boss = Boss(engine::Settings().GetString(key::CurrentBigEnemy));
  if (boss && !boss->activeSelf()) boss->SetActive(true);
}

void EnemyVehiclePooling::ShowBossWarning(std::string bigenemy) {
  BossWarning* warning = IncomingDanger.get();
  if (!warning) return;
  const std::pair<const char*, engine::Ref<engine::GameObject>*> images[] = {
      {"Tank1", &warning->Tank1},
      {"Tank2", &warning->Tank2},
      {"Heli", &warning->Heli},
      {"Van", &warning->Van}};
  // The name is checked before any image is touched, so an unknown one leaves the panel as it is
  // instead of blanking it.
  bool known = false;
  for (const auto& [name, image] : images) known = known || bigenemy == name;
  if (!known) return;
  for (const auto& [name, image] : images) {
    if (*image) (*image)->SetActive(bigenemy == name);
  }
}

// Visits hidden vehicles as well as those on the road, and skips empty entries and objects without
// an EnemyVehicle.
template <class F>
void EnemyVehiclePooling::ForEachVehicle(F&& fn) {
  for (int lane = 1; lane <= Lanes::kCount; ++lane) {
    for (auto& vehicle : LaneLists[lane - 1]) {
      if (auto* traffic = vehicle ? vehicle->GetComponent<EnemyVehicle>() : nullptr) {
        fn(*traffic, lane);
      }
    }
  }
}

void EnemyVehiclePooling::SpeedingUp() {
  // Vehicles spawned later in the boost read this flag in ResetAt; the loop below changes those
  // that already exist.
  GameManager::session.BoostIsOn = true;
  ForEachVehicle([](EnemyVehicle& vehicle, int) { vehicle.Boosting(); });
}

void EnemyVehiclePooling::SpeedingNormal() {
  // Must be cleared before the loop, since ResetAt would otherwise give every vehicle the boost
  // speed again. The reset also sends them all back to the entry height with full health.
  GameManager::session.BoostIsOn = false;
  ForEachVehicle(
      [](EnemyVehicle& vehicle, int lane) { vehicle.NotBoosting(Lanes::X(lane), kEntryY); });
}

void EnemyVehiclePooling::PlaceHurdle(int lane) {
  if (!Lanes::IsLane(lane)) return;
  switch (GameManager::session.CurrentRoad) {
    case 1:
      // On this road the distance ahead depends on the lane: 50 for lanes 1 to 3, 45 for lane 4
      // and 40 for lane 5. The other roads use 40 throughout.
      engine::Instantiate(tpl::AsphaltHurdle, {Lanes::X(lane),
                                               lane <= 3   ? 50.0f
                                               : lane == 4 ? 45.0f
                                                           : 40.0f,
                                               0.0f});
      break;
    case 2:
      engine::Instantiate(tpl::OffroadHurdle, {Lanes::X(lane), 40.0f, 0.0f});
      break;
    case 3:
      engine::Instantiate(tpl::SnowHurdle, {Lanes::X(lane), 40.0f, 0.0f});
      break;
    default:
      break;  // no road, no hurdle: the lane stays empty
  }
}

}  // namespace game
