/*
 * Checks that player scrolling respects the enabled axes and the range from 0 to 1, while code may
 * set a position directly, and that destroyed content is no longer returned.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/Scene.h"
#include "engine/widgets/ScrollView.h"

namespace engine {
namespace {

TEST(ScrollViewTest, PlayerScrollsOnlyTheEnabledAxesWithinRange) {
  Scene scene;
  GameObject& root = scene.CreateObject("scrollRect");
  ScrollView& view = root.AddComponent<ScrollView>();
  std::vector<Vec2> changes;
  view.onValueChanged.AddListener([&](Vec2 p) { changes.push_back(p); });

  view.Scroll({0.7f, 1.4f});                 // vertical only: x stays, y clamps to the top
  view.SetVerticalNormalizedPosition(0.0f);  // code may scroll to the newest line
  view.SetHorizontalNormalizedPosition(std::nanf(""));
  view.SetHorizontal(true);
  view.Scroll({-1.0f, 0.5f});
  // Two entries for four changes of position: the first scroll clamps to where the view already
  // was, and the NaN is ignored. The last one clamps x from -1 to 0.
  EXPECT_EQ(changes, (std::vector<Vec2>{{0.0f, 0.0f}, {0.0f, 0.5f}}));

  root.SetActive(false);
  view.Scroll({1.0f, 1.0f});
  // The scroll on the inactive object left the position alone.
  EXPECT_EQ(view.NormalizedPosition(), (Vec2{0.0f, 0.5f}));
}

TEST(ScrollViewTest, ContentReadsAsGoneOnceDestroyed) {
  Scene scene;
  GameObject& root = scene.CreateObject("scrollRect");
  ScrollView& view = root.AddComponent<ScrollView>();
  GameObject& content = root.CreateChild("parent");
  view.SetContent(&content);
  EXPECT_EQ(view.Content(), &content);
  scene.Destroy(content);
  scene.FlushDestroyed();
  EXPECT_EQ(view.Content(), nullptr);
}

}  // namespace
}  // namespace engine
