/*
 * Checks that a canvas group combines with the groups above it: alphas multiply, and one group
 * that does not block raycasts is enough to refuse them below it.
 */
#include <gtest/gtest.h>

#include "engine/Scene.h"
#include "engine/widgets/CanvasGroup.h"

namespace engine {
namespace {

TEST(CanvasGroupTest, GroupAlphaMultipliesUpTheHierarchy) {
  Scene scene;
  GameObject& toast = scene.CreateObject("toast");
  toast.AddComponent<CanvasGroup>().SetAlpha(0.5f);
  GameObject& label = toast.CreateChild("label");
  auto& inner = label.AddComponent<CanvasGroup>();
  inner.SetAlpha(0.5f);
  inner.SetBlocksRaycasts(false);
  // 0.5 from the toast times 0.5 from the label's own group.
  EXPECT_FLOAT_EQ(CanvasGroup::EffectiveAlpha(label), 0.25f);
  EXPECT_FALSE(CanvasGroup::AllowsRaycasts(label));
  EXPECT_TRUE(CanvasGroup::AllowsRaycasts(toast));
}

}  // namespace
}  // namespace engine
