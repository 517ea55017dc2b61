/*
 * Builds ActResult objects between two bare fighters and checks the flags and the signed damage
 * they come out with. The constructor does all the rolling, so most tests only prepare stats,
 * construct once and read `crit`, `guard`, `evade` and `dmg`; HP changes only when ApplyDamage is
 * called. Randomness is held in two ways: a fixed seed where rates over many draws matter, and a
 * script of draw values where one exact result matters. Healing is carried as negative damage, and
 * a pure status skill yields a result with nothing set.
 */
#include <gtest/gtest.h>

#include <memory>

#include "battle/ActResult.h"
#include "battle/Fighters.h"
#include "engine/Random.h"

namespace tabiji {
namespace {

using test::MakeSkill;
using test::Stats;
using test::TestEnemy;

// Both sides are TestEnemy, since the formula is tested here through stats alone. The tests reuse
// one pair for many results, which works because constructing a result leaves the fighters' HP
// untouched until ApplyDamage.
struct Duel {
  std::shared_ptr<TestEnemy> actor;
  std::shared_ptr<TestEnemy> target;
};

Duel MakeDuel(const Status& a, const Status& t) {
  return {std::make_shared<TestEnemy>(1, a, std::vector<const Skill*>{}),
          std::make_shared<TestEnemy>(1, t, std::vector<const Skill*>{})};
}

// The stats are whole percentages, the expected rates fractions of 1. Evasion is 20 + evade - hit
// in percent: evade 70 at hit 0 gives 0.9, while hit 90 brings it to 0.
struct RollCase {
  const char* what;
  int32_t critPer, guard, evade, hit;
  double critRate, guardRate, evadeRate;
};

// Rates over seeded draws: a wrong order of rolls, a missing base evasion or a
// flipped comparison shows as a rate far outside the tolerance.
TEST(ActResultTest, RollRatesFollowTheStats) {
  const RollCase cases[] = {
      {"sure critical, no evasion at hit 20", 100, 0, 0, 20, 1.0, 0.0, 0.0},
      {"base evasion alone", 0, 0, 0, 0, 0.0, 0.0, 0.2},
      {"evade 70 at hit 0", 0, 0, 70, 0, 0.0, 0.0, 0.9},
      {"hit 90 cancels evade 70", 0, 0, 70, 90, 0.0, 0.0, 0.0},
      {"half the blows guarded", 25, 50, 0, 20, 0.25, 0.5, 0.0},
  };
  const Skill attack = MakeSkill(1, "斬る", Skill::Target::One, 100, 3);
  for (const RollCase& c : cases) {
    SCOPED_TRACE(c.what);
    // The fixed seed makes the draws repeat from run to run, so a rate that passes once keeps
    // passing. It is renewed for each case, which keeps a case independent of its place in the
    // table.
    engine::ScopedCryptoSeed seed(7);
    Status a = Stats(100, 50);
    a.critPer = c.critPer;
    a.hit = c.hit;
    Status t = Stats(100, 10);
    t.guard = c.guard;
    t.evade = c.evade;
    Duel d = MakeDuel(a, t);
    // With 4000 draws the standard deviation of a rate near 0.5 is about 0.008, so the tolerance
    // of 0.03 is nearly four times that, yet far smaller than the gaps between the expected rates.
    constexpr int N = 4000;
    int crits = 0, guards = 0, evades = 0;
    for (int i = 0; i < N; ++i) {
      ActResult r(d.actor, d.target, &attack);
      crits += r.crit;
      guards += r.guard;
      evades += r.evade;
      // Holds two rules at once: an evaded blow deals 0, and a blow neither evaded nor guarded
      // deals something. A guarded blow passes either way, because halving may truncate it to 0.
      EXPECT_EQ(r.dmg == 0, r.evade || (r.guard && r.dmg == 0));
    }
    EXPECT_NEAR(crits / double(N), c.critRate, 0.03);
    EXPECT_NEAR(guards / double(N), c.guardRate, 0.03);
    EXPECT_NEAR(evades / double(N), c.evadeRate, 0.03);
  }
}

// One scripted blow and its result. Worked through for the capped critical: 1.0 x 100 x 100 % - 40
// / 4 = 90, and 90 x 3.30 = 297; without the cap, CritDmg 250 would give x3.80 and 342.
struct DamageCase {
  const char* what;
  int32_t atk, def, val, critDmg;
  bool crit, guard, evade;
  float r;  // the damage draw's fraction of [0.5, 1]
  int32_t dmg;
};

// Each roll scripted: 0 succeeds at any chance above 0, 1 fails below 100.
TEST(ActResultTest, DamageFormula) {
  const DamageCase cases[] = {
      {"plain: r x atk x Dmg - def / 4", 100, 40, 100, 0, false, false, false, 1.0f, 90},
      {"lowest draw halves the blow", 100, 0, 150, 0, false, false, false, 0.0f, 75},
      {"critical at CritDmg 0 is x1.30", 100, 40, 100, 0, true, false, false, 1.0f, 117},
      {"critical at CritDmg 250 is capped at x3.30", 100, 40, 100, 250, true, false, false, 1.0f,
       297},
      {"guard halves, truncated", 100, 40, 100, 0, false, true, false, 1.0f, 45},
      {"guard halves a critical too", 100, 40, 100, 0, true, true, false, 1.0f, 58},
      {"evasion beats critical and guard", 100, 40, 100, 0, true, true, true, 1.0f, 0},
      {"a weak blow still deals 1", 10, 400, 100, 0, false, false, false, 1.0f, 1},
      {"a guarded weak blow deals 0", 10, 400, 100, 0, false, true, false, 1.0f, 0},
  };
  // The defence comes off before the critical factor, and the guard halves last: (100 - 10) x 1.30
  // = 117, then 58.5 truncated to 58. The minimum of 1 is applied before the guard too, which is
  // why a guarded weak blow can end at 0.
  for (const DamageCase& c : cases) {
    SCOPED_TRACE(c.what);
    const Skill attack = MakeSkill(1, "斬る", Skill::Target::One, c.val, 3);
    Status a = Stats(100, c.atk);
    // Critical, guard and evasion get chances strictly between 0 and 100, so the scripted 0 or 1
    // alone decides each roll.
    a.critPer = 50;
    a.critDmg = c.critDmg;
    Status t = Stats(100, 0, c.def);
    t.guard = 50;
    t.evade = 30;
    Duel d = MakeDuel(a, t);
    engine::RandomScript script;
    // The order is that of the constructor's draws: critical, guard, evasion, then damage.
    // Swapping two rolls in ActResult would hand each the other's value and set the wrong flag.
    script.Values({c.crit ? 0.0f : 1.0f, c.guard ? 0.0f : 1.0f, c.evade ? 0.0f : 1.0f, c.r});
    ActResult r(d.actor, d.target, &attack);
    // The flags report the rolls as they fell, even when evasion wins: the evaded case still
    // expects `crit` and `guard` to be true beside a damage of 0.
    EXPECT_EQ(r.crit, c.crit);
    EXPECT_EQ(r.guard, c.guard);
    EXPECT_EQ(r.evade, c.evade);
    EXPECT_EQ(r.dmg, c.dmg);
  }
}

TEST(ActResultTest, MagicScalesWithMagicAttack) {
  Skill fire = MakeSkill(3, "火球", Skill::Target::One, 100, 3);
  // Attack is 10 and magic attack 80, so a formula that read the wrong stat would give 10 instead
  // of 80.
  fire.valBase = Skill::ValBase::INT;
  Status a = Stats(100, 10);
  a.matk = 80;
  Duel d = MakeDuel(a, Stats(100, 0));
  engine::RandomScript script;
  // The first three values fail critical, guard and evasion; the last takes the top of the damage
  // range, leaving 80 x 100 % with no defence to subtract.
  script.Values({1.0f, 1.0f, 1.0f, 1.0f});
  EXPECT_EQ(ActResult(d.actor, d.target, &fire).dmg, 80);
}

TEST(ActResultTest, HealIsAShareOfTheTargetsMaximum) {
  const Skill heal = MakeSkill(7, "ヒール", Skill::Target::Heal, -30, 4);
  Duel d = MakeDuel(Stats(10, 1), Stats(95, 1));
  // 15 below the maximum, less than the 28 healed, so ApplyDamage has to clamp: 80 + 28 would be
  // 108.
  d.target->SetCurrentHP(80);
  ActResult r(d.actor, d.target, &heal);
  EXPECT_TRUE(r.IsHeal());
  EXPECT_EQ(r.dmg, -28);  // 28.5 truncated
  EXPECT_FALSE(r.crit || r.guard || r.evade);
  r.ApplyDamage();
  EXPECT_EQ(d.target->CurrentHP(), 95);  // never above the maximum

  // A character of 1 hit point still gets 1.
  Duel tiny = MakeDuel(Stats(10, 1), Stats(1, 1));
  // 30 % of 1 is 0.3, which truncation alone would turn into no healing at all.
  EXPECT_EQ(ActResult(tiny.actor, tiny.target, &heal).dmg, -1);
}

TEST(ActResultTest, PureStatusSkillDoesNothingItself) {
  const Skill shout =
      MakeSkill(2, "挑発", Skill::Target::Me, 0, 10, false, StatusEffectBase("taunt", 120, 8));
  Duel d = MakeDuel(Stats(100, 100), Stats(100, 1));
  engine::RandomScript script;
  // Zeros would make any roll with a chance above 0 succeed, so an unwanted roll would show both
  // in the flags and in the count of values left over.
  script.Values({0.0f, 0.0f, 0.0f});
  ActResult r(d.actor, d.target, &shout);
  EXPECT_EQ(r.dmg, 0);
  EXPECT_FALSE(r.crit || r.guard || r.evade);
  EXPECT_EQ(script.PendingValues(), 3u);  // no roll was made
}

}  // namespace
}  // namespace tabiji
