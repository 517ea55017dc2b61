/*
 * Exercises the inventory together with a roster of players: merging and using up material stacks,
 * counting and removing equipment, searching, and telling worn pieces from free ones. The fixture
 * puts both managers on one game object and builds the content tables in the same scene. Tests
 * fill the inventory through the helpers and mark pieces as worn by writing into a player's
 * equipDict. The results are then compared by shared pointer, so the exact object matters, not
 * just an equal one.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "characters/PartyMgr.h"
#include "characters/Player.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "items/Equip.h"
#include "items/Ingredient.h"
#include "items/InventoryMgr.h"
#include "support/SmallDB.h"

namespace tabiji {
namespace {

using BP = Player::Bodypart;

class InventoryMgrTest : public ::testing::Test {
 protected:
  // The two managers share one object because the inventory finds its roster there; the last test
  // shows what happens when it has none.
  void SetUp() override {
    test::SmallDB tables(scene);
    db = &tables.Build();
    engine::GameObject& mgr = scene.CreateObject("GameMgr");
    party = &mgr.AddComponent<PartyMgr>();
    inventory = &mgr.AddComponent<InventoryMgr>();
  }

  // Returns the same pointer the inventory holds, so a test can later look for this very piece.
  std::shared_ptr<Equip> Own(int32_t id, std::vector<int32_t> affixIds = {}) {
    auto eq = MakeEquip(id, affixIds);
    inventory->Add(eq);
    return eq;
  }
  // Builds a piece without adding it, for lookalikes and for search patterns. The affixes keep the
  // order of the ids given.
  std::shared_ptr<Equip> MakeEquip(int32_t id, std::vector<int32_t> affixIds = {}) const {
    std::vector<const Affix*> affixes;
    for (int32_t a : affixIds) affixes.push_back(db->FindAffix(a));
    return std::make_shared<Equip>(db->FindEquipBase(id), affixes);
  }
  std::shared_ptr<Ingredient> Stack(int32_t baseId, int32_t num) const {
    return std::make_shared<Ingredient>(db->FindIngredientBaseById(baseId), num);
  }
  // Position 0 stands for a player outside the party, who is still on the roster.
  std::shared_ptr<Player> Hire(int32_t jobId, int32_t position = 0) {
    auto p = std::make_shared<Player>(Attribute(), jobId, "p");
    p->position = position;
    party->players.push_back(p);
    return p;
  }

  engine::Scene scene;
  engine::LogCapture log;
  DB* db = nullptr;
  PartyMgr* party = nullptr;
  InventoryMgr* inventory = nullptr;
};

TEST_F(InventoryMgrTest, MaterialsMergeIntoOneStackCappedAt999) {
  auto copper = Stack(1, 997);
  inventory->Add(copper);
  inventory->Add(Stack(2, 3));
  // 997 + 5 would be 1002, so the stack stops at 999 and the 3 left over open no second stack.
  inventory->Add(Stack(1, 5));
  EXPECT_EQ(copper->num, 999);
  inventory->Add(Stack(1, 1));
  EXPECT_EQ(copper->num, 999);
  EXPECT_EQ(inventory->items.size(), 2u);
  // The probe has a count of 0: the lookup goes by template and ignores the probe's own number.
  EXPECT_EQ(inventory->FindIngredientNum(Ingredient(copper->ingredientBase, 0)), 999);
}

TEST_F(InventoryMgrTest, ANewStackKeepsItsCountUntilTheNextMerge) {
  auto iron = Stack(3, 1200);
  inventory->Add(iron);
  EXPECT_EQ(iron->num, 1200);
  // The cap applies to the merged sum, so adding 1 to 1200 lowers the stack to 999.
  inventory->Add(Stack(3, 1));
  EXPECT_EQ(iron->num, 999);
  EXPECT_EQ(inventory->items.size(), 1u);
}

TEST_F(InventoryMgrTest, UsedUpStackStaysAndTakesLaterMaterial) {
  auto grass = Stack(2, 4);
  inventory->Add(grass);
  EXPECT_EQ(inventory->FindIngredientNum(*Stack(1, 0)), 0);  // never owned
  inventory->UseIngredient(*Stack(2, 4));
  EXPECT_EQ(inventory->FindIngredientNum(*grass), 0);
  ASSERT_EQ(inventory->items.size(), 1u);
  // The emptied stack was not removed, so the new 6 go into the same object that grass points to.
  inventory->Add(Stack(2, 6));
  EXPECT_EQ(grass->num, 6);
  EXPECT_EQ(inventory->items.size(), 1u);

  inventory->UseIngredient(*Stack(2, 10));  // more than held: never below 0
  EXPECT_EQ(grass->num, 0);
  EXPECT_TRUE(log.Contains("Not enough ingredient"));
  inventory->UseIngredient(*Stack(1, 1));
  EXPECT_TRUE(log.Contains("Not found ingredient to use"));
}

TEST_F(InventoryMgrTest, AdventuringAllowsAtMost100PiecesOfEquipment) {
  inventory->Add(Stack(1, 50));
  // The 50 pieces of material do not count as equipment. The limit is inclusive: 100 passes, 101
  // does not.
  for (int i = 0; i < 100; ++i) Own(1);
  EXPECT_EQ(inventory->EquipNum(), 100);
  EXPECT_TRUE(inventory->CanAdventure());
  Own(2);
  EXPECT_EQ(inventory->EquipNum(), 101);
  EXPECT_FALSE(inventory->CanAdventure());
}

TEST_F(InventoryMgrTest, RemoveIsByIdentity) {
  auto sword = Own(1);
  auto twin = MakeEquip(1);
  // The twin has the same template but was never added, so nothing may be removed for it.
  inventory->Remove(*twin);
  EXPECT_EQ(inventory->items.size(), 1u);
  inventory->Remove(*sword);
  EXPECT_TRUE(inventory->items.empty());
}

TEST_F(InventoryMgrTest, SearchByCategoryAndBySlot) {
  auto sword = Own(1);
  auto shield = Own(3);
  auto gloves = Own(4);
  inventory->Add(Stack(1, 2));
  auto staff = Own(12);
  using C = Item::Category;
  // The result follows inventory order, not the order of the categories asked for: staff is named
  // first, yet the sword comes first.
  EXPECT_EQ(inventory->Search({C::staff, C::sword}),
            (std::vector<std::shared_ptr<Item>>{sword, staff}));

  auto fighter = Hire(1);
  fighter->equipDict[BP::right] = sword;  // worn items are offered too
  EXPECT_EQ(inventory->Search(BP::right, *fighter), std::vector<std::shared_ptr<Item>>{sword});
  EXPECT_EQ(inventory->Search(BP::left, *fighter), std::vector<std::shared_ptr<Item>>{shield});
  auto villager = Hire(3);
  // The shield is owned and fits job 1, but job 3 is offered nothing for this slot.
  EXPECT_TRUE(inventory->Search(BP::left, *villager).empty());
}

TEST_F(InventoryMgrTest, NotEquippedMeansWornByNoRosterPlayer) {
  auto a = Own(1);
  auto b = Own(2);
  auto c = Own(11);
  inventory->Add(Stack(1, 3));
  Hire(1, 1)->equipDict[BP::right] = a;
  Hire(1, 0)->equipDict[BP::acc] = c;  // outside the party, still worn
  EXPECT_EQ(inventory->SearchNotEquipped(), std::vector<std::shared_ptr<Equip>>{b});
}

TEST_F(InventoryMgrTest, BulkDiscardKeepsWornFavouritesAndMaterials) {
  auto wornByReserve = Own(1);
  auto favourite = Own(2);
  favourite->favorite = true;
  auto spare = Own(5);
  auto material = Stack(1, 3);
  inventory->Add(material);
  auto spare2 = Own(6);
  Hire(1, 0)->equipDict[BP::right] = wornByReserve;
  // Only the two spares go. The worn piece is kept although its wearer is at position 0, and the
  // survivors keep their order.
  inventory->AllRemoveNotFavAndNotEquipedEquips();
  EXPECT_EQ(inventory->items,
            (std::vector<std::shared_ptr<Item>>{wornByReserve, favourite, material}));
}

TEST_F(InventoryMgrTest, FindNotEquippedMatchesTemplateAndAffixIds) {
  auto worn = Own(1, {4, 7});
  auto other = Own(2, {4, 7});     // another template
  auto extra = Own(1, {4, 7, 2});  // one affix too many
  auto doubled = Own(1, {4, 4});   // as many affixes, but not the same ones
  auto match = Own(1, {7, 4});
  auto later = Own(1, {4, 7});
  Hire(1)->equipDict[BP::right] = worn;
  const auto saved = MakeEquip(1, {4, 7});
  // Affix order is ignored, so {7, 4} matches the {4, 7} asked for. The worn piece comes earlier
  // but is skipped, and of the two free matches the first in the inventory wins.
  EXPECT_EQ(inventory->FindNotEquipped(*saved), match);
  EXPECT_EQ(inventory->FindNotEquipped(*MakeEquip(1, {4, 4})), doubled);
  // Repeats count: both 7s could be found in {7, 4} if one affix were matched twice, but that
  // piece must not be returned.
  EXPECT_EQ(inventory->FindNotEquipped(*MakeEquip(1, {7, 7})), nullptr);
  EXPECT_EQ(inventory->FindNotEquipped(*MakeEquip(1)), nullptr);
}

TEST_F(InventoryMgrTest, TheRosterComesFromTheOwnObjectOrTheSetter) {
  auto sword = Own(1);
  auto roster = std::make_shared<Player>(Attribute(), 1, "p");
  roster->equipDict[BP::right] = sword;

  // This object carries no PartyMgr, so the inventory starts without a roster.
  auto& loose = scene.CreateObject("Inventory").AddComponent<InventoryMgr>();
  loose.Add(sword);
  EXPECT_TRUE(loose.SearchNotEquipped().empty());  // no roster: nothing counts as free
  EXPECT_TRUE(log.Contains("No roster for the inventory"));
  // Without a roster a worn piece can't be told from a free one, so the bulk discard must leave
  // everything in place.
  loose.AllRemoveNotFavAndNotEquipedEquips();
  EXPECT_EQ(loose.items.size(), 1u);

  auto& elsewhere = scene.CreateObject("Roster").AddComponent<PartyMgr>();
  loose.SetPartyMgr(&elsewhere);
  EXPECT_EQ(loose.SearchNotEquipped(), std::vector<std::shared_ptr<Equip>>{sword});
  // The inventory sees players added after the setter call, so the sword now counts as worn.
  elsewhere.players.push_back(roster);
  EXPECT_TRUE(loose.SearchNotEquipped().empty());
}

}  // namespace
}  // namespace tabiji
