/*
 * Runs two endless coroutines, one to a row, that share no state and so keep their own pace.
 */
#include "game/effects/lightOnOff.h"

#include "game/core/Names.h"

namespace game {

namespace {

// Where each group of the large row starts in L: six groups of five, then two of four.
constexpr int kGroupStarts[lightOnOff::kGroups + 1] = {0, 5, 10, 15, 20, 25, 30, 34, 38};

void Show(const lightOnOff::Lamp& lamp, bool lit) {
  if (engine::GameObject* object = lamp.get()) object->SetActive(lit);
}

}  // namespace

// StartCoroutine is given these names, so each routine is bound to its name first.
lightOnOff::lightOnOff() {
  Bind(method::lightsStart, &lightOnOff::lightsStart);
  Bind(method::lightsCheck, &lightOnOff::lightsCheck);
}

void lightOnOff::LightPair(int p) {
  // Integer division pairs the indexes: p = 2 lights l[2] and l[3].
  for (int i = 0; i < static_cast<int>(l.size()); ++i) Show(l[i], i / 2 == p - 1);
}

void lightOnOff::LightGroup(int g) {
  for (int i = 0; i < static_cast<int>(L.size()); ++i) {
    // The end is exclusive: g = 7 lights L[30] to L[33], and the closing 38 ends group 8.
    Show(L[i], i >= kGroupStarts[g - 1] && i < kGroupStarts[g]);
  }
}

void lightOnOff::Start() {
  LightPair(1);
  LightGroup(1);
  StartCoroutine(method::lightsCheck);
  StartCoroutine(method::lightsStart);
}

engine::Routine lightOnOff::lightsStart() {
  // Wraps from the last pair to the first: 4 % 4 + 1 = 1.
  for (int p = 1;; p = p % kPairs + 1) {
    LightPair(p);
    co_await engine::WaitForSeconds{kPairStep};
  }
}

engine::Routine lightOnOff::lightsCheck() {
  for (int g = 1;; g = g % kGroups + 1) {
    LightGroup(g);
    co_await engine::WaitForSeconds{kGroupStep};
  }
}

}  // namespace game
