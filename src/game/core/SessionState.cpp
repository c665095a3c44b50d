/*
 * Converts the session's values to text and back through one table that pairs each name with a
 * pointer to a member. Named walks the whole table and Set looks for one row; both then let
 * std::visit pick the conversion that fits the member's type. Refusals have a table of their own,
 * which serves both directions.
 */
#include "game/core/SessionState.h"

#include <variant>

#include "engine/core/WholeNumber.h"

namespace game {

namespace {

using Field =
    std::variant<bool SessionState::*, int SessionState::*, ContinueRefusal SessionState::*>;

// Each refusal's text now, and the text it had when the field was free text.
struct RefusalName {
  ContinueRefusal refusal;
  const char* name;
  const char* older;
};

const RefusalName kRefusals[] = {
    {ContinueRefusal::kNone, "none", ""},
    {ContinueRefusal::kCoins, "coins", "Coins"},
    {ContinueRefusal::kAd, "ad", "Ad"},
};

struct Entry {
  const char* name;
  Field field;
};

// Named and Set know only the fields listed here. A new field needs a row, or it is left out of
// the text and its name is refused.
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

// Has one overload for each alternative of Field, so a new kind of field must be added here and in
// FromText before std::visit compiles.
struct AsText {
  const SessionState& state;
  std::string operator()(bool SessionState::*field) const {
    return state.*field ? "true" : "false";
  }
  std::string operator()(int SessionState::*field) const { return std::to_string(state.*field); }
  std::string operator()(ContinueRefusal SessionState::*field) const {
    for (const RefusalName& refusal : kRefusals) {
      if (refusal.refusal == state.*field) return refusal.name;
    }
    return "";
  }
};

struct FromText {
  SessionState& state;
  const std::string& text;
  bool operator()(bool SessionState::*field) const {
    const bool yes = text == "true" || text == "Yes" || text == "True";
    // Text that is neither a yes nor a no leaves before the assignment, so the flag keeps its
    // value. The match is exact: "yes" is refused.
    if (!yes && text != "false" && text != "No" && text != "False") return false;
    state.*field = yes;
    return true;
  }
  bool operator()(int SessionState::*field) const {
    auto value = engine::WholeNumber<int>(text);
    // The field is written only when the text gave a number; otherwise it keeps what it had.
    if (value) state.*field = *value;
    return value.has_value();
  }
  bool operator()(ContinueRefusal SessionState::*field) const {
    // Takes both spellings but stores only the enum value, so a refusal read as "Coins" is written
    // back as "coins".
    for (const RefusalName& refusal : kRefusals) {
      if (text == refusal.name || text == refusal.older) {
        state.*field = refusal.refusal;
        return true;
      }
    }
    return false;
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
