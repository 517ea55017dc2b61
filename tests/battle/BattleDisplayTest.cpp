/*
 * Checks what a battle shows the player: the text over a struck fighter, the log line, the choice
 * of hit effect, the scrolling log and the two speed toggles. Finished results are made with
 * Rolled and passed to the static formatting functions, so those tests need no running battle. The
 * log and toggle tests work on the real screen objects held by the rig, and the log is read only
 * after a frame has run.
 */
#include <gtest/gtest.h>

#include <string>

#include "battle/ActResult.h"
#include "battle/BattleLogCtr.h"
#include "battle/BattleRig.h"
#include "battle/BattleView.h"
#include "engine/widgets/ScrollView.h"

namespace tabiji {
namespace {

using test::BattleRig;
using test::MakeSkill;
using test::Stats;

// A finished result as the battle would have rolled it.
ActResult Rolled(std::shared_ptr<Character> actor, std::shared_ptr<Character> target,
                 const Skill* skill, int32_t dmg, bool crit = false, bool guard = false,
                 bool evade = false) {
  static const Skill none = MakeSkill(99, "-", Skill::Target::One, 0, 1);
  ActResult r(std::move(actor), std::move(target), &none);
  r.skill = skill;
  r.dmg = dmg;
  r.crit = crit;
  r.guard = guard;
  r.evade = evade;
  return r;
}

// The order of the members matters: `rig` is built first because the skills are stored in it, and
// the fighters come last because they take pointers to those skills.
struct Display : ::testing::Test {
  BattleRig rig;
  const Skill* slash = rig.Add(MakeSkill(1, "斬る", Skill::Target::One, 100, 3));
  const Skill* heal = rig.Add(MakeSkill(2, "ヒール", Skill::Target::Heal, -30, 3));
  const Skill* guardUp = rig.Add(
      MakeSkill(3, "守りの陣", Skill::Target::Us, 0, 3, false, StatusEffectBase("def", 30, 10)));
  const Skill* bare = rig.Add(MakeSkill(4, "様子見", Skill::Target::Me, 0, 3));
  std::shared_ptr<test::TestPlayer> hero = rig.Member("ユウ", 1, Stats(100, 10), {slash});
  std::shared_ptr<test::TestPlayer> ally = rig.Member("アキ", 2, Stats(100, 10), {slash});
  std::shared_ptr<test::TestEnemy> foe = rig.Foe(1, Stats(100, 10), {slash});
};

TEST_F(Display, DamageTextBySizeAndKind) {
  struct Case {
    const char* what;
    int32_t dmg;
    bool crit, guard, evade;
    std::string text;
  };
  // The target's maximum is 100, so the damage reads as a percentage: below 30 the text is 100 %
  // in size, from 30 it is 150 %, from 50 it is 200 %. The size follows the damage dealt, not the
  // critical flag. Evaded and pure status both carry 0 and differ only in the `evade` flag.
  const Case cases[] = {
      {"small hit", 29, false, false, false, "<size=100%>29"},
      {"30 % of the maximum", 30, false, true, false, "<size=150%>GUARD\n30"},
      {"half the maximum, critical", 64, true, false, false, "<size=200%>CRIT\n<color=orange>64"},
      {"critical and guarded", 50, true, true, false, "<size=200%>CRIT&GUARD\n<color=orange>50"},
      {"evaded", 0, false, false, true, "<style=\"m1\">EVADE</style>"},
      {"pure status", 0, false, false, false, ""},
      {"heal, no size", -12, false, false, false, "<color=yellow>12"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(BattleView::DamageText(Rolled(hero, foe, slash, c.dmg, c.crit, c.guard, c.evade)),
              c.text);
  }
}

TEST_F(Display, LogLinesForEveryCase) {
  const std::string H = "<color=\"orange\">ユウ</color>";
  const std::string A = "<color=\"orange\">アキ</color>";
  const std::string F = "<color=\"green\">敵1</color>";
  // Taken from the effect itself, so the test checks where the description stands in the line and
  // not how it is worded.
  const std::string def = guardUp->statusEffectBase->status.ToString();
  struct Case {
    const char* what;
    ActResult r;
    std::optional<std::string> line;
  };
  // The party's names are orange and their skill is named in brackets; enemies are green and
  // strike without a skill name. "Crit " carries its own trailing space so that "Guard" can follow
  // it, which leaves that space at the end when the blow is only critical.
  const Case cases[] = {
      {"party hit", Rolled(hero, foe, slash, 42), H + " -> " + F + " (斬る) 42 ダメージ"},
      {"enemy hit", Rolled(foe, hero, slash, 7), F + " -> " + H + " 7 ダメージ"},
      {"critical", Rolled(hero, foe, slash, 42, true),
       H + " -> " + F + " (斬る) 42 ダメージ Crit "},
      {"guarded", Rolled(foe, hero, slash, 3, false, true), F + " -> " + H + " 3 ダメージ Guard"},
      {"both", Rolled(hero, foe, slash, 9, true, true),
       H + " -> " + F + " (斬る) 9 ダメージ Crit Guard"},
      {"evaded", Rolled(hero, foe, slash, 0, false, false, true), H + " -> " + F + " (斬る) Evade"},
      {"heal", Rolled(hero, ally, heal, -12), H + " -> " + A + " (ヒール) 12 回復"},
      {"buff on self", Rolled(hero, hero, guardUp, 0), H + "の守りの陣 " + def},
      {"buff on an ally", Rolled(hero, ally, guardUp, 0), H + "->" + A + " (守りの陣) " + def},
      {"status skill without an effect", Rolled(hero, hero, bare, 0), std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(BattleLogCtr::Format(c.r), c.line);
  }
}

TEST_F(Display, LogKeepsTheNewestTwentyScrolledToTheBottom) {
  BattleLogCtr& log = *rig.watch->logCtr;
  // The log has to accept a line while its screen is inactive. The checks below look only at what
  // is pushed after Init.
  log.Push("written while the screen is closed");
  rig.game.RunFrames(1);
  rig.game.Find(BattleRig::SCREEN).SetActive(true);
  log.Init();
  for (int i = 1; i <= 21; ++i) log.Push("line " + std::to_string(i));
  log.scrollRect->SetVerticalNormalizedPosition(1.0f);  // the player scrolled up
  // The log is judged a frame later, once the dropped lines have left the scene and the view has
  // been scrolled back.
  rig.game.RunFrames(1);
  const auto lines = rig.Log();
  ASSERT_EQ(lines.size(), 20u);
  EXPECT_EQ(lines.front(), "line 2");
  EXPECT_EQ(lines.back(), "line 21");
  // Log() reads the queue, this counts the real children: a line taken off the queue but left on
  // screen would show only here.
  EXPECT_EQ(log.parent->ChildCount(), 20);
  EXPECT_FLOAT_EQ(log.scrollRect->VerticalNormalizedPosition(), 0.0f);
}

TEST_F(Display, HitEffectByKind) {
  const Skill* magic = rig.Add(MakeSkill(5, "火球", Skill::Target::One, 120, 3));
  // Job 2 (the warrior) strikes with effect 2 of the list.
  auto warrior = std::make_shared<test::TestPlayer>("ミナ", 3, Stats(100, 10),
                                                    std::vector<const Skill*>{magic}, 2);
  // The striker's job decides for a party member, an enemy's blow uses 1, and effects and healing
  // have their own entries, 5 and 6, whoever uses them.
  EXPECT_EQ(BattleView::HitEffectIndex(Rolled(warrior, foe, magic, 10)), 2);
  EXPECT_EQ(BattleView::HitEffectIndex(Rolled(foe, hero, slash, 10)), 1);
  EXPECT_EQ(BattleView::HitEffectIndex(Rolled(hero, hero, guardUp, 0)), 5);
  EXPECT_EQ(BattleView::HitEffectIndex(Rolled(hero, ally, heal, -5)), 6);
}

TEST_F(Display, SpeedAndPauseOnTheGameClock) {
  engine::Toggle& speed = rig.Toggle("speedTgl");
  engine::Toggle& pause = rig.Toggle("stopTgl");
  speed.SetIsOn(true);
  EXPECT_FLOAT_EQ(rig.game.Scene().TimeScale(), 3.0f);
  pause.SetIsOn(true);
  EXPECT_FLOAT_EQ(rig.game.Scene().TimeScale(), 0.0f);
  // Both changes happen while the clock stands at 0. Neither may restart it, but the last one must
  // be remembered, so that ending the pause goes to 3 and not to 1.
  speed.SetIsOn(false);  // the speed choice waits under the pause
  speed.SetIsOn(true);
  EXPECT_FLOAT_EQ(rig.game.Scene().TimeScale(), 0.0f);
  pause.SetIsOn(false);
  EXPECT_FLOAT_EQ(rig.game.Scene().TimeScale(), 3.0f);
  speed.SetIsOn(false);
  EXPECT_FLOAT_EQ(rig.game.Scene().TimeScale(), 1.0f);
}

}  // namespace
}  // namespace tabiji
