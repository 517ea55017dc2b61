/*
 * Checks how a rect's world position and scale follow from its parents, and how setting a world
 * position is turned back into a local one.
 */
#include <gtest/gtest.h>

#include "engine/Scene.h"
#include "engine/widgets/RectTransform.h"

namespace engine {
namespace {

TEST(RectTransformTest, WorldPositionComposesParentsPositionsAndScales) {
  Scene scene;
  GameObject& area = scene.CreateObject("enemyAvatarParent");
  auto& areaRect = area.AddComponent<RectTransform>();
  areaRect.SetLocalPosition({100, 50, 0});
  areaRect.SetLocalScale({2, 2, 1});
  GameObject& plain = area.CreateChild("plain");  // no rect: passes its parent's space on
  auto& avatar = plain.CreateChild("avatar").AddComponent<RectTransform>();
  avatar.SetLocalPosition({10, -5, 0});
  // The parent's scale applies to the offset: 100 + 10 * 2 and 50 - 5 * 2.
  EXPECT_EQ(avatar.Position(), (Vec3{120, 40, 0}));
  EXPECT_EQ(avatar.LossyScale(), (Vec3{2, 2, 1}));

  auto& placeholder = scene.CreateObject("pos0").AddComponent<RectTransform>();
  placeholder.SetLocalPosition({60, 80, 0});
  avatar.SetPosition(placeholder.Position());
  // The inverse: (60 - 100) / 2 and (80 - 50) / 2.
  EXPECT_EQ(avatar.LocalPosition(), (Vec3{-20, 15, 0}));
  EXPECT_EQ(avatar.Position(), (Vec3{60, 80, 0}));

  areaRect.SetLocalScale({0, 1, 1});
  avatar.SetPosition({0, 0, 0});
  // Zero scale cannot be divided out, so x keeps its -20, while y becomes 0 - 50.
  EXPECT_EQ(avatar.LocalPosition(), (Vec3{-20, -50, 0})) << "x cannot move under zero scale";
}

}  // namespace
}  // namespace engine
