/*
 * Checks how a material template is built from a sheet row and how a stack reads its values back
 * through that template. The tests build a row, turn it into an IngredientBase and, where a stack
 * is needed, wrap a pointer to it in an Ingredient. Tables of cases cover the kind codes, the
 * rarity grades and the coloured names, including values that fall outside the known ones.
 */
#include <gtest/gtest.h>

#include "data/sheet/IngredientDB.h"
#include "items/Ingredient.h"
#include "items/IngredientBase.h"

namespace tabiji {
namespace {

using K = Ingredient::Kind;

// Grade and category vary by test. The fixed numbers 12, 3 and 8 all differ, so two fields swapped
// in the template would show up.
IngredientDBRow Row(int32_t rarity, std::string_view category = "wp") {
  IngredientDBRow row;
  row._uid = 12;
  row._rank = 3;
  row._rarity = rarity;
  row._name = "鉄鉱石";
  row._category = category;
  row._imgId = 8;
  return row;
}

TEST(IngredientBaseTest, BuiltFromItsRow) {
  const IngredientBase base(Row(2, "ha"));
  EXPECT_EQ(base.id, 12);
  EXPECT_EQ(base.rank, 3);
  EXPECT_EQ(base.rarity, 2);
  EXPECT_EQ(base.name, "鉄鉱石");
  EXPECT_EQ(base.kind, K::HeavyArmor);
  EXPECT_EQ(base.imgId, 8);
}

TEST(IngredientTest, KindCodes) {
  const std::pair<const char*, K> cases[] = {
      {"wp", K::Weapon},   {"la", K::LightArmor}, {"ha", K::HeavyArmor}, {"g1", K::General1},
      {"g2", K::General2}, {"g3", K::General3},   {"r1", K::Rare1},      {"r2", K::Rare2},
      {"r3", K::Rare3},    {"HA", K::Unknown},    {"g4", K::Unknown},    {"", K::Unknown},
      {" ha", K::Unknown}, {"g0", K::Unknown},    {"r4", K::Unknown},    {"wa", K::Unknown},
  };
  // Codes match exactly, with no trimming or case folding: "ha" is HeavyArmor, while "HA" and "
  // ha" are Unknown.
  for (const auto& [code, kind] : cases) EXPECT_EQ(Ingredient::GetKindByStr(code), kind) << code;
}

TEST(IngredientTest, RarityIsTheGradeMinusOne) {
  const std::pair<int32_t, Item::Rarity> cases[] = {
      {1, Item::Rarity::Normal}, {2, Item::Rarity::Magic}, {3, Item::Rarity::Rare},
      {4, Item::Rarity::Epic},   {5, Item::Rarity::God},
  };
  for (const auto& [grade, rarity] : cases) {
    const IngredientBase base(Row(grade));
    // The stack reads its rarity through the pointer, so base must outlive it.
    EXPECT_EQ(Ingredient(&base, 1).rarity(), rarity) << grade;
  }
}

TEST(IngredientTest, ReadsItsTemplate) {
  const IngredientBase base(Row(1));
  const Ingredient stack(&base, 40);
  EXPECT_EQ(stack.num, 40);
  EXPECT_EQ(stack.category(), Item::Category::ingredient);
  EXPECT_EQ(stack.Lv(), 3);
  // Power is the rank of 3 and does not grow with the 40 pieces.
  EXPECT_EQ(stack.TotalPower(), 3);
  EXPECT_EQ(stack.Name(), "鉄鉱石");
  EXPECT_EQ(stack.ToString("d"), "");
  EXPECT_EQ(stack.GetSprite(), (engine::SpriteRef{"ingredients", 8}));
}

TEST(IngredientTest, NameColourByRarity) {
  const std::pair<int32_t, const char*> cases[] = {
      {1, "鉄鉱石"},
      {2, "<#90ee90>鉄鉱石"},
      {3, "<#d8bfd8>鉄鉱石"},
      {4, "<#ffa07a>鉄鉱石"},
      {5, "<#ff6347>鉄鉱石"},
      // A grade outside the table shows the plain name.
      {0, "鉄鉱石"},
      {9, "鉄鉱石"},
  };
  for (const auto& [grade, text] : cases) {
    const IngredientBase base(Row(grade));
    EXPECT_EQ(Ingredient(&base, 1).ToStringName(), text) << grade;
  }
}

}  // namespace
}  // namespace tabiji
