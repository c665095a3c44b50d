#include "game/core/SessionState.h"

#include <variant>

#include "engine/core/WholeNumber.h"

namespace game {

namespace {

using Field = std::variant<bool SessionState::*, int SessionState::*, std::string SessionState::*>;

struct Entry {
  const char* name;
  Field field;
};

const Entry kEntries[] = {
    {"BoostIsOn", &SessionState::BoostIsOn},
    {"IsLuckyDrawCoins", &SessionState::IsLuckyDrawCoins},
    {"IsLuckyDrawAd", &SessionState::IsLuckyDrawAd},
    {"CurrentRoad", &SessionState::CurrentRoad},
    {"AdCoins", &SessionState::AdCoins},
    {"NotRewardedFor", &SessionState::NotRewardedFor},
    {"RewardedForAd", &SessionState::RewardedForAd},
    {"RewardedForAdMain", &SessionState::RewardedForAdMain},
    {"RewardedForCoin", &SessionState::RewardedForCoin},
    {"WelcomeBack", &SessionState::WelcomeBack},
    {"IsGameStart", &SessionState::IsGameStart},
    {"ShowUpgradePanel", &SessionState::ShowUpgradePanel},
};

struct AsText {
  const SessionState& state;
  std::string operator()(bool SessionState::*field) const {
    return state.*field ? "true" : "false";
  }
  std::string operator()(int SessionState::*field) const { return std::to_string(state.*field); }
  std::string operator()(std::string SessionState::*field) const { return state.*field; }
};

struct FromText {
  SessionState& state;
  const std::string& text;
  bool operator()(bool SessionState::*field) const {
    if (text != "true" && text != "false") return false;
    state.*field = text == "true";
    return true;
  }
  bool operator()(int SessionState::*field) const {
    auto value = engine::WholeNumber<int>(text);
    if (value) state.*field = *value;
    return value.has_value();
  }
  bool operator()(std::string SessionState::*field) const {
    state.*field = text;
    return true;
  }
};

}  // namespace

std::vector<std::pair<std::string, std::string>> SessionState::Named() const {
  std::vector<std::pair<std::string, std::string>> named;
  for (const Entry& entry : kEntries)
    named.emplace_back(entry.name, std::visit(AsText{*this}, entry.field));
  return named;
}

bool SessionState::Set(const std::string& name, const std::string& text) {
  for (const Entry& entry : kEntries) {
    if (name == entry.name) return std::visit(FromText{*this, text}, entry.field);
  }
  return false;
}

}  // namespace game
