/*
 * Checks that draws repeat for equal seeds, keep to their bounds and give way to scripted results.
 */
#include <gtest/gtest.h>

#include "engine/core/Random.h"

namespace {

TEST(RandomTest, SameSeedSameDraws) {
  engine::Random a(7), b(7);
  for (int i = 0; i < 20; ++i) EXPECT_EQ(a.Range(0, 1000), b.Range(0, 1000));
}

TEST(RandomTest, DrawsStayInTheirRanges) {
  engine::Random r(3);
  for (int i = 0; i < 2000; ++i) {
    int n = r.Range(1, 6);
    // The int form leaves out its upper bound; the float form may return it.
    EXPECT_GE(n, 1);
    EXPECT_LT(n, 6);
    float f = r.Range(-2.0f, 2.0f);
    EXPECT_GE(f, -2.0f);
    EXPECT_LE(f, 2.0f);
  }
  EXPECT_EQ(r.Range(4, 4), 4);
}

TEST(RandomTest, ScriptedResultsComeFirstClampedToTheRange) {
  engine::Random r(3);
  // 9.0 is cut to the bound 1.0, and 2.9 drawn as an int gives 2.
  r.Script({0.70f, 9.0f, 2.9f});
  EXPECT_FLOAT_EQ(r.Range(0.0f, 1.0f), 0.70f);
  EXPECT_FLOAT_EQ(r.Range(0.0f, 1.0f), 1.0f);
  EXPECT_EQ(r.Range(0, 5), 2);
  EXPECT_EQ(r.ScriptedLeft(), 0u);
}

}  // namespace
