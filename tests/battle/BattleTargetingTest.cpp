#include <gtest/gtest.h>

#include <map>

#include "battle/BattleRig.h"
#include "engine/Random.h"

namespace tabiji {
namespace {

using test::BattleRig;
using test::MakeSkill;
using test::Stats;

// How often each of `side` is picked by a One attack of `actor`, over seeded draws.
std::vector<double> PickShares(BattleWatch& watch, const BattleWatch::Side& side,
                               const std::shared_ptr<Character>& actor, const Skill& skill) {
  engine::Random::InitState(11);
  constexpr int N = 7000;
  std::map<Character*, int> counts;
  for (int i = 0; i < N; ++i) {
    auto targets = watch.DecideTargets(skill, actor);
    EXPECT_EQ(targets.size(), 1u);
    if (!targets.empty()) ++counts[targets.front().get()];
  }
  std::vector<double> shares;
  for (const auto& c : side) shares.push_back(counts[c.get()] / double(N));
  return shares;
}

struct Targeting : ::testing::Test {
  BattleRig rig;
  const Skill* one = rig.Add(MakeSkill(1, "斬る", Skill::Target::One, 100, 3));
  std::shared_ptr<test::TestPlayer> hero = rig.Member("ユウ", 1, Stats(100, 10), {one});
  BattleWatch::Side foes;

  void SetUp() override {
    for (int32_t p = 1; p <= 5; ++p) foes.push_back(rig.Foe(p, Stats(100, 10), {one}));
    rig.watch->players = {hero};
    rig.watch->enemies = foes;
  }
};

TEST_F(Targeting, FirstThreeLivingAreTwiceAsLikely) {
  foes[1]->SetCurrentHP(0);  // the dead are skipped before numbering
  auto shares = PickShares(*rig.watch, foes, hero, *one);
  EXPECT_NEAR(shares[0], 2.0 / 7, 0.02);
  EXPECT_EQ(shares[1], 0.0);
  EXPECT_NEAR(shares[2], 2.0 / 7, 0.02);
  EXPECT_NEAR(shares[3], 2.0 / 7, 0.02);
  EXPECT_NEAR(shares[4], 1.0 / 7, 0.02);
}

TEST_F(Targeting, TauntDrawsBlowsAndNegativeTauntNeverStalls) {
  static_cast<test::TestEnemy&>(*foes[4]).stats.taunt = 150;  // 180 of 60+60+60+30+180
  auto shares = PickShares(*rig.watch, foes, hero, *one);
  EXPECT_NEAR(shares[4], 180.0 / 390, 0.02);

  // Everyone taunted below nothing: still evenly hit, never idle.
  for (auto& f : foes) static_cast<test::TestEnemy&>(*f).stats.taunt = -500;
  shares = PickShares(*rig.watch, foes, hero, *one);
  for (double s : shares) EXPECT_NEAR(s, 0.2, 0.02);

  // One taunted below nothing among normal weights is simply never picked.
  static_cast<test::TestEnemy&>(*foes[0]).stats.taunt = 0;
  static_cast<test::TestEnemy&>(*foes[1]).stats.taunt = 0;
  shares = PickShares(*rig.watch, foes, hero, *one);
  EXPECT_NEAR(shares[0], 0.5, 0.02);
  EXPECT_NEAR(shares[1], 0.5, 0.02);
}

TEST_F(Targeting, EachTargetKindPicksItsSide) {
  auto ally = rig.Member("アキ", 2, Stats(100, 10), {one});
  rig.watch->players = {hero, ally};
  foes[0]->SetCurrentHP(0);
  foes[2]->SetCurrentHP(40);
  foes[3]->SetCurrentHP(40);
  auto names = [](const BattleWatch::Side& side) {
    std::vector<Character*> out;
    for (const auto& c : side) out.push_back(c.get());
    return out;
  };
  const Skill all = MakeSkill(2, "薙ぎ払い", Skill::Target::All, 100, 3);
  const Skill me = MakeSkill(3, "構え", Skill::Target::Me, 0, 3);
  const Skill us = MakeSkill(4, "鼓舞", Skill::Target::Us, 0, 3);
  const Skill heal = MakeSkill(5, "ヒール", Skill::Target::Heal, -30, 3);
  EXPECT_EQ(names(rig.watch->DecideTargets(all, hero)),
            (std::vector<Character*>{foes[1].get(), foes[2].get(), foes[3].get(), foes[4].get()}));
  EXPECT_EQ(names(rig.watch->DecideTargets(me, hero)), (std::vector<Character*>{hero.get()}));
  EXPECT_EQ(names(rig.watch->DecideTargets(us, hero)),
            (std::vector<Character*>{hero.get(), ally.get()}));
  // The fewest points, the first of a tie; an enemy heals its own side.
  EXPECT_EQ(names(rig.watch->DecideTargets(heal, foes[4])),
            (std::vector<Character*>{foes[2].get()}));
  // A lone survivor heals itself.
  for (auto& f : foes) f->SetCurrentHP(0);
  foes[4]->SetCurrentHP(5);
  EXPECT_EQ(names(rig.watch->DecideTargets(heal, foes[4])),
            (std::vector<Character*>{foes[4].get()}));
  // A party with no one left to hit picks nobody.
  foes[4]->SetCurrentHP(0);
  EXPECT_TRUE(rig.watch->DecideTargets(*one, hero).empty());
  EXPECT_TRUE(rig.watch->DecideTargets(all, hero).empty());
}

}  // namespace
}  // namespace tabiji
