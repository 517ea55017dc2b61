/*
 * Checks how equipment is built from table rows and what it then reports. A row becomes a
 * template, an affix row becomes a bonus, and an equip points at one template and a list of
 * affixes, from which it works out rarity, total status, texts and the slot it fits. Equips do not
 * own either, so in these tests the templates and affixes are declared before the equips that use
 * them. The last equip tests rebuild one from saved ids through a fake lookup that logs its calls.
 */
#include <gtest/gtest.h>

#include <map>

#include "data/sheet/AffixDB.h"
#include "data/sheet/EquipmentDB.h"
#include "engine/Log.h"
#include "items/Affix.h"
#include "items/Equip.h"
#include "items/EquipBase.h"
#include "items/IEquipRecords.h"

namespace tabiji {
namespace {

using C = Item::Category;

// Builds a row whose id, level, name and rare flag are fixed, so two templates made from it share
// id 21 unless a test changes one. The effect is a view, so the caller's array must live until the
// row has been read; that is why tests keep it in a named local.
EquipmentDBRow Row(std::string_view category, int32_t hp = 0, int32_t atk = 0, int32_t matk = 0,
                   int32_t def = 0, std::span<const std::string_view> effect = {}) {
  EquipmentDBRow row;
  row._uid = 21;
  row._lv = 4;
  row._name = "鉄の剣";
  row._category = category;
  row._rare = true;
  row._hp = hp;
  row._atk = atk;
  row._matk = matk;
  row._def = def;
  row._effect = effect;
  return row;
}

// Only the numbers and the key vary. The key picks which status field receives val.
Affix MakeAffix(int32_t id, std::string_view key, int32_t val, int32_t rarity = 1) {
  AffixDBRow row;
  row._uid = id;
  row._rarity = rarity;
  row._category = key;
  row._val = val;
  return Affix(row);
}

TEST(EquipBaseTest, BuiltFromItsRow) {
  // The key and its number are one string: "atk10" ends up as atkMod 10, apart from the flat atk
  // of 5 that comes from its own column.
  const std::string_view effect[] = {"atk10"};
  const EquipBase base(Row("sword", 10, 5, 0, 3, effect));
  EXPECT_EQ(base.id, 21);
  EXPECT_EQ(base.lv, 4);
  EXPECT_EQ(base.name, "鉄の剣");
  EXPECT_TRUE(base.isUnique);
  EXPECT_FALSE(base.canDrop);
  EXPECT_EQ(base.category, C::sword);
  Status expected;
  expected.hp = 10;
  expected.atk = 5;
  expected.def = 3;
  expected.atkMod = 10;
  EXPECT_EQ(base.status, expected);
  // The sprite index differs by category: a sword gives 0 here, and a helm gives 7 in the template
  // test below.
  EXPECT_EQ(base.GetSprite(), (engine::SpriteRef{"equips", 0}));
}

TEST(EquipBaseTest, EffectSetsTheModifierAndTheColumnTheFlatValue) {
  const std::string_view effect[] = {"hp5"};
  const EquipBase base(Row("armor", 10, 0, 0, 0, effect));
  EXPECT_EQ(base.status.hpMod, 5);
  EXPECT_EQ(base.status.hp, 10);
}

TEST(EquipBaseTest, CategoryNames) {
  const std::pair<const char*, C> cases[] = {
      {"sword", C::sword},   {"axe", C::axe},       {"mace", C::mace},   {"staff", C::staff},
      {"katana", C::katana}, {"shield", C::shield}, {"grove", C::grove}, {"helm", C::helm},
      {"hat", C::hat},       {"armor", C::armor},   {"cloth", C::cloth}, {"boots", C::boots},
      {"shoes", C::shoes},   {"acc", C::acc},
  };
  // Watches the whole loop over the known names, as a name that fell through to unknown would also
  // log an error.
  engine::LogCapture capture;
  for (const auto& [text, expected] : cases) EXPECT_EQ(EquipBase(Row(text)).category, expected);
  EXPECT_EQ(capture.Entries().size(), 0u);

  // Matching is exact, including case, so "Sword" is refused. Each text gets its own capture, so
  // the count of 1 belongs to that text alone.
  for (const char* text : {"Sword", "ingredient", "unknown", "glove", ""}) {
    engine::LogCapture unknown;
    EXPECT_EQ(EquipBase(Row(text)).category, C::unknown) << text;
    EXPECT_EQ(unknown.Count("error unknown kind:" + std::string(text)), 1) << text;
  }
}

TEST(AffixTest, BuiltFromItsRow) {
  const Affix affix = MakeAffix(9, "critp", 5, 3);
  EXPECT_EQ(affix.id, 9);
  EXPECT_EQ(affix.rarity, 3);
  EXPECT_EQ(affix.val, 5);
  EXPECT_EQ(affix.name, "");
  Status expected;
  expected.critPer = 5;
  EXPECT_EQ(affix.status, expected);

  engine::LogCapture capture;
  // An unknown key is not fatal: the affix exists with an empty status, and the log names the key.
  EXPECT_EQ(MakeAffix(10, "strength", 5).status, Status());
  EXPECT_TRUE(capture.Contains("Not found effect:strength"));
}

TEST(EquipTest, RarityFollowsTheAffixCount) {
  const EquipBase base(Row("sword"));
  const Affix a = MakeAffix(1, "critp", 5);
  // Rarity depends on how many affixes there are, not on which. The same affix twice counts as
  // two, and a third adds nothing beyond Rare.
  const std::pair<std::vector<const Affix*>, Item::Rarity> cases[] = {
      {{}, Item::Rarity::Normal},
      {{&a}, Item::Rarity::Magic},
      {{&a, &a}, Item::Rarity::Rare},
      {{&a, &a, &a}, Item::Rarity::Rare},
  };
  for (const auto& [affixes, expected] : cases) {
    EXPECT_EQ(Equip(&base, affixes).rarity(), expected) << affixes.size();
  }
}

TEST(EquipTest, TotalStatusAndPower) {
  const std::string_view effect[] = {"atk10"};
  const EquipBase base(Row("sword", 10, 5, 0, 3, effect));
  const Affix crit = MakeAffix(1, "critp", 5), guard = MakeAffix(2, "guardp", 7);
  EXPECT_EQ(Equip(&base).TotalPower(), 13);
  const Equip equip(&base, {&crit, &guard, &crit});
  // The same 13 as without affixes: affix bonuses go into the total status but not into the power.
  EXPECT_EQ(equip.TotalPower(), 13);
  const Status total = equip.TotalStatus();
  // The crit affix is in the list twice and is added each time, 5 + 5 = 10.
  EXPECT_EQ(total.critPer, 10);
  EXPECT_EQ(total.guard, 7);
  EXPECT_EQ(total.atkMod, 10);
  EXPECT_EQ(total.hp, 10);
}

TEST(EquipTest, ReadsItsTemplate) {
  const EquipBase base(Row("helm"));
  const Equip equip(&base);
  EXPECT_EQ(equip.Name(), "鉄の剣");
  EXPECT_EQ(equip.Lv(), 4);
  EXPECT_EQ(equip.category(), C::helm);
  EXPECT_EQ(equip.GetSprite(), (engine::SpriteRef{"equips", 7}));
  EXPECT_FALSE(equip.favorite);
}

TEST(EquipTest, Description) {
  const EquipBase base(Row("shield", 0, 0, 0, 3));
  const Affix crit = MakeAffix(1, "critp", 5), crit2 = MakeAffix(2, "critp", 3);
  const Affix hit = MakeAffix(3, "hit", 4);
  EXPECT_EQ(Equip(&base).ToString(), "<style=\"m1\">防御</style> 3 ");
  // The two crit affixes merge into one entry, 5 + 3 = 8%, at the place of the first. The affix
  // part starts on a new line after the template's own values.
  EXPECT_EQ(Equip(&base, {&crit, &hit, &crit2}).ToString(),
            "<style=\"m1\">防御</style> 3 \n <style=\"m1\">Crit%</style> 8% "
            "<style=\"m1\">Hit</style> 4% ");
}

TEST(EquipTest, NameColourByRarity) {
  const EquipBase base(Row("sword"));
  const Affix a = MakeAffix(1, "critp", 5);
  EXPECT_EQ(Equip(&base).ToStringName(), "鉄の剣");
  // Only the opening colour tag is added, and a Normal item gets no tag.
  EXPECT_EQ(Equip(&base, {&a}).ToStringName(), "<#90ee90>鉄の剣");
  EXPECT_EQ(Equip(&base, {&a, &a}).ToStringName(), "<#d8bfd8>鉄の剣");
}

TEST(EquipTest, EachCategoryFitsExactlyItsSlot) {
  // The full list of what fits where. A category missing here, unknown among them, is expected to
  // fit no slot at all.
  const std::map<C, Bodypart> slots = {
      {C::sword, Bodypart::right}, {C::axe, Bodypart::right},    {C::mace, Bodypart::right},
      {C::staff, Bodypart::right}, {C::katana, Bodypart::right}, {C::shield, Bodypart::left},
      {C::grove, Bodypart::left},  {C::helm, Bodypart::head},    {C::hat, Bodypart::head},
      {C::armor, Bodypart::chest}, {C::cloth, Bodypart::chest},  {C::boots, Bodypart::leg},
      {C::shoes, Bodypart::leg},   {C::acc, Bodypart::acc},
  };
  // Walks the numeric values up to unknown in both enums, so unknown has to stay the last
  // enumerator for a new category or slot to be covered.
  for (int32_t c = 0; c <= static_cast<int32_t>(C::unknown); ++c) {
    EquipBase base;
    base.category = static_cast<C>(c);
    const Equip equip(&base);
    for (int32_t bp = 0; bp <= static_cast<int32_t>(Bodypart::unknown); ++bp) {
      const auto it = slots.find(base.category);
      const bool fits = it != slots.end() && it->second == static_cast<Bodypart>(bp);
      EXPECT_EQ(equip.CanEquip(static_cast<Bodypart>(bp)), fits)
          << "category " << c << " slot " << bp;
    }
  }
}

TEST(EquipTest, CloneDropsTheFavouriteMark) {
  const EquipBase base(Row("sword"));
  const Affix a = MakeAffix(1, "critp", 5);
  Equip original(&base, {&a});
  original.favorite = true;
  const std::shared_ptr<Equip> clone = original.Clone();
  EXPECT_FALSE(clone->favorite);
  // The clone points at the same template instead of copying it, so the template must outlive
  // both.
  EXPECT_EQ(clone->equipBase, &base);
  EXPECT_EQ(clone->affixes, original.affixes);
}

// A database stand-in that records the order of lookups.
class FakeRecords : public IEquipRecords {
 public:
  // Lookups return pointers into these two vectors. Growing one after an equip was built from it
  // could move its elements and leave the equip with dangling pointers.
  std::vector<EquipBase> bases;
  std::vector<Affix> affixList;
  // Mutable because the lookup methods are const and still have to log.
  mutable std::vector<std::string> lookups;

  const EquipBase* FindEquipBase(int32_t id) const override {
    lookups.push_back("base " + std::to_string(id));
    for (const EquipBase& b : bases) {
      if (b.id == id) return &b;
    }
    // An id that is not found gives the first entry; null comes back only when there are no
    // entries at all.
    return bases.empty() ? nullptr : &bases.front();
  }
  const Affix* FindAffix(int32_t id) const override {
    lookups.push_back("affix " + std::to_string(id));
    for (const Affix& a : affixList) {
      if (a.id == id) return &a;
    }
    return affixList.empty() ? nullptr : &affixList.front();
  }
};

TEST(EquipTest, RebuiltFromSavedIds) {
  FakeRecords records;
  records.bases = {EquipBase(Row("sword")), EquipBase(Row("helm"))};
  // Both rows carry id 21, so the second needs an id of its own or the search would stop at the
  // first.
  records.bases[1].id = 22;
  records.affixList = {MakeAffix(1, "critp", 5), MakeAffix(2, "hit", 3)};

  const Equip equip(22, {2, 1, 2}, true, records);
  // Affixes are fetched in saved order, then the template. Id 2 is asked for twice because a
  // repeated affix is kept, not merged.
  EXPECT_EQ(records.lookups,
            (std::vector<std::string>{"affix 2", "affix 1", "affix 2", "base 22"}));
  EXPECT_EQ(equip.equipBase, &records.bases[1]);
  EXPECT_EQ(equip.affixes, (std::vector<const Affix*>{&records.affixList[1], &records.affixList[0],
                                                      &records.affixList[1]}));
  EXPECT_TRUE(equip.favorite);
}

TEST(EquipTest, WithoutRecordsItIsAnEmptyItemThatFitsNowhere) {
  const FakeRecords none;
  const Equip equip(5, {1}, false, none);
  // With empty tables both lookups give null. The null affix is left out of the list, and the
  // accessors below must cope with having no template.
  EXPECT_EQ(equip.equipBase, nullptr);
  EXPECT_TRUE(equip.affixes.empty());
  EXPECT_EQ(equip.category(), C::unknown);
  EXPECT_EQ(equip.Name(), "");
  EXPECT_EQ(equip.TotalPower(), 0);
  EXPECT_TRUE(equip.GetSprite().Empty());
  EXPECT_FALSE(equip.CanEquip(Bodypart::acc));
}

TEST(ItemTest, DropGroups) {
  EXPECT_EQ(Item::DropRarityWeapon(), (std::vector<C>{C::sword, C::axe, C::staff, C::mace}));
  EXPECT_EQ(Item::DropRarityAcc(), (std::vector<C>{C::acc}));
  EXPECT_EQ(Item::DropRarityHA(), (std::vector<C>{C::helm, C::armor, C::boots, C::shield}));
  EXPECT_EQ(Item::DropRarityLA(), (std::vector<C>{C::hat, C::cloth, C::shoes, C::grove}));
}

}  // namespace
}  // namespace tabiji
