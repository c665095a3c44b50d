/*
 * Runs one endless coroutine for each row, which lights a group, waits and steps on. The
 * constructor binds both to the names that Start later launches them by.
 */
#include "game/effects/LightChaser.h"

#include "game/core/Names.h"

namespace game {

namespace {

// Where each group of the large row starts in LargeLamps: six groups of five, then two of four.
constexpr int kGroupStarts[LightChaser::kGroups + 1] = {0, 5, 10, 15, 20, 25, 30, 34, 38};

void Show(const LightChaser::Lamp& lamp, bool lit) {
  if (engine::GameObject* object = lamp.get()) object->SetActive(lit);
}

}  // namespace

LightChaser::LightChaser() {
  Bind(method::lightsStart, &LightChaser::ChaseSmallRow);
  Bind(method::lightsCheck, &LightChaser::ChaseLargeRow);
}

void LightChaser::LightPair(int p) {
  // Halving the index pairs the lamps: p = 2 lights indices 2 and 3.
  for (int i = 0; i < static_cast<int>(SmallLamps.size()); ++i) Show(SmallLamps[i], i / 2 == p - 1);
}

void LightChaser::LightGroup(int g) {
  for (int i = 0; i < static_cast<int>(LargeLamps.size()); ++i) {
    // Group 7 covers indices 30 to 33; the closing 38 in the table gives group 8 its end.
    Show(LargeLamps[i], i >= kGroupStarts[g - 1] && i < kGroupStarts[g]);
  }
}

void LightChaser::Start() {
  LightPair(1);
  LightGroup(1);
  StartCoroutine(method::lightsCheck);
  StartCoroutine(method::lightsStart);
}

engine::Routine LightChaser::ChaseSmallRow() {
  // Counts from 1, so 4 % 4 + 1 wraps the last pair to the first.
  for (int p = 1;; p = p % kPairs + 1) {
    LightPair(p);
    co_await engine::WaitForSeconds{kPairStep};
  }
}

engine::Routine LightChaser::ChaseLargeRow() {
  for (int g = 1;; g = g % kGroups + 1) {
    LightGroup(g);
    co_await engine::WaitForSeconds{kGroupStep};
  }
}

}  // namespace game
