/*
 * Checks the random source behind the game: range limits, repeatable seeds, and scripted values
 * that are used up before the generator is asked. The generator's state is shared by all callers,
 * so tests that compare exact sequences seed it first. A separate crypto source can be seeded for
 * a scope to replay its output.
 */
#include <gtest/gtest.h>

#include <set>

#include "engine/Random.h"

namespace engine {
namespace {

TEST(RandomTest, IntegerRangeExcludesUpperBound) {
  Random::InitState(7);
  std::set<int32_t> seen;
  for (int i = 0; i < 2000; ++i) {
    int32_t v = Random::Range(1, 4);
    ASSERT_GE(v, 1);
    ASSERT_LT(v, 4);
    seen.insert(v);
  }
  EXPECT_EQ(seen, (std::set<int32_t>{1, 2, 3}));
  EXPECT_EQ(Random::Range(5, 5), 5);
  // An empty or reversed range gives its lower bound.
  EXPECT_EQ(Random::Range(5, 2), 5);
}

TEST(RandomTest, ExtremeIntegerRangeDoesNotOverflow) {
  for (int i = 0; i < 100; ++i) {
    // The width of this range, 2^32 - 1, does not fit in a signed 32-bit integer.
    int32_t v = Random::Range(INT32_MIN, INT32_MAX);
    ASSERT_LT(v, INT32_MAX);
  }
}

TEST(RandomTest, FloatRangeIncludesBothEnds) {
  RandomScript script;
  // The fractions map linearly onto 2 to 4: 0 gives 2, 1 gives 4 and 0.5 gives 3.
  script.Values({0.0f, 1.0f, 0.5f});
  EXPECT_EQ(Random::Range(2.0f, 4.0f), 2.0f);
  EXPECT_EQ(Random::Range(2.0f, 4.0f), 4.0f);
  EXPECT_EQ(Random::Range(2.0f, 4.0f), 3.0f);
  Random::InitState(1);
  for (int i = 0; i < 1000; ++i) {
    float v = Random::Value();
    ASSERT_GE(v, 0.0f);
    ASSERT_LE(v, 1.0f);
  }
}

TEST(RandomTest, ReseedRepeatsTheSequence) {
  Random::InitState(42);
  int32_t a = Random::Range(0, 1000000);
  float b = Random::Value();
  Random::InitState(42);
  EXPECT_EQ(Random::Range(0, 1000000), a);
  EXPECT_EQ(Random::Value(), b);
}

TEST(RandomTest, ScriptedDrawsComeFirstThenTheGeneratorResumes) {
  Random::InitState(3);
  // The first draw after seeding. Scripted draws must not advance the generator, or the last check
  // below would see a later value.
  int32_t expected = Random::Range(0, 100);
  Random::InitState(3);
  {
    RandomScript script;
    script.Ints({2, 99});
    EXPECT_EQ(Random::Range(0, 10), 2);
    // The upper bound is excluded, so 99 becomes 9, not 10.
    EXPECT_EQ(Random::Range(0, 10), 9);  // clamped into the range
    EXPECT_EQ(script.PendingInts(), 0u);
    EXPECT_EQ(Random::Range(0, 100), expected);  // queue empty: the generator again
  }
}

TEST(RandomTest, ASeededCryptoSourceReplays) {
  auto run = [] {
    ScopedCryptoSeed seed(99);
    std::vector<int32_t> out;
    for (int i = 0; i < 4; ++i) out.push_back(CryptoRandom::NextInt32());
    return out;
  };
  EXPECT_EQ(run(), run());
  EXPECT_NE(run()[0], run()[1]);
}

TEST(RandomTest, CryptoSourceFillsBytes) {
  unsigned char buf[64] = {};
  CryptoRandom::Fill(buf, sizeof buf);
  // 64 random bytes are all zero with a chance of 2^-512.
  int nonZero = 0;
  for (unsigned char c : buf) nonZero += c != 0;
  EXPECT_GT(nonZero, 0);
}

}  // namespace
}  // namespace engine
