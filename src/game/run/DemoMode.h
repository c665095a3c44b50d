#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/platform/ReplayScript.h"
#include "engine/ui/Text.h"
#include "game/core/GameManager.h"
#include "game/core/SessionState.h"
#include "game/run/BestRun.h"

namespace engine {
class World;
}

namespace game {

// Runs nobody plays: the menu left alone for a while plays one by itself (the attract demo),
// and WATCH BEST plays the best run again. A demo keeps nothing: the store is a throw-away layer
// while it lasts, and the session's notes between scenes and the music are put back as they
// were when it began. Any key, click or pad button ends it, and does nothing else.
class DemoMode : public engine::Behaviour {
 public:
  static constexpr double kIdleSeconds = 30.0;
  static constexpr double kLookSeconds = 0.25;
  static constexpr const char* kLayer = "demo";
  // Demos belong to a player's session: off under --autoplay, and in tests that do not ask.
  static inline bool enabled = false;
  // True while a demo's own input goes in, which must not end it.
  static inline bool scripted = false;
  // The tag and the message a demo shows, made by the scenes' builders (which own the look) the
  // first time a demo needs them.
  struct View {
    engine::GameObject* tag = nullptr;
    engine::Text* message = nullptr;
  };
  static inline std::function<View()> makeView;

  // Made with the first menu, kept across scenes.
  static DemoMode* Ensure(engine::World& world);
  static DemoMode* Instance();
  // The menu is being built: a demo that was playing is over, and the saved store, the session
  // and the music are back.
  static void MenuBuilding();
  // True once for the menu built as a demo ends: the player never left it (the key countdown
  // runs on, say).
  static bool TakeReturnToMenu();
  bool Playing() const { return kind_ != Kind::kNone; }
  bool Watching() const { return kind_ == Kind::kBest; }

  // WATCH BEST on the menu.
  void WatchBest();
  // A row of the high-score table, 0 the best.
  void WatchRanked(int index);
  // The best run's scene is starting to be built: the game and the session as the run found
  // them. False when the run was played already (its input led to another run): that one is not
  // the best run.
  bool RestoreRunStart();
  // The best run, handed to what plays it back once its scene is built; nothing after that.
  std::optional<BestRun> TakeBest(engine::ReplayScript& input);
  // Back to the menu.
  void End();

  void Awake() override;
  void Update() override;
  void OnDestroy() override;

 private:
  enum class Kind { kNone, kAttract, kBest };
  void Begin(Kind kind);
  // Plays the run just taken into best_, or says why there is none.
  void WatchTaken(const std::string& why);
  void StartAttract();
  bool AtRestOnMenu() const;
  bool RunOver() const;
  bool Gate(bool press);
  void Say(const std::string& message);
  void ShowTag(bool shown);
  void MakeCanvas();

  Kind kind_ = Kind::kNone;
  bool ending_ = false;
  bool returned_ = false;  // the menu is being built as a demo ends
  double idle_ = 0.0;
  double unlooked_ = 0.0;  // time since the menu was last looked at
  double messageLeft_ = 0.0;
  SessionState before_;       // the player's session, while a demo plays
  GameManager::Music music_;  // the player's music, likewise
  std::optional<BestRun> best_;
  engine::ReplayScript bestInput_;
  engine::Ref<engine::GameObject> tag_;
  engine::Ref<engine::Text> message_;
};

}  // namespace game
