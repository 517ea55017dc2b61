/*
 * Checks how a party manager splits, limits and searches its roster, and what it adds up for the
 * party. The fixture builds a small database first, then a PartyMgr component in a scene. Tests
 * fill the roster through Add and then query it; the size test also uses AddPlayer, the call that
 * enforces the limit. Roster order matters in several tests: it breaks ties and decides which
 * wearer is found first.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "characters/PartyMgr.h"
#include "characters/Player.h"
#include "data/sheet/SkillDB.h"
#include "engine/Scene.h"
#include "items/Equip.h"
#include "support/SmallDB.h"

namespace tabiji {
namespace {

class PartyMgrTest : public ::testing::Test {
 protected:
  void SetUp() override {
    test::SmallDB tables(scene);
    // An active effect with exp: not a passive, so no party bonus.
    tables.Add<SkillDB>({"6", "1", "1", "活気", "self", "0", "", "5", "false", "exp", "7", "5"});
    db = &tables.Build();
    party = &scene.CreateObject("GameMgr").AddComponent<PartyMgr>();
  }

  // Pushes straight into players and so skips the limit check of AddPlayer. Position 0 leaves the
  // player in reserve; the other values used here put him in the party.
  std::shared_ptr<Player> Add(const char* name, int32_t position, int32_t jobId = 1,
                              int32_t exp = 0) {
    auto p = std::make_shared<Player>(Attribute(), jobId, name);
    p->position = position;
    p->totalExp = exp;
    party->players.push_back(p);
    return p;
  }
  static std::vector<std::string> Names(const std::vector<std::shared_ptr<Player>>& ps) {
    std::vector<std::string> out;
    for (const auto& p : ps) out.push_back(p->name);
    return out;
  }

  engine::Scene scene;
  DB* db = nullptr;
  PartyMgr* party = nullptr;
};

// Players c and b share position 3, so roster order settles the tie: c was added first and comes
// before b.
TEST_F(PartyMgrTest, PartyByPositionReserveInRosterOrder) {
  Add("c", 3);
  Add("r1", 0);
  Add("a", 1);
  Add("b", 3);
  Add("r2", 0);
  EXPECT_EQ(Names(party->Party()), (std::vector<std::string>{"a", "c", "b"}));
  EXPECT_EQ(Names(party->PlayersNotInParty()), (std::vector<std::string>{"r1", "r2"}));
}

TEST_F(PartyMgrTest, RosterReachesOneMoreThanTheMaximum) {
  for (int i = 0; i < PartyMgr::MAXPLAYERNUM; ++i) Add("p", 0);
  EXPECT_FALSE(party->IsMaxNum());
  EXPECT_TRUE(party->AddPlayer(std::make_shared<Player>(Attribute(), 1, "31st")));
  // MAXPLAYERNUM is 30 here. At exactly 30 one more player is still let in, and the roster counts
  // as full at 31.
  EXPECT_EQ(party->players.size(), 31u);
  EXPECT_TRUE(party->IsMaxNum());
  EXPECT_FALSE(party->AddPlayer(std::make_shared<Player>(Attribute(), 1, "32nd")));
  EXPECT_EQ(party->players.size(), 31u);
  EXPECT_EQ(party->players.back()->name, "31st");
}

TEST_F(PartyMgrTest, WhoEquippedIsTheFirstWearerInRosterOrder) {
  auto a = Add("a", 0);
  auto b = Add("b", 2);
  auto sword = std::make_shared<Equip>(db->FindEquipBase(1));
  auto ring = std::make_shared<Equip>(db->FindEquipBase(11));
  b->equipDict[Player::Bodypart::right] = sword;
  EXPECT_EQ(party->WhoEquipped(*sword), b);
  EXPECT_EQ(party->WhoEquipped(*ring), nullptr);
  a->equipDict[Player::Bodypart::right] = sword;  // only damaged data does this
  EXPECT_EQ(party->WhoEquipped(*sword), a);
}

TEST_F(PartyMgrTest, BonusesCountTotalsAndPassiveSkillsOfThePartyOnly) {
  auto fighter = Add("a", 1, 1, 30);  // level 3: passive exp 10
  fighter->equipDict[Player::Bodypart::acc] =
      std::make_shared<Equip>(db->FindEquipBase(11), std::vector<const Affix*>{db->FindAffix(7)});
  // Counting the reserve too would raise the exp sum from 15 to 25.
  Add("reserve", 0, 1, 30);              // the same, outside the party
  Add("mage", 2, 2, 0);                  // passive money 20
  EXPECT_EQ(party->SumStatusEXP(), 15);  // 5 from the affix, 10 from the skill
  EXPECT_EQ(party->SumStatusMoney(), 20);
  fighter->totalExp = 0;  // the passive is not learnt below level 3
  EXPECT_EQ(party->SumStatusEXP(), 5);
}

TEST_F(PartyMgrTest, ToStringListsTheWholeRoster) {
  auto a = Add("a", 1);
  auto b = Add("b", 0);
  EXPECT_EQ(party->ToString(), a->ToString() + "\n" + b->ToString() + "\n");
}

}  // namespace
}  // namespace tabiji
