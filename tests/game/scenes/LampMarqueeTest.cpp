/*
 * Checks the menu's lamp rows by sampling which lamps are lit right after the scene loads, after
 * 0.9 seconds, and after another 0.9 seconds with the main panel hidden. A trace writer is
 * attached before the scene loads, so it covers the whole session, and is detached before its file
 * is searched for lamp events.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <regex>
#include <set>
#include <string>

#include "engine/platform/FindObjectOfType.h"
#include "engine/platform/TraceWriter.h"
#include "engine/ui/EventSystem.h"
#include "game/core/Names.h"
#include "game/effects/LightChaser.h"
#include "game/menu/MainUi.h"
#include "support/GameFixture.h"

namespace {

using game::LightChaser;

class LampMarqueeTest : public testing_support::GameFixture {
 protected:
  // Numbers the lit lamps from 1, so slot 0 is lamp 1; empty slots count as dark.
  template <size_t N>
  static std::set<int> Lit(const std::array<LightChaser::Lamp, N>& row) {
    std::set<int> lit;
    for (size_t i = 0; i < N; ++i) {
      if (row[i] && row[i]->activeSelf()) lit.insert(int(i) + 1);
    }
    return lit;
  }
  static std::set<int> Span(int from, int to) {
    std::set<int> lamps;
    for (int i = from; i <= to; ++i) lamps.insert(i);
    return lamps;
  }
};

// The menu's title is framed by the chaser's two rows; they chase on while the menu's panel is
// away, and the trace of a menu session records none of their steps.
TEST_F(LampMarqueeTest, TheMenuTitleChasesItsLampsWithoutFillingTheTrace) {
  const std::string path = testing::TempDir() + "lamp-marquee.trace";
  engine::TraceWriter trace(path);
  trace.Attach(engine());
  LoadScene(game::scene::Main);
  Step();
  auto* chaser = engine::FindObjectOfType<LightChaser>();
  ASSERT_NE(chaser, nullptr);
  EXPECT_EQ(Lit(chaser->LargeLamps), Span(1, 5));
  EXPECT_EQ(Lit(chaser->SmallLamps), Span(1, 2));

  game::MainUi& menu = *engine::FindObjectOfType<game::MainUi>();
  StepSeconds(0.9);
  EXPECT_EQ(Lit(chaser->LargeLamps), Span(16, 20));
  EXPECT_EQ(Lit(chaser->SmallLamps), Span(3, 4));
  menu.MainPanel->SetActive(false);
  // A chase that stopped with its panel would still show lamps 16 to 20 afterwards.
  StepSeconds(0.9);
  menu.MainPanel->SetActive(true);
  Step();
  EXPECT_EQ(Lit(chaser->LargeLamps), Span(31, 34)) << "the chase went on behind the garage";
  trace.Detach();

  std::ifstream lines(path);
  const std::regex lampLine(R"("event":"active","object":"[Ll][0-9]+)");
  int traced = 0;
  // Adds one for each matching line, however many matches it holds.
  for (std::string line; std::getline(lines, line);) traced += std::regex_search(line, lampLine);
  EXPECT_EQ(traced, 0);
  std::remove(path.c_str());
}

}  // namespace
