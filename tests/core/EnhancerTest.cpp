/*
 * Checks the Enhancer helpers: weighted and uniform picks, delayed calls, number and colour text,
 * and the popup movement. Random results are pinned by a RandomScript that hands out listed draws
 * in order, so the calls after it must keep their sequence. Timed helpers run on a local Scene
 * that moves only when the test ticks it.
 */
#include <gtest/gtest.h>

#include <list>
#include <map>

#include "core/Enhancer.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/Scene.h"
#include "engine/widgets/RectTransform.h"

namespace tabiji {
namespace {

// Draws count from 1 and the first running total to reach the draw wins. Weights 3, 1, 2 give
// totals 3, 4, 6, so draws 1 and 3 pick index 0, 4 picks 1 and 6 picks 2. With no weight at all
// the answer is -1.
TEST(EnhancerTest, GetIndexByWeightTable) {
  for (int i = 0; i < 200; ++i) ASSERT_EQ(Enhancer::GetIndexByWeightTable({0, 5, 0}), 1);
  EXPECT_EQ(Enhancer::GetIndexByWeightTable({0, 0, 0}), -1);
  EXPECT_EQ(Enhancer::GetIndexByWeightTable({}), -1);
  engine::RandomScript script;
  script.Ints({1, 3, 4, 6});
  EXPECT_EQ(Enhancer::GetIndexByWeightTable({3, 1, 2}), 0);
  EXPECT_EQ(Enhancer::GetIndexByWeightTable({3, 1, 2}), 0);
  EXPECT_EQ(Enhancer::GetIndexByWeightTable({3, 1, 2}), 1);
  EXPECT_EQ(Enhancer::GetIndexByWeightTable({3, 1, 2}), 2);
}

// Draws here are positions from 0: 1 is the map's second key in sorted order, 2 the list's third
// element.
TEST(EnhancerTest, PickOneFollowsEnumerationOrder) {
  EXPECT_EQ(Enhancer::PickOne(std::vector<int>{42}), 42);
  std::map<int, std::string> names{{3, "c"}, {1, "a"}, {2, "b"}};
  engine::RandomScript script;
  script.Ints({1, 2});
  EXPECT_EQ(Enhancer::PickOne(names).second, "b");
  EXPECT_EQ(Enhancer::PickOne(std::list<char>{'x', 'y', 'z'}), 'z');
  engine::LogCapture capture;
  EXPECT_EQ(Enhancer::PickOne(std::vector<int>{}), 0);
  EXPECT_TRUE(capture.Contains("PickOne of an empty collection"));
}

class Host : public engine::Component {};

// Twenty ticks at time scale 0 add no game time; six more at scale 1 make 0.6 s, past the 0.5 s
// delay.
TEST(EnhancerTest, DelayMethodWaitsInGameTime) {
  engine::Scene scene;
  Host& host = scene.CreateObject("h").AddComponent<Host>();
  int calls = 0;
  std::string got;
  scene.SetTimeScale(0.0f);
  host.StartRoutine(Enhancer::DelayMethod(&host, 0.5f, [&] { ++calls; }));
  host.StartRoutine(Enhancer::DelayMethod(
      &host, 0.5f, [&](std::string a, int b) { got = a + std::to_string(b); }, std::string("x"),
      7));
  for (int i = 0; i < 20; ++i) scene.Tick(0.1f);
  EXPECT_EQ(calls, 0);
  scene.SetTimeScale(1.0f);
  for (int i = 0; i < 6; ++i) scene.Tick(0.1f);
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(got, "x7");
}

// INT64_MIN has no positive counterpart in 64 bits, so plain negation would overflow. 1234.5 tells
// rounding half up from half to even, which would give 1,234.
TEST(EnhancerTest, TextHelpers) {
  EXPECT_EQ(Enhancer::WithComma(0), "0");
  EXPECT_EQ(Enhancer::WithComma(999), "999");
  EXPECT_EQ(Enhancer::WithComma(1000), "1,000");
  EXPECT_EQ(Enhancer::WithComma(-1234567), "-1,234,567");
  EXPECT_EQ(Enhancer::WithComma(INT64_MIN), "-9,223,372,036,854,775,808");
  EXPECT_EQ(Enhancer::WithComma(1234.5), "1,235");
  EXPECT_EQ(Enhancer::WithColor("火", "red"), "<color=red>火</color>");
}

}  // namespace
}  // namespace tabiji

namespace tabiji {
namespace {

TEST(EnhancerPopupTest, PopupMoveRisesDriftsAndSettlesBack) {
  engine::Scene scene;
  engine::GameObject& number = scene.CreateObject("dmg");
  auto& rect = number.AddComponent<engine::RectTransform>();
  rect.SetLocalPosition({100.0f, 50.0f, 0.0f});
  engine::RandomScript script;
  script.Values({1.0f});  // the sideways drift: the far end, +10
  Enhancer::PopupMove(number, 5.0f, 0.3f);
  for (int i = 0; i < 10; ++i) scene.Tick(0.05f);
  EXPECT_FLOAT_EQ(rect.LocalPosition().y, 55.0f);
  EXPECT_FLOAT_EQ(rect.LocalPosition().x, 110.0f);
  EXPECT_EQ(rect.LocalScale(), engine::Vec3::One());

  engine::GameObject& bare = scene.CreateObject("bare");
  engine::LogCapture capture;
  Enhancer::PopupMove(bare, 5.0f, 0.3f);
  EXPECT_TRUE(capture.Contains("PopupMove needs a rect transform"));
}

}  // namespace
}  // namespace tabiji
