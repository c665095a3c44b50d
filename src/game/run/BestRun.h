#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/platform/ReplayScript.h"
#include "engine/platform/SettingsStore.h"
#include "game/core/SessionState.h"

namespace game {

// The run that set the high score, kept to be watched again: what the game was as the run's
// scene began (the random generator, the step carry, the time scale, the saved game, the notes
// the session keeps between scenes) and what the player did in each frame, with each frame's
// length, so that it plays out the same.
struct BestRun {
  static constexpr const char* kFileName = "best-run.replay";
  // The data folder; nothing is kept while it is empty.
  static inline std::filesystem::path folder;

  std::string version = VARROWDECK_VERSION;
  std::string random;
  double carry = 0.0;
  float timeScale = 1.0f;
  std::map<std::string, engine::SettingValue> store;
  // A file kept before the session was written down reads as a fresh launch's.
  SessionState session;
  std::vector<double> frameTimes;
  // Replay lines, frames counted from the run's first.
  std::vector<std::string> events;

  static std::filesystem::path Path() { return folder.empty() ? folder : folder / kFileName; }
  static bool Exists();
  // Written whole or not at all. False when it could not be.
  bool Save() const;
  // The kept run and its input, or nothing with why set to a short line for the player when
  // there is none, it is damaged or it comes from another version of the game.
  static std::optional<BestRun> Load(engine::ReplayScript& input, std::string& why);
  // The same for a run kept elsewhere as its Text, one of the high-score table's.
  static std::optional<BestRun> FromText(const std::string& text, engine::ReplayScript& input,
                                         std::string& why);
  // What Save writes.
  std::string Text() const;

 private:
  struct Refusals;
  static std::optional<BestRun> Read(std::istream& in, engine::ReplayScript& input,
                                     std::string& why, const Refusals& says);
  bool ReadHeader(std::istream& in);
};

}  // namespace game
