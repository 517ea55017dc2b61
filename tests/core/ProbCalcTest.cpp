#include <gtest/gtest.h>

#include "core/ProbCalc.h"
#include "engine/Random.h"

namespace tabiji {
namespace {

TEST(ProbCalcTest, TryAtTheEdges) {
  engine::RandomScript script;
  script.Values({0.0f, 1.0f, 0.999f, 1.0f, 0.29f, 0.3f});
  EXPECT_FALSE(ProbCalc::Try(0));    // 0 < 0 fails even on the lowest draw
  EXPECT_FALSE(ProbCalc::Try(100));  // only a draw of exactly 1.0 fails
  EXPECT_TRUE(ProbCalc::Try(100));
  EXPECT_TRUE(ProbCalc::Try(101));
  EXPECT_TRUE(ProbCalc::Try(30));
  EXPECT_FALSE(ProbCalc::Try(30));  // the float 0.3 is a hair above 0.3
}

TEST(ProbCalcTest, WeightedValCountsLeadingThresholdsReached) {
  struct Case {
    float draw;
    std::vector<float> percents;
    int expected;
  };
  const Case cases[] = {
      {0.5f, {}, 7},
      {0.05f, {0.1f, 0.03f, 0.01f}, 8},
      {0.02f, {0.1f, 0.03f, 0.01f}, 9},
      {0.005f, {0.1f, 0.03f, 0.01f}, 10},
      {0.1f, {0.1f, 0.03f}, 8},       // equal to the threshold counts as reached
      {0.5f, {0.1f, 0.9f, 0.9f}, 7},  // stops at the first threshold below the draw
  };
  for (const Case& c : cases) {
    engine::RandomScript script;
    script.Values({c.draw});
    EXPECT_EQ(ProbCalc::WeightedVal(c.percents, 7), c.expected) << "draw " << c.draw;
  }
}

TEST(ProbCalcTest, RarityScales) {
  struct Case {
    float draw;
    int gather;
    int common;
  };
  const Case cases[] = {{0.0f, 3, 5},  {0.009f, 3, 5}, {0.01f, 3, 4}, {0.029f, 3, 4}, {0.03f, 2, 3},
                        {0.09f, 2, 3}, {0.1f, 2, 2},   {0.29f, 2, 2}, {0.3f, 1, 1},   {1.0f, 1, 1}};
  for (const Case& c : cases) {
    engine::RandomScript script;
    script.Values({c.draw, c.draw});
    EXPECT_EQ(ProbCalc::RandomGatherRarity(), c.gather) << c.draw;
    EXPECT_EQ(ProbCalc::CommonVal(), c.common) << c.draw;
  }
  for (int i = 0; i < 500; ++i) {
    int r = ProbCalc::RandomGatherRarity();
    ASSERT_TRUE(r >= 1 && r <= 3);
    int v = ProbCalc::CommonVal();
    ASSERT_TRUE(v >= 1 && v <= 5);
  }
  engine::RandomScript script;
  script.Values({0.5f, 0.005f});
  EXPECT_EQ(ProbCalc::CommonVals(2), (std::vector<int32_t>{1, 5}));
}

TEST(ProbCalcTest, TryGatherChanceByRarity) {
  struct Case {
    int rarity;
    float below;  // a draw just under the chance succeeds
    float at;     // a draw at the chance fails
  };
  const Case cases[] = {{5, 0.009f, 0.011f}, {4, 0.09f, 0.1f},  {3, 0.29f, 0.31f},
                        {2, 0.49f, 0.5f},    {1, 0.69f, 0.71f}, {9, 0.69f, 0.71f}};
  for (const Case& c : cases) {
    engine::RandomScript script;
    script.Values({c.below, c.at});
    EXPECT_TRUE(ProbCalc::TryGather(c.rarity)) << c.rarity;
    EXPECT_FALSE(ProbCalc::TryGather(c.rarity)) << c.rarity;
  }
}

TEST(ProbCalcTest, EveryRollReseedsTheSharedGenerator) {
  ProbCalc::GetRandomValue();
  int32_t a = engine::Random::Range(0, 1 << 30);
  ProbCalc::GetRandomValue();
  int32_t b = engine::Random::Range(0, 1 << 30);
  ProbCalc::GetRandomValue();
  int32_t c = engine::Random::Range(0, 1 << 30);
  // Three fresh seeds giving the same 30-bit draw would be a one in 2^60 event.
  EXPECT_FALSE(a == b && b == c);
}

}  // namespace
}  // namespace tabiji
