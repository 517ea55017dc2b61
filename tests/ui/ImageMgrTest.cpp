/*
 * Checks how ImageMgr turns an id into a sprite reference, and what it returns when the id or the
 * whole list is not there. Most tests read a sprite map from the fixtures directory, while the
 * last parses a small one inline so that lists can be missing. Sprite lookups fall back to entry
 * zero, but event result effects give null instead, and the tests keep these two rules apart.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/widgets/Image.h"
#include "ui/ImageMgr.h"

namespace tabiji {
namespace {

// The sprites are loaded in the constructor, so a test can look them up at once.
struct ImageFixture {
  engine::Scene scene;
  ImageMgr& images = scene.CreateObject("ImageMgr").AddComponent<ImageMgr>();

  ImageFixture() {
    images.LoadSprites(
        SpriteMap::Load(std::string(TABIJI_TEST_FIXTURES_DIR) + "/sprites/sprites.json"));
  }
};

// Probes both edges of each list. With equips, whose last id is 2, id 2 returns itself, while 3
// and -1 both return entry 0.
TEST(ImageMgrTest, EachLookupReadsItsListAndFallsBackToEntryZero) {
  ImageFixture f;
  using Lookup = std::function<engine::SpriteRef(const ImageMgr&, int32_t)>;
  struct Case {
    const char* list;
    Lookup lookup;
    // Has to agree with sprites.json: adding a sprite to a list there moves its edge, and the
    // check one past the end then fails.
    int32_t last;  // the last id in the fixture's list
  };
  const Case cases[] = {
      {"equips", [](const ImageMgr& m, int32_t id) { return m.Equip(id); }, 2},
      {"placeBgs", [](const ImageMgr& m, int32_t id) { return m.PlaceBG(id); }, 0},
      {"jobs", [](const ImageMgr& m, int32_t id) { return m.Job(id); }, 1},
      {"invests", [](const ImageMgr& m, int32_t id) { return m.Invest(id); }, 0},
      {"ingredients", [](const ImageMgr& m, int32_t id) { return m.Ingredient(id); }, 1},
      {"enemies", [](const ImageMgr& m, int32_t id) { return m.Enemy(id); }, 0},
      {"bgs", [](const ImageMgr& m, int32_t id) { return m.BG(id); }, 4},
      {"skills", [](const ImageMgr& m, int32_t id) { return m.Skill(id); }, 1},
      {"skillTypes", [](const ImageMgr& m, int32_t id) { return m.SkillType(id); }, 3},
      {"events", [](const ImageMgr& m, int32_t id) { return m.EventSprite(id); }, 1},
  };
  for (const Case& c : cases) {
    // Names the list in a failure message, since the cases share the same three checks.
    SCOPED_TRACE(c.list);
    EXPECT_EQ(c.lookup(f.images, c.last), (engine::SpriteRef{c.list, c.last}));
    EXPECT_EQ(c.lookup(f.images, c.last + 1), (engine::SpriteRef{c.list, 0}));
    EXPECT_EQ(c.lookup(f.images, -1), (engine::SpriteRef{c.list, 0}));
  }
}

TEST(ImageMgrTest, EventResultEffectsAreTemplatesAndNothingOutOfRange) {
  ImageFixture f;
  // The fixture's last effect is 1, so 2 is one past the end. Falling back to entry zero here
  // would show the wrong result.
  EXPECT_EQ(f.images.EventResultSpriteEffect(2), nullptr);
  EXPECT_EQ(f.images.EventResultSpriteEffect(-1), nullptr);
  const engine::Template* effect = f.images.EventResultSpriteEffect(1);
  ASSERT_NE(effect, nullptr);
  engine::GameObject& panel = f.scene.CreateObject("eventParentPanel");
  // The lookup hands out a template, so it has to be instantiated under a parent before there is
  // an Image to inspect.
  engine::GameObject& shown = f.scene.Instantiate(*effect, &panel);
  ASSERT_NE(shown.GetComponent<engine::Image>(), nullptr);
  EXPECT_EQ(shown.GetComponent<engine::Image>()->GetSprite(),
            (engine::SpriteRef{"eventResults", 1}));
}

TEST(ImageMgrTest, ResolveFoldsAnItemsOwnSpriteIntoItsList) {
  ImageFixture f;
  // An unknown equipment category (15) draws the first equipment sprite.
  EXPECT_EQ(f.images.Resolve({"equips", 15}), (engine::SpriteRef{"equips", 0}));
  EXPECT_EQ(f.images.Resolve({"ingredients", 1}), (engine::SpriteRef{"ingredients", 1}));
  // This list is not among those looked up above, and its reference comes back unchanged, index
  // included.
  EXPECT_EQ(f.images.Resolve({"frontEnd", 9}), (engine::SpriteRef{"frontEnd", 9}));
}

TEST(ImageMgrTest, AListMissingFromTheMapIsLoggedAndDrawsNothing) {
  engine::Scene scene;
  ImageMgr& images = scene.CreateObject("ImageMgr").AddComponent<ImageMgr>();
  // Has to exist before LoadSprites, because the missing lists are reported during that call.
  engine::LogCapture capture;
  images.LoadSprites(SpriteMap::Parse(R"({"lists": {"bgs": [{"emoji": ""}]}})", "test"));
  EXPECT_TRUE(capture.Contains("Sprite map has no list: skills"));
  EXPECT_TRUE(capture.Contains("Sprite map has no list: eventResults"));
  EXPECT_FALSE(capture.Contains("Sprite map has no list: bgs"));
  EXPECT_TRUE(images.Skill(0).Empty());
  // One entry is enough for the fallback: BG(3) becomes entry 0. Skill(0) above has no list to
  // fall back to, so its reference is empty.
  EXPECT_EQ(images.BG(3), (engine::SpriteRef{"bgs", 0}));
  EXPECT_EQ(images.EventResultSpriteEffect(0), nullptr);
}

}  // namespace
}  // namespace tabiji
