/*
 * Exercises a Player from creation to full equipment: name and attribute draws, levels, the kept
 * status total, event powers and the ways an item reaches a body slot. The fixture adds four items
 * to the small database, then puts PartyMgr and InventoryMgr on one object. Scripted random
 * numbers make the draws predictable. Attach uses the party to find who wears an item, and
 * AutoAttach also needs the inventory to choose from, so tests create items with Own and roster
 * members with Hire before calling them.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "characters/Job.h"
#include "characters/PartyMgr.h"
#include "characters/Player.h"
#include "characters/StatusEffect.h"
#include "data/sheet/EquipmentDB.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/Scene.h"
#include "items/Equip.h"
#include "items/InventoryMgr.h"
#include "support/SmallDB.h"

namespace tabiji {
namespace {

using BP = Player::Bodypart;

class PlayerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    test::SmallDB tables(scene);
    // uid, lv, name, category, rare, hp, atk, matk, def, effect
    tables.Add<EquipmentDB>({"20", "3", "大剣", "sword", "false", "0", "30", "0", "0", ""});
    // One more attack than item 20, so that power alone can decide between the two.
    tables.Add<EquipmentDB>({"21", "3", "名剣", "sword", "false", "0", "31", "0", "0", ""});
    tables.Add<EquipmentDB>({"22", "1", "宝の鍵", "acc", "false", "0", "0", "0", "0", "open50"});
    tables.Add<EquipmentDB>({"23", "1", "罠の手引", "acc", "false", "0", "0", "0", "0", "trap25"});
    db = &tables.Build();
    engine::GameObject& mgr = scene.CreateObject("GameMgr");
    party = &mgr.AddComponent<PartyMgr>();
    inventory = &mgr.AddComponent<InventoryMgr>();
  }

  // A new item of template `id`, owned by the inventory.
  std::shared_ptr<Equip> Own(int32_t id, std::vector<int32_t> affixIds = {}) {
    std::vector<const Affix*> affixes;
    for (int32_t a : affixIds) affixes.push_back(db->FindAffix(a));
    auto eq = std::make_shared<Equip>(db->FindEquipBase(id), affixes);
    // The inventory and the returned pointer share the item. A test can therefore compare
    // identities, and the item survives items.clear() as long as a player wears it.
    inventory->Add(eq);
    return eq;
  }
  // Goes through AddPlayer, so the player is in the roster and Attach can find him as the wearer
  // of an item.
  std::shared_ptr<Player> Hire(int32_t jobId, const char* name) {
    auto p = std::make_shared<Player>(Attribute(), jobId, name);
    EXPECT_TRUE(party->AddPlayer(p));
    return p;
  }

  engine::Scene scene;
  engine::LogCapture log;
  DB* db = nullptr;
  PartyMgr* party = nullptr;
  InventoryMgr* inventory = nullptr;
};

TEST_F(PlayerTest, NewRecruitFromTheDatabase) {
  engine::RandomScript script;
  // A single draw is enough: the caller gives the attributes, and the 1 selects the name.
  script.Ints({1});
  Player p(Attribute(1, 2, 3, 4, 5), 2);
  EXPECT_EQ(p.name, "アキ");  // picked from the name list
  EXPECT_EQ(p.job, db->FindJob(2));
  EXPECT_EQ(p.position, 0);
  EXPECT_EQ(p.totalExp, 0);
  EXPECT_EQ(p.baseAttribute, Attribute(1, 2, 3, 4, 5));
  EXPECT_TRUE(p.equipDict.empty());
  EXPECT_TRUE(p.IsDead.Value());  // 0 hit points until restored
  p.RestoreHP();
  EXPECT_FALSE(p.IsDead.Value());
  EXPECT_EQ(p.CurrentHP(), p.TotalStatus().Hp());

  EXPECT_EQ(Player(Attribute(), 2, "リク").name, "リク");
  Player unknown(Attribute(), 42, "x");
  EXPECT_EQ(unknown.job, db->FindJob(1));  // the database's fallback
  EXPECT_TRUE(log.Contains("Not found job Id:42"));
}

TEST_F(PlayerTest, GenDrawsAttributesThenName) {
  engine::RandomScript script;
  // The first five draws fill the attribute in constructor order and the sixth picks the name,
  // where 2 gives ミナ. Drawing the name first would shift the whole sequence.
  script.Ints({5, 0, 3, 1, 2, 2});
  auto p = Player::Gen(3);
  EXPECT_EQ(p->baseAttribute, Attribute(5, 0, 3, 1, 2));
  EXPECT_EQ(p->name, "ミナ");
  EXPECT_EQ(p->job->id, 3);
}

TEST_F(PlayerTest, RestoredPlayerKeepsItsValues) {
  auto sword = Own(1);
  Player p("リク", 1, 4, Attribute(1, 1, 1, 1, 1), 35, {{BP::right, sword}});
  EXPECT_EQ(p.name, "リク");
  EXPECT_EQ(p.position, 4);
  // 35 points lie past the 30 that level 3 needs.
  EXPECT_EQ(p.Lv(), 3);
  EXPECT_EQ(p.FindEquipped(BP::right), sword);
}

TEST_F(PlayerTest, LevelFollowsExperience) {
  Player p(Attribute(), 1, "リク");
  EXPECT_EQ(p.Lv(), 1);
  p.AddExp(12);
  EXPECT_EQ(p.Lv(), 2);
  // Level 3 starts at 30 points, so 30 - 12 = 18 are left.
  EXPECT_EQ(db->NextLv(p), 18);
  p.AddExp(88);
  EXPECT_EQ(p.Lv(), 5);
  EXPECT_EQ(db->NextLv(p), 0);  // the top level
  // The total is already 100 here, so a plain addition would overflow int32_t.
  p.AddExp(2147483647);
  EXPECT_EQ(p.totalExp, 2147483647);  // saturates
}

// The total is kept between reads; each change of a source must show at once.
TEST_F(PlayerTest, TotalFollowsEveryChangeOfItsSources) {
  Player p(Attribute(2, 0, 1, 3, 0), 1, "リク");
  auto sword = Own(1);
  auto other = Own(20);
  auto& se = scene.CreateObject("StatusEffect").AddComponent<StatusEffect>();
  se.Init(db->FindSkill(5));
  // The steps build on each other and must run in this order: a swap needs a worn item, and an
  // effect has to be put on before it can go. The first step also reaches level 2, where job 1
  // adds hp10.
  const std::vector<std::pair<const char*, std::function<void()>>> changes = {
      {"experience", [&] { p.AddExp(10); }},
      {"base attribute", [&] { p.baseAttribute.str += 4; }},
      {"item worn", [&] { p.equipDict[BP::right] = sword; }},
      {"item swapped", [&] { p.equipDict[BP::right] = other; }},
      {"effect put on", [&] { p.AddStatusEffect(se); }},
      {"effect gone",
       [&] {
         // The flush follows at once, because the total is read right after this step and no tick
         // runs in between.
         scene.Destroy(se);
         scene.FlushDestroyed();
       }},
      {"item taken off", [&] { p.Remove(BP::right); }},
      {"job", [&] { p.job = db->FindJob(2); }},
  };
  for (const auto& [what, change] : changes) {
    // This read makes the player store a total. If the change then failed to refresh it, the stale
    // value would differ from the freshly built sum below.
    const Status before = p.TotalStatus();
    change();
    EXPECT_EQ(p.TotalStatus(), Status::Sum(p.ListStatus())) << what;
    // Without this check, a step that changes nothing at all would pass too.
    EXPECT_NE(p.TotalStatus(), before) << what;
  }
}

TEST_F(PlayerTest, ListStatusOrderAndTotal) {
  Player p(Attribute(2, 0, 1, 3, 0), 1, "リク");
  p.AddExp(10);  // level 2: the job's hp10 applies
  auto sword = Own(1);
  auto ring = Own(11, {1});
  // The ring goes in before the sword, yet the list must show the sword first: the order comes
  // from the slot, not from insertion.
  p.equipDict[BP::acc] = ring;
  p.equipDict[BP::right] = sword;
  auto& se = scene.CreateObject("StatusEffect").AddComponent<StatusEffect>();
  se.Init(db->FindSkill(5));  // taunt 50
  p.AddStatusEffect(se);

  const std::vector<Status> list = p.ListStatus();
  ASSERT_EQ(list.size(), 5u);
  EXPECT_EQ(list[0], p.BaseStatus());
  EXPECT_EQ(list[0], Status::GenStatus(p.baseAttribute, 2, false));
  EXPECT_EQ(list[1], sword->TotalStatus());  // slots in order right..acc
  EXPECT_EQ(list[2], ring->TotalStatus());
  // The job's bonus follows the items, and the active effect comes last.
  EXPECT_EQ(list[3].hpMod, 10);
  EXPECT_EQ(list[4].taunt, 50);
  const Status total = p.TotalStatus();
  EXPECT_EQ(total, Status::Sum(list));
  EXPECT_EQ(p.Power(), total.Power());

  p.AddExp(20);                       // level 3: the passive exp skill is learnt
  EXPECT_EQ(p.TotalStatus().exp, 0);  // passives count only for the party bonus
  EXPECT_EQ(p.GetSkills().size(), 3u);
  EXPECT_EQ(p.GetSprite(), (engine::SpriteRef{"jobs", 0}));
  EXPECT_EQ(p.ToStringEquip(), "木の剣 指輪 ");
  // With position 0, rfind can match at the start of the text only, which makes this a prefix
  // test.
  EXPECT_EQ(p.ToString().rfind("リク LV:3 TotalExp:30\nBase:\n", 0), 0u);
}

TEST_F(PlayerTest, EventPowers) {
  Player p(Attribute(0, 4, 0, 3, 6), 3, "リク");
  // With no bonus the power is 4 + 6; evading a trap uses 3 + 6 from the same attribute.
  EXPECT_EQ(p.OpenTreasurePower(), 10);
  p.equipDict[BP::acc] = Own(22);
  // The percentage must be divided as a real number: in integers 50 / 100 is 0 and the result
  // would stay 10.
  EXPECT_EQ(p.OpenTreasurePower(), 15);  // (50 / 100 + 1) × (4 + 6)
  EXPECT_EQ(p.TrapEvadePower(), 9);
  // Replaces item 22 in the same slot. The fraction of the result is dropped, not rounded.
  p.equipDict[BP::acc] = Own(23);
  EXPECT_EQ(p.TrapEvadePower(), 11);  // 1.25 × 9 = 11.25
}

TEST_F(PlayerTest, CanEquipFollowsTheJob) {
  Player fighter(Attribute(), 1, "a");
  Player villager(Attribute(), 3, "b");
  EXPECT_TRUE(fighter.CanEquip(Item::Category::shield));
  EXPECT_FALSE(fighter.CanEquip(Item::Category::grove));
  EXPECT_TRUE(villager.CanEquip(Item::Category::acc));
  EXPECT_FALSE(villager.CanEquip(Item::Category::sword));
}

// The result of a call depends on who wears the item: another player loses it to the new owner,
// while the player who already wears it takes it off. A different item found in the slot is pushed
// out but not lost.
TEST_F(PlayerTest, AttachMovesTogglesAndReplaces) {
  auto a = Hire(1, "a");
  auto b = Hire(1, "b");
  auto wood = Own(1);
  auto iron = Own(2);

  a->Attach(wood, BP::right, *party);
  b->Attach(wood, BP::right, *party);  // worn by a: moves to b
  EXPECT_EQ(a->FindEquipped(BP::right), nullptr);
  EXPECT_EQ(b->FindEquipped(BP::right), wood);

  b->Attach(iron, BP::right, *party);  // occupied: the old item goes back to the pool
  EXPECT_EQ(b->FindEquipped(BP::right), iron);
  EXPECT_FALSE(b->IsEquipped(*wood));
  // Worn items stay in the inventory list too, so the count remains 2 while wood alone is free.
  EXPECT_EQ(inventory->SearchNotEquipped(), std::vector<std::shared_ptr<Equip>>{wood});
  EXPECT_EQ(inventory->items.size(), 2u);

  b->Attach(iron, BP::right, *party);  // already worn by b: taken off
  EXPECT_EQ(b->FindEquipped(BP::right), nullptr);
  EXPECT_TRUE(b->equipDict.empty());

  // One item, two slots of one player who is not in the roster: never both.
  Player outsider(Attribute(), 1, "c");
  outsider.Attach(wood, BP::right, *party);
  // The roster cannot reveal this wearer, so Attach has to look at the player's own slots as well.
  // The second call then takes the item off instead of moving it to acc.
  outsider.Attach(wood, BP::acc, *party);
  EXPECT_TRUE(outsider.equipDict.empty());

  // An unknown slot is refused with a log entry and nothing is worn. The 6 in the message is the
  // number of the enumerator.
  a->Attach(wood, BP::unknown, *party);
  EXPECT_TRUE(a->equipDict.empty());
  EXPECT_TRUE(log.Contains("Cannot attach to body part 6"));
}

TEST_F(PlayerTest, RemoveAndFind) {
  Player p(Attribute(), 1, "a");
  auto wood = Own(1);
  auto ring = Own(11);
  p.equipDict[BP::right] = wood;
  p.equipDict[BP::acc] = ring;
  EXPECT_TRUE(p.IsEquipped(*ring));
  // The slot form hands back the removed item, or null when the slot is already empty.
  EXPECT_EQ(p.Remove(BP::acc), ring);
  EXPECT_EQ(p.Remove(BP::acc), nullptr);
  p.Remove(*wood);
  EXPECT_TRUE(p.equipDict.empty());
  p.equipDict[BP::head] = Own(5);
  p.equipDict[BP::leg] = Own(9);
  p.AllRemove();
  EXPECT_TRUE(p.equipDict.empty());
}

TEST_F(PlayerTest, AutoAttachPrefersPowerThenRarityThenInventoryOrder) {
  auto p = Hire(1, "a");
  {
    auto plain30 = Own(20);
    auto magic30 = Own(20, {3});  // critp: same power
    p->AutoAttach(*party, *inventory);
    // Both swords have power 30, because critp does not count in Power. The affix makes the second
    // one rarer, and rarity outranks the earlier place in the inventory.
    EXPECT_EQ(p->FindEquipped(BP::right), magic30);
  }
  // Empties the pool for the next case. The player still wears the old sword, but it is no longer
  // in the inventory and so is not offered again.
  inventory->items.clear();
  {
    auto magic30 = Own(20, {3});
    auto plain31 = Own(21);
    p->AutoAttach(*party, *inventory);
    // 31 beats 30 even though the other sword has an affix: rarity matters at equal power.
    EXPECT_EQ(p->FindEquipped(BP::right), plain31);
  }
  inventory->items.clear();
  {
    auto first = Own(20);
    auto second = Own(20);
    p->AutoAttach(*party, *inventory);
    EXPECT_EQ(p->FindEquipped(BP::right), first);
  }
}

TEST_F(PlayerTest, AutoAttachTakesOnlyFreeFittingItems) {
  auto fighter = Hire(1, "a");
  auto other = Hire(1, "b");
  auto worn = Own(2);  // the strongest sword, worn by someone else
  other->Attach(worn, BP::right, *party);
  auto wood = Own(1);
  auto shield = Own(3);
  auto gloves = Own(4);
  auto helm = Own(5);
  auto hat = Own(6);
  auto ring = Own(11);
  auto staff = Own(12);
  fighter->AutoAttach(*party, *inventory);
  EXPECT_EQ(fighter->FindEquipped(BP::right), wood);
  EXPECT_EQ(fighter->FindEquipped(BP::left), shield);  // heavy armour only
  EXPECT_EQ(fighter->FindEquipped(BP::head), helm);
  EXPECT_EQ(fighter->FindEquipped(BP::chest), nullptr);
  EXPECT_EQ(fighter->FindEquipped(BP::acc), ring);
  EXPECT_EQ(other->FindEquipped(BP::right), worn);

  // Its own items are free again after the first step, so it keeps the best.
  fighter->AutoAttach(*party, *inventory);
  EXPECT_EQ(fighter->FindEquipped(BP::right), wood);
  // The four slots are right, left, head and acc; nothing owned here fits the chest.
  EXPECT_EQ(fighter->equipDict.size(), 4u);

  // A job without shield or gloves leaves the left hand empty.
  auto villager = Hire(3, "c");
  // Frees the ring for the villager, since AutoAttach does not take what another player wears.
  fighter->AllRemove();
  villager->AutoAttach(*party, *inventory);
  EXPECT_EQ(villager->FindEquipped(BP::left), nullptr);
  EXPECT_EQ(villager->FindEquipped(BP::acc), ring);
  EXPECT_EQ(villager->equipDict.size(), 1u);
}

TEST(PlayerRankTest, ConvertValueToRank) {
  engine::LogCapture log;
  struct Case {
    int32_t val;
    const char* kind;
    const char* rank;
  };
  // Several values sit in pairs around a limit: for job 8 is E and 9 is D, for attr -1 is E and 0
  // is D. The unknown kind returns question marks and logs once per call, hence the count of 2.
  const Case cases[] = {{8, "job", "E"},     {9, "job", "D"},     {12, "skill", "D"},
                        {13, "job", "C"},    {17, "talent", "B"}, {21, "job", "A"},
                        {98, "job", "A"},    {99, "job", "S"},    {-1, "attr", "E"},
                        {0, "attr", "D"},    {9, "attr", "D"},    {10, "attr", "C"},
                        {29, "attr", "B"},   {30, "attr", "A"},   {99, "attr", "S"},
                        {998, "other", "?"}, {999, "other", "??"}};
  for (const Case& c : cases) {
    EXPECT_EQ(Player::ConvertValueToRank(c.val, c.kind), c.rank) << c.val << " " << c.kind;
  }
  EXPECT_EQ(log.Count("Unknown type"), 2);
}

}  // namespace
}  // namespace tabiji
