/*
 * Checks how paths of scene objects are matched against skin patterns, first on plain split
 * strings, then on real objects. The second test builds a small scene, reaches its objects through
 * a bridge and asks for the index of the pattern that applies, so that the order of the list comes
 * into play.
 */
#include <gtest/gtest.h>

#include <memory>

#include "bridge/SceneBridge.h"
#include "bridge/SkinPaths.h"
#include "engine/Scene.h"
#include "ui/SpriteMap.h"

namespace tabiji::app {
namespace {

TEST(SkinPathsTest, APatternMatchesNamesOneForOneWithWildcardsForOneOrARun) {
  struct Case {
    const char* pattern;
    const char* path;
    bool matches;
  };
  const Case cases[] = {
      {"Canvas", "Canvas", true},
      {"Canvas", "Canvas/MenuCtr", false},
      {"Canvas/MenuCtr", "Canvas", false},
      {"Canvas/MenuCtr/menuTgls/*", "Canvas/MenuCtr/menuTgls/quest", true},
      {"Canvas/MenuCtr/menuTgls/*", "Canvas/MenuCtr/menuTgls", false},
      {"Canvas/MenuCtr/menuTgls/*", "Canvas/MenuCtr/menuTgls/quest/icon", false},
      {"a/*/c", "a/b/c", true},
      {"a/*/c", "a/c", false},
      {"**/ItemIcon", "ItemIcon", true},
      {"**/ItemIcon", "Canvas/inventory/list/ItemIcon", true},
      {"**/ItemIcon", "Canvas/inventory/ItemIcon/star", false},
      {"a/**/hpBar", "a/hpBar", true},
      {"a/**/hpBar", "a/x/y/z/hpBar", true},
      {"a/**/hpBar", "b/x/hpBar", false},
      {"a/**/b/**/c", "a/x/b/y/z/c", true},
      {"a/**/b/**/c", "a/x/y/c", false},
      {"a/**", "a", true},
      {"a/**", "a/b/c", true},
      // Names are compared whole: a wildcard character inside a name is plain.
      {"a/b*", "a/bc", false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(SkinPaths::Matches(SkinPaths::Split(c.pattern), SkinPaths::Split(c.path)), c.matches)
        << c.pattern << " against " << c.path;
  }
}

TEST(SkinPathsTest, AnObjectGetsTheFirstPatternItsPathMatches) {
  engine::Scene scene;
  engine::GameObject& canvas = scene.CreateObject("Canvas");
  canvas.CreateChild("menu").CreateChild("tab");
  tabiji::SpriteMap sprites;
  SceneBridge bridge(scene, sprites);
  SkinPaths paths;
  // Order decides: Canvas/menu/tab fits entries 1 and 2 and gets 1, while Canvas fits just the
  // last, 3.
  paths.SetPatterns({"Canvas/other", "Canvas/*/tab", "**/tab", "Canvas"});

  EXPECT_EQ(paths.indexFor(bridge.find("Canvas/menu/tab")), 1);
  EXPECT_EQ(paths.indexFor(bridge.find("Canvas")), 3);
  EXPECT_EQ(paths.indexFor(bridge.find("Canvas/menu")), -1);
  // No object gives the same -1 as an object that no pattern fits.
  EXPECT_EQ(paths.indexFor(nullptr), -1);
  EXPECT_TRUE(paths.isTopLevel(bridge.find("Canvas")));
  EXPECT_FALSE(paths.isTopLevel(bridge.find("Canvas/menu")));
}

}  // namespace
}  // namespace tabiji::app
