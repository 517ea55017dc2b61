/*
 * Checks a value of five whole numbers, str, mag, vit, agi and luk: how it is built, added, set,
 * compared, drawn at random and turned into text. Results are mostly compared as whole objects, so
 * a value that lands in the wrong field fails as surely as a wrong amount. A LogCapture has to
 * exist before the call whose messages a test reads. Random draws are steered by a script or by a
 * fixed seed, which keeps each run the same.
 */
#include <gtest/gtest.h>

#include <climits>

#include "characters/Attribute.h"
#include "engine/Log.h"
#include "engine/Random.h"

namespace tabiji {
namespace {

TEST(AttributeTest, ConstructorsAndGetListUseCanonicalOrder) {
  Attribute fromInts(1, 2, 3, 4, 5);
  EXPECT_EQ(fromInts.str, 1);
  EXPECT_EQ(fromInts.mag, 2);
  EXPECT_EQ(fromInts.vit, 3);
  EXPECT_EQ(fromInts.agi, 4);
  EXPECT_EQ(fromInts.luk, 5);
  EXPECT_EQ(fromInts.GetList(), (std::vector<int32_t>{1, 2, 3, 4, 5}));
  EXPECT_EQ(Attribute(std::vector<int32_t>{1, 2, 3, 4, 5}), fromInts);
  EXPECT_EQ(Attribute(), Attribute(0, 0, 0, 0, 0));
}

// Missing values stay zero and are reported, while a sixth value is dropped without a message. The
// capture is cleared in between, so the last check sees only what the long list logs.
TEST(AttributeTest, ShortListLeavesMissingValuesZeroAndLogs) {
  engine::LogCapture capture;
  EXPECT_EQ(Attribute(std::vector<int32_t>{7, 8}), Attribute(7, 8, 0, 0, 0));
  EXPECT_TRUE(capture.Contains("expected 5"));
  capture.Clear();
  EXPECT_EQ(Attribute(std::vector<int32_t>{1, 2, 3, 4, 5, 6}), Attribute(1, 2, 3, 4, 5));
  EXPECT_TRUE(capture.Entries().empty());
}

TEST(AttributeTest, SumAddsEachFieldAndSaturates) {
  EXPECT_EQ(Attribute::Sum({}), Attribute());
  EXPECT_EQ(Attribute::Sum({Attribute(1, 2, 3, 4, 5), Attribute(10, 20, 30, 40, 50)}),
            Attribute(11, 22, 33, 44, 55));
  // INT_MAX + 1 stays at INT_MAX and INT_MIN - 1 stays at INT_MIN; plain int addition would
  // overflow here, which is undefined.
  EXPECT_EQ(Attribute::Sum({Attribute(INT_MAX, 0, 0, 0, INT_MIN), Attribute(1, 0, 0, 0, -1)}),
            Attribute(INT_MAX, 0, 0, 0, INT_MIN));
}

// The text is case-sensitive: "str" sets str, but "STR" is an unknown word and sets luk, as do an
// empty text and a kind outside the enum.
TEST(AttributeTest, SetByKindAndByTextFallBackToLuck) {
  struct Case {
    Attribute::Kind kind;
    std::string_view text;
    Attribute expected;
  };
  const Case cases[] = {
      {Attribute::Kind::STR, "str", Attribute(9, 0, 0, 0, 0)},
      {Attribute::Kind::MAG, "mag", Attribute(0, 9, 0, 0, 0)},
      {Attribute::Kind::VIT, "vit", Attribute(0, 0, 9, 0, 0)},
      {Attribute::Kind::AGI, "agi", Attribute(0, 0, 0, 9, 0)},
      {Attribute::Kind::LUK, "luk", Attribute(0, 0, 0, 0, 9)},
      {static_cast<Attribute::Kind>(7), "STR", Attribute(0, 0, 0, 0, 9)},
      {static_cast<Attribute::Kind>(-1), "", Attribute(0, 0, 0, 0, 9)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.text));
    Attribute byKind;
    byKind.Set(c.kind, 9);
    EXPECT_EQ(byKind, c.expected);
    Attribute byText;
    byText.SetAttribute(c.text, 9);
    EXPECT_EQ(byText, c.expected);
  }
}

TEST(AttributeTest, EnoughAttributeNeedsEveryField) {
  const Attribute have(3, 3, 3, 3, 3);
  EXPECT_TRUE(have.EnoughAttribute(have));
  EXPECT_TRUE(have.EnoughAttribute(Attribute()));
  // Raises one requirement at a time to 4 against 3, e.g. 3 3 4 3 3 for i = 2, so a comparison
  // that skips a field fails at that index.
  for (int i = 0; i < 5; ++i) {
    std::vector<int32_t> need(5, 3);
    need[i] = 4;
    EXPECT_FALSE(have.EnoughAttribute(Attribute(need))) << "field " << i;
  }
}

TEST(AttributeTest, GenRandomAttributeDrawsInclusiveRangeInOrder) {
  EXPECT_EQ(Attribute::GenRandomAttribute(0), Attribute());
  {
    // Scripted ints are clamped into the asked range, so 9s show the top is maxVal.
    engine::RandomScript script;
    script.Ints({9, 9, 9, 9, 9});
    EXPECT_EQ(Attribute::GenRandomAttribute(3), Attribute(3, 3, 3, 3, 3));
  }
  {
    engine::RandomScript script;
    // Uneven values show that the draws fill str, mag, vit, agi and luk in that order, and the
    // empty script shows that none is left over.
    script.Ints({1, 2, 3, 0, 2});
    EXPECT_EQ(Attribute::GenRandomAttribute(3), Attribute(1, 2, 3, 0, 2));
    EXPECT_EQ(script.PendingInts(), 0u);
  }
  engine::Random::InitState(11);
  // Over 500 draws from 0 to 3, a field that never reaches 3 is practically impossible, so a
  // highest value below 3 means the top is excluded.
  std::vector<int32_t> highest(5, 0);
  for (int n = 0; n < 500; ++n) {
    const std::vector<int32_t> list = Attribute::GenRandomAttribute(3).GetList();
    for (int i = 0; i < 5; ++i) {
      ASSERT_GE(list[i], 0);
      ASSERT_LE(list[i], 3);
      highest[i] = std::max(highest[i], list[i]);
    }
  }
  EXPECT_EQ(highest, (std::vector<int32_t>(5, 3)));
  // A wrapped exclusive bound would be an empty range, which yields only zeros.
  EXPECT_NE(Attribute::GenRandomAttribute(INT_MAX), Attribute());
}

TEST(AttributeTest, ValueTextIsColouredBySize) {
  // 4 and 5, then 9 and 10, stand on either side of the two colour limits.
  const std::pair<int32_t, std::string> cases[] = {
      {-1, "-1"},
      {0, "0"},
      {4, "4"},
      {5, "<color=\"orange\">5</color>"},
      {9, "<color=\"orange\">9</color>"},
      {10, "<color=\"red\">10</color>"},
      {123, "<color=\"red\">123</color>"},
  };
  for (const auto& [v, text] : cases) EXPECT_EQ(Attribute::ToString(v), text) << v;
}

TEST(AttributeTest, GradeLabelsAndOutOfRange) {
  engine::LogCapture capture;
  EXPECT_EQ(Attribute::ToStringAttribute(0), "<color=\"orange\">G(0) ");
  EXPECT_EQ(Attribute::ToStringAttribute(1), "G+");
  EXPECT_EQ(Attribute::ToStringAttribute(8), "C ");
  EXPECT_EQ(Attribute::ToStringAttribute(14), "S ");
  EXPECT_EQ(Attribute::ToStringAttribute(15), "S+");
  EXPECT_FALSE(capture.Contains("OUTBOUND"));
  // The fallback is a bare "S", unlike grade 14, which has a space after it. Each of the two calls
  // logs once.
  EXPECT_EQ(Attribute::ToStringAttribute(-1), "S");
  EXPECT_EQ(Attribute::ToStringAttribute(16), "S");
  EXPECT_EQ(capture.Count("OUTBOUND"), 2);
}

TEST(AttributeTest, DevelopmentText) {
  EXPECT_EQ(Attribute(1, -2, 3, 40, 5).ToString(), "Attr:1 -2 3 40 5");
}

}  // namespace
}  // namespace tabiji
