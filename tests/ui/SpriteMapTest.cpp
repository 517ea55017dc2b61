/*
 * Checks how SpriteMap turns JSON lists into sprite entries found by list name and index. Load
 * reads a file and Parse takes text directly; neither throws on bad input here, but logs a line
 * and keeps what can be used. A log capture is set up before each map is made, so its messages can
 * be checked too.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/Log.h"
#include "ui/SpriteMap.h"

namespace tabiji {
namespace {

const std::string FIXTURE = std::string(TABIJI_TEST_FIXTURES_DIR) + "/sprites/sprites.json";

TEST(SpriteMapTest, ReadsEntriesWithTheirColoursAndIds) {
  engine::LogCapture capture;
  SpriteMap map = SpriteMap::Load(FIXTURE);
  EXPECT_EQ(capture.CountAtLeast(engine::LogLevel::Warning), 0);
  EXPECT_EQ(map.Count("bgs"), 5);
  const SpriteEntry* swordsman = map.Find({"jobs", 0});
  ASSERT_NE(swordsman, nullptr);
  EXPECT_EQ(swordsman->emoji, "🗡️");
  EXPECT_EQ(swordsman->label, "剣士");
  EXPECT_EQ(swordsman->background->ToHex(), "#3a3a5aff");
  const SpriteEntry* mage = map.Find({"jobs", 1});
  ASSERT_NE(mage, nullptr);
  // A colour is optional: leaving it out gives an empty value and, as the count above shows, no
  // warning.
  EXPECT_FALSE(mage->color.has_value());
  // An index past the end, a negative index and an unknown list each give null, so callers must
  // check the result.
  EXPECT_EQ(map.Find({"jobs", 2}), nullptr);
  EXPECT_EQ(map.Find({"jobs", -1}), nullptr);
  EXPECT_EQ(map.Find({"nothing", 0}), nullptr);
  // The id is built from the name and index alone; this map has no jobs entry at 3.
  EXPECT_EQ(SpriteMap::SpriteId({"jobs", 3}), "jobs/3");
  EXPECT_EQ(SpriteMap::SpriteId({}), "");
}

TEST(SpriteMapTest, ABrokenEntryStaysInPlaceSoLaterIdsHold) {
  engine::LogCapture capture;
  SpriteMap map = SpriteMap::Parse(R"({"lists": {
      "jobs": [{"emoji": "A"}, 7, {"label": "no emoji"}, {"emoji": "D", "color": "red"}],
      "bgs": "not a list",
      "extra": []}})",
                                   "test");
  // Broken entries keep their slots. Dropping the 7 would move "D" from index 3 to 2, and saved
  // indices would show the wrong sprite.
  ASSERT_EQ(map.Count("jobs"), 4);
  EXPECT_EQ(map.Find({"jobs", 1})->emoji, "");
  EXPECT_EQ(map.Find({"jobs", 2})->label, "no emoji");
  EXPECT_EQ(map.Find({"jobs", 3})->emoji, "D");
  // A bad colour costs the entry its colour and nothing else.
  EXPECT_FALSE(map.Find({"jobs", 3})->color.has_value());
  EXPECT_TRUE(capture.Contains("Sprite map test: jobs/1 is not an object"));
  EXPECT_TRUE(capture.Contains("Sprite map test: jobs/2: no emoji"));
  EXPECT_TRUE(capture.Contains("Sprite map test: jobs/3: bad color \"red\""));
  EXPECT_TRUE(capture.Contains("list \"bgs\" is not an array"));
  // A value that is not an array leaves no list behind, whereas an empty array still counts as
  // one.
  EXPECT_FALSE(map.HasList("bgs"));
  EXPECT_TRUE(map.HasList("extra"));
}

TEST(SpriteMapTest, AMissingOrBrokenFileGivesAnEmptyMapAndALogLine) {
  struct Case {
    const char* name;
    std::string text;  // empty: read a file that does not exist
    const char* logged;
  };
  const Case cases[] = {
      {"missing file", "", "Sprite map not found:"},
      {"not json", "{\"lists\": [", "is not valid JSON"},
      {"no lists", "{\"sprites\": {}}", "has no \"lists\" object"},
      {"lists not an object", "{\"lists\": []}", "has no \"lists\" object"},
      {"top level not an object", "[1, 2]", "has no \"lists\" object"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    engine::LogCapture capture;
    SpriteMap map =
        c.text.empty() ? SpriteMap::Load(FIXTURE + ".missing") : SpriteMap::Parse(c.text, "test");
    // Whatever the cause, the caller gets a usable map without lists.
    EXPECT_TRUE(map.Lists().empty());
    EXPECT_TRUE(capture.Contains(c.logged));
  }
}

}  // namespace
}  // namespace tabiji
