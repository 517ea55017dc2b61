/*
 * Drives a single Act by hand, without a battle, to check how its cooldown meter charges, fires
 * and stops. Init gives it a random first charge and leaves it stopped; StartCount lets Count fill
 * it, and a full meter raises OnFire. The rig's subscription answers each firing with ResetCd and
 * records every change in `fires`, so one complete firing appears there as true followed by false.
 * InitCd puts the act back into its stopped, partly charged state for another wave.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "battle/Act.h"
#include "battle/Fighters.h"
#include "engine/Random.h"

namespace tabiji {
namespace {

using test::MakeSkill;
using test::Stats;
using test::TestEnemy;

// The act and its owner are given the address of `skill`, and the subscription captures `this`, so
// a rig must stay where it was built and not be copied or moved.
struct ActRig {
  Skill skill;
  std::shared_ptr<TestEnemy> owner;
  std::shared_ptr<Act> act = std::make_shared<Act>();
  std::vector<bool> fires;
  engine::Disposable sub;

  ActRig(int32_t speed, bool once = false)
      : skill(MakeSkill(1, "斬る", Skill::Target::One, 100, 10.0f, once)) {
    Status s = Stats(100, 10);
    s.speed = speed;
    owner = std::make_shared<TestEnemy>(1, s, std::vector<const Skill*>{&skill});
    act->Init(&skill, owner);
    // As the battle does: a firing resets the meter at once.
    sub = act->OnFire.Skip(1).Subscribe([this](bool fire) {
      fires.push_back(fire);
      if (fire) act->ResetCd();
    });
  }
};

TEST(ActTest, FirstChargeIsThirtyToSixtyPercent) {
  for (uint32_t seed = 1; seed <= 40; ++seed) {
    // Forty different seeds sample the random charge. With the rig's cooldown of 10 s, 30 to 60 %
    // is 3 to 6 s.
    engine::Random::InitState(static_cast<int32_t>(seed));
    ActRig rig(0);
    EXPECT_GE(rig.act->currentCd.Value(), 3.0f);
    EXPECT_LE(rig.act->currentCd.Value(), 6.0f);
    EXPECT_FALSE(rig.act->OnFire.Value());
    EXPECT_TRUE(rig.act->stopMode);
  }
}

TEST(ActTest, SpeedScalesTheFillAndStoppedActsHold) {
  struct Case {
    int32_t speed;
    float perSecond;
  };
  // The fill rate is (100 + speed) / 100, held between 0 and 4: speed 300 gives 4.0, 999 gives no
  // more, -50 gives 0.5 and -100 stands still.
  for (Case c :
       {Case{0, 1.0f}, Case{300, 4.0f}, Case{999, 4.0f}, Case{-100, 0.0f}, Case{-50, 0.5f}}) {
    SCOPED_TRACE(c.speed);
    ActRig rig(c.speed);
    const float start = rig.act->currentCd.Value();
    rig.act->Count(0.5f);
    EXPECT_FLOAT_EQ(rig.act->currentCd.Value(), start);  // not started yet
    rig.act->StartCount();
    // Half a second adds at most 2 to a first charge of at most 6, so the meter stays below 10 and
    // no firing disturbs the reading.
    rig.act->Count(0.5f);
    EXPECT_NEAR(rig.act->currentCd.Value(), start + 0.5f * c.perSecond, 1e-5f);
    EXPECT_NEAR(rig.act->CDRatio(), rig.act->currentCd.Value() / 10.0f, 1e-6f);
  }
}

TEST(ActTest, FiresWhenFullAndDropsTheOvershoot) {
  ActRig rig(0);
  rig.act->StartCount();
  rig.act->Count(9.0f);  // past the 10 s cooldown from any first charge
  EXPECT_EQ(rig.fires, (std::vector<bool>{true, false}));
  // The meter had reached 12 to 15, and the excess is thrown away rather than carried into the
  // next charge.
  EXPECT_FLOAT_EQ(rig.act->currentCd.Value(), 0.0f);
  rig.act->Count(4.0f);
  EXPECT_FLOAT_EQ(rig.act->currentCd.Value(), 4.0f);

  rig.act->ChangeDead();
  // From 4 this would run well past 10, so both the unchanged meter and the unchanged record show
  // that a dead act ignores Count.
  rig.act->Count(20.0f);
  EXPECT_FLOAT_EQ(rig.act->currentCd.Value(), 4.0f);
  EXPECT_EQ(rig.fires.size(), 2u);
}

TEST(ActTest, OneShotSkillWaitsForTheNextWave) {
  ActRig rig(0, true);
  rig.act->StartCount();
  rig.act->Count(9.0f);
  // Three more cooldowns pass without a firing: the ResetCd after the first one does not clear
  // `onceSkillActivated`, only InitCd does.
  rig.act->Count(30.0f);
  EXPECT_EQ(rig.fires, (std::vector<bool>{true, false}));
  EXPECT_TRUE(rig.act->onceSkillActivated);

  rig.act->InitCd();  // between waves
  EXPECT_TRUE(rig.act->stopMode);
  EXPECT_FALSE(rig.act->onceSkillActivated);
  EXPECT_GE(rig.act->currentCd.Value(), 3.0f);
  EXPECT_LE(rig.act->currentCd.Value(), 6.0f);
  rig.act->StartCount();
  rig.act->Count(9.0f);
  // Two firings of two entries each; InitCd itself adds none.
  EXPECT_EQ(rig.fires.size(), 4u);
}

}  // namespace
}  // namespace tabiji
