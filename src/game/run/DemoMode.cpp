// Starting and ending the attract demo and WATCH BEST: the throw-away store layer, the session and
// music kept and put back, the DEMO tag, and the input that ends a demo without doing anything
// else.

#include "game/run/DemoMode.h"

#include <utility>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/platform/Engine.h"
#include "engine/platform/FindObjectOfType.h"
#include "engine/platform/ObjectCalls.h"
#include "engine/platform/SceneCalls.h"
#include "engine/platform/ServiceCalls.h"
#include "engine/platform/SettingsStore.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/FocusScope.h"
#include "engine/ui/FocusSearch.h"
#include "engine/ui/Image.h"
#include "game/core/GameManager.h"
#include "game/core/Keys.h"
#include "game/core/Names.h"
#include "game/run/AutoPilot.h"

namespace game {

namespace {

constexpr const char* kHolder = "DemoMode";
constexpr double kMessageSeconds = 3.0;

}  // namespace

DemoMode* DemoMode::Instance() { return engine::FindObjectOfType<DemoMode>(true); }

DemoMode* DemoMode::Ensure(engine::World& world) {
  if (DemoMode* demo = Instance()) return demo;
  engine::GameObject* holder = world.CreateObject(kHolder);
  engine::DontDestroyOnLoad(holder);
  return holder->AddComponent<DemoMode>();
}

void DemoMode::MenuBuilding() {
  DemoMode* demo = Instance();
  if (!demo || !demo->Playing()) return;
  engine::Engine::Get().EndSettingsLayer();
  GameManager::session = demo->before_;
  if (GameManager* manager = GameManager::instance.get()) manager->SetMusic(demo->music_);
  demo->kind_ = Kind::kNone;
  demo->ending_ = false;
  demo->returned_ = true;
  demo->idle_ = demo->unlooked_ = 0.0;
  AutoPilot::enabled = false;
  engine::EventSystem::playingByItself = false;
  demo->ShowTag(false);
}

bool DemoMode::TakeReturnToMenu() {
  DemoMode* demo = Instance();
  return demo && std::exchange(demo->returned_, false);
}

void DemoMode::Awake() {
  engine::Ref<DemoMode> self = this;
  engine::EventSystem::inputGate = [self](bool press) {
    DemoMode* demo = self.get();
    return demo && demo->Gate(press);
  };
}

void DemoMode::OnDestroy() {
  engine::EventSystem::inputGate = nullptr;
  engine::EventSystem::playingByItself = false;
}

bool DemoMode::Gate(bool press) {
  if (!Playing()) {
    idle_ = unlooked_ = 0.0;
    return false;
  }
  if (scripted) return false;
  if (press) End();
  return true;
}

void DemoMode::Update() {
  if (messageLeft_ > 0.0 && (messageLeft_ -= engine::Time::unscaledDeltaTime) <= 0.0) {
    if (engine::Text* message = message_.get()) message->gameObject().SetActive(false);
  }
  if (kind_ == Kind::kAttract && !ending_ && RunOver()) End();
  if (Playing()) {
    idle_ = unlooked_ = 0.0;
    return;
  }
  // Whether a panel is over the menu is a search of the whole scene: a few looks a second are
  // enough to count half a minute, and a still window stays cheap.
  unlooked_ += engine::Time::unscaledDeltaTime;
  if (unlooked_ + engine::Time::kEpsilon < kLookSeconds) return;
  idle_ = AtRestOnMenu() ? idle_ + unlooked_ : 0.0;
  unlooked_ = 0.0;
  if (idle_ + engine::Time::kEpsilon >= kIdleSeconds) StartAttract();
}

// The results are up: what comes next is the player's to choose.
bool DemoMode::RunOver() const {
  return engine::Engine::Get().scenes().activeScene() == scene::Play &&
         (engine::Find(play::Restart) || engine::Find(play::Home));
}

// The front of the menu with no panel over it, and nobody else playing.
bool DemoMode::AtRestOnMenu() const {
  if (!enabled || AutoPilot::enabled || engine::EventSystem::scriptPlaying) return false;
  if (engine::Engine::Get().scenes().activeScene() != scene::Main) return false;
  const engine::FocusScope* top = engine::focus_search::TopScope(engine::Engine::Get().world());
  return top && top->gameObject().name == "MainPanel";
}

void DemoMode::Begin(Kind kind) {
  kind_ = kind;
  ending_ = false;
  idle_ = unlooked_ = 0.0;
  engine::Engine::Get().BeginSettingsLayer(kLayer);
  before_ = GameManager::session;
  if (GameManager* manager = GameManager::instance.get()) music_ = manager->music();
  // What the demo does follows from when it began: only the press that ends it is recorded, and
  // no ring shows where nobody's keys are.
  engine::EventSystem::playingByItself = true;
  ShowTag(true);
}

void DemoMode::StartAttract() {
  Begin(Kind::kAttract);
  // The demo plays whether or not the player has a key: the layer lends one.
  engine::SettingsStore& store = engine::Settings();
  if (store.GetInt(key::TotalKeys) <= 0) store.SetInt(key::TotalKeys, 1);
  AutoPilot::enabled = true;
  engine::CreateObject("AutoPilot")->AddComponent<AutoPilot>();
}

void DemoMode::WatchBest() {
  if (Playing()) return;
  std::string why;
  best_ = BestRun::Load(bestInput_, why);
  if (!best_) {
    engine::Log::Warn(why);
    Say(why);
    return;
  }
  Begin(Kind::kBest);
  engine::SettingsStore& store = engine::Settings();
  store.Batch([&] {
    for (const auto& [key, value] : best_->store) store.SetValue(key, value);
  });
  engine::LoadScene(scene::Play);
}

bool DemoMode::RestoreRunStart() {
  if (!best_) return false;
  engine::Engine& engine = engine::Engine::Get();
  engine.random().Restore(best_->random);
  engine.SetFixedStepCarry(best_->carry);
  engine::Time::timeScale = best_->timeScale;
  GameManager::session = best_->session;
  return true;
}

std::optional<BestRun> DemoMode::TakeBest(engine::ReplayScript& input) {
  input = std::move(bestInput_);
  return std::exchange(best_, std::nullopt);
}

void DemoMode::End() {
  if (!Playing() || ending_) return;
  ending_ = true;
  engine::LoadScene(scene::Main);
}

void DemoMode::Say(const std::string& message) {
  MakeCanvas();
  engine::Text* text = message_.get();
  if (!text) return;
  text->SetText(message);
  text->gameObject().SetActive(true);
  messageLeft_ = kMessageSeconds;
}

void DemoMode::ShowTag(bool shown) {
  if (shown) MakeCanvas();
  if (engine::GameObject* tag = tag_.get()) tag->SetActive(shown);
}

// The tag and the message are made the first time they are needed, so that a session without
// demos shows nothing new.
void DemoMode::MakeCanvas() {
  if ((tag_ && message_) || !makeView) return;
  const View view = makeView();
  tag_ = view.tag;
  message_ = view.message;
}

}  // namespace game
