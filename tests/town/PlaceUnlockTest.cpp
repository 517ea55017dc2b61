/*
 * Checks both ways to make a PlaceUnlock, from a sheet row or from just a kind, a value and a
 * title, and then the text rules around it. Kind parsing, labels and description formatting are
 * static, so they are also tested without building an unlock. Malformed descriptions are expected
 * to survive unchanged and leave a log line.
 */
#include <gtest/gtest.h>

#include "data/TextArena.h"
#include "data/sheet/PlaceLvDB.h"
#include "engine/Log.h"
#include "town/PlaceUnlock.h"

namespace tabiji {
namespace {

using K = PlaceUnlock::Kind;

TEST(PlaceUnlockTest, BuiltFromItsRow) {
  PlaceLvDBRow row;
  row._uid = 31;
  row._placeId = 4;
  row._openUid = 30;
  row._point = 12;
  row._title = "採集量アップ";
  row._desc = "採集量+{0}";
  row._kind = "drop";
  row._val = 15;
  // Declared before the unlock and so destroyed after it, which keeps text stored in the arena
  // valid for the unlock's whole life.
  TextArena texts;
  const PlaceUnlock unlock(row, texts);
  EXPECT_FALSE(unlock.unlocked);
  EXPECT_EQ(unlock.id, 31);
  EXPECT_EQ(unlock.placeId, 4);
  EXPECT_EQ(unlock.openId, 30);
  EXPECT_EQ(unlock.point, 12);
  EXPECT_EQ(unlock.title, "採集量アップ");
  EXPECT_EQ(unlock.desc, "採集量+15");
  EXPECT_EQ(unlock.kind, K::Drop);
  EXPECT_EQ(unlock.val, 15);
  EXPECT_EQ(unlock.GetSprite(), (engine::SpriteRef{"invests", 7}));
}

TEST(PlaceUnlockTest, FixedEntrySetsOnlyItsThreeFields) {
  const PlaceUnlock entry(K::Adv, 4, "探索");
  EXPECT_EQ(entry.kind, K::Adv);
  EXPECT_EQ(entry.val, 4);
  EXPECT_EQ(entry.title, "探索");
  EXPECT_EQ(entry.id, 0);
  EXPECT_EQ(entry.openId, 0);
  EXPECT_FALSE(entry.unlocked);
}

// The match is exact and case-sensitive. "adv" and "rare" give Unknown although kinds called Adv
// and Rare exist.
TEST(PlaceUnlockTest, KindStrings) {
  const std::pair<const char*, K> cases[] = {
      {"place", K::Place}, {"gather", K::Gather},  {"shop", K::Shop},       {"hire", K::Hire},
      {"smith", K::Smith}, {"drop", K::Drop},      {"success", K::Success}, {"arare", K::AdvRare},
      {"aexp", K::AdvExp}, {"atime", K::AdvTime},  {"Shop", K::Unknown},    {"rare", K::Unknown},
      {"adv", K::Unknown}, {"invest", K::Unknown}, {"", K::Unknown},
  };
  for (const auto& [text, kind] : cases) EXPECT_EQ(PlaceUnlock::GetKindByStr(text), kind) << text;
}

TEST(PlaceUnlockTest, MenuKinds) {
  // The loop relies on Unknown being the last enumerator. A kind added before it is covered too,
  // and is expected not to be a menu.
  for (int32_t k = 0; k <= static_cast<int32_t>(K::Unknown); ++k) {
    const K kind = static_cast<K>(k);
    const bool menu = kind == K::Gather || kind == K::Shop || kind == K::Hire;
    EXPECT_EQ(PlaceUnlock(kind, 0, "").IsMenu(), menu) << k;
  }
}

// The second argument only decides whether there is a label: an empty one gives an empty result
// for each kind, even Unknown.
TEST(PlaceUnlockTest, ToStringKind) {
  const std::pair<K, const char*> labels[] = {
      {K::Gather, "採集開放"},   {K::Hire, "雇用開放"},      {K::Smith, "鍛冶屋"},
      {K::Rare, "採集レア発見"}, {K::Success, "採集大成功"}, {K::Shop, "Unknown"},
      {K::Adv, "Unknown"},       {K::AdvTime, "Unknown"},    {K::Unknown, "Unknown"},
  };
  for (const auto& [kind, label] : labels) {
    EXPECT_EQ(PlaceUnlock::ToStringKind(kind, "x"), label);
    EXPECT_EQ(PlaceUnlock::ToStringKind(kind, ""), "");
  }
}

// Each {0} is replaced, and doubled braces collapse to single ones without being filled in, so
// "{{0}}" becomes "{0}".
TEST(PlaceUnlockTest, DescPlaceholder) {
  const std::pair<const char*, const char*> cases[] = {
      {"{0}", "15"},          {"経験値+{0}%", "経験値+15%"},
      {"{0}と{0}", "15と15"}, {"なし", "なし"},
      {"{{0}}", "{0}"},       {"", ""},
  };
  engine::LogCapture capture;
  for (const auto& [pattern, text] : cases) EXPECT_EQ(PlaceUnlock::FormatDesc(pattern, 15), text);
  EXPECT_EQ(capture.Entries().size(), 0u);
  // The value brings its own sign, so the minus in the pattern and that of -3 both appear.
  EXPECT_EQ(PlaceUnlock::FormatDesc("-{0}", -3), "--3");
}

TEST(PlaceUnlockTest, DescWithABadBraceIsKeptAndLogged) {
  // A wrong index, an unclosed brace and a lone closing brace: the whole pattern comes back, with
  // no partial replacement.
  for (const char* pattern : {"{1}", "値{0", "a}b"}) {
    // A fresh capture per pattern keeps an earlier pattern's message from satisfying the check.
    engine::LogCapture capture;
    EXPECT_EQ(PlaceUnlock::FormatDesc(pattern, 15), pattern);
    EXPECT_TRUE(capture.Contains("Unexpected brace in desc:")) << pattern;
  }
}

}  // namespace
}  // namespace tabiji
