/*
 * Plays whole battles through the real screen and checks what the player and the quest would see:
 * victory, defeat, flight, pauses, waits, effects and pop-ups. Each test builds fighters whose
 * stats force the outcome despite the random damage, begins the waves, and runs frames until a
 * condition holds or a fixed time has passed. The outcome is read from the practice host, the
 * course of the fight from the battle log, the fighters and their acts. Because the log keeps only
 * its newest twenty lines, tests that count lines use short fights or enemies without skills.
 */
#include <gtest/gtest.h>

#include <string>

#include "battle/Act.h"
#include "battle/BattleRig.h"
#include "characters/StatusEffect.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/widgets/CanvasGroup.h"
#include "engine/widgets/Label.h"

namespace tabiji {
namespace {

using test::BattleRig;
using test::MakeSkill;
using test::Stats;

constexpr const char* FLEE = "Canvas/BattleWatch/view/escapeBtn";
constexpr const char* OK = "Canvas/NortifyMgr/confirmPanel/card/ok";
constexpr const char* CANCEL = "Canvas/NortifyMgr/confirmPanel/card/cancel";

// Never evaded (hit far above any evasion), so a test knows each blow lands.
Status Sure(int32_t hp, int32_t atk) {
  Status s = Stats(hp, atk);
  s.hit = 999;
  return s;
}

// `slash` is the party's usual skill and `poke` the enemies' faster one; both deal the full attack
// value before the random factor of 0.5 to 1.
struct Scenario : ::testing::Test {
  BattleRig rig;
  const Skill* slash = rig.Add(MakeSkill(1, "斬る", Skill::Target::One, 100, 1.0f));
  const Skill* poke = rig.Add(MakeSkill(2, "つつく", Skill::Target::One, 100, 0.7f));

  // `result` stays empty until a battle is won or lost. A flight leaves it empty too, so Over() is
  // false after one.
  bool Over() { return rig.practice->result.has_value(); }
  // Acts that no longer exist are left out, so an index here need not match the index of the
  // fighter's skill.
  std::vector<Act*> ActsOf(const Character& c) {
    std::vector<Act*> acts;
    for (const auto& ref : c.acts) {
      if (Act* a = ref.Get()) acts.push_back(a);
    }
    return acts;
  }
  int Frames(const std::function<bool()>& until) {
    int n = 0;
    while (!until() && n < 600) {
      rig.game.RunFrames(1);
      ++n;
    }
    return n;
  }
};

TEST_F(Scenario, TwoWavesWon) {
  // Even the lowest draw deals 0.5 x 500 = 250 against 30 hit points, so every blow kills and the
  // log must show exactly one for each enemy.
  auto hero = rig.Member("ユウ", 1, Sure(1000, 500), {slash});
  rig.Begin({hero}, {{rig.Foe(1, Stats(30, 5), {poke}), rig.Foe(2, Stats(30, 5), {poke})},
                     {rig.Foe(1, Stats(30, 5), {poke})}});
  ASSERT_TRUE(rig.RunUntil([&] { return Over(); }));
  EXPECT_TRUE(*rig.practice->result);
  EXPECT_EQ(rig.practice->wavesStarted, 2);
  EXPECT_EQ(rig.CountLog("敵を発見"), 2);
  EXPECT_EQ(rig.game.LabelText("Canvas/BattleWatch/view/waveTxt"), "Wave 2");
  EXPECT_EQ(rig.CountLog("(斬る)"), 3);  // one blow for each enemy
  EXPECT_FALSE(hero->IsDead.Value());
}

TEST_F(Scenario, BattleLost) {
  auto hero = rig.Member("ユウ", 1, Stats(20, 1), {slash});
  // The enemy's weakest blow, 250, is far more than the hero's 20 even when a guard halves it, and
  // the hero cannot wear down 5000 in the meantime. The second wave is there to show that a defeat
  // stops the battle before it.
  rig.Begin({hero}, {{rig.Foe(1, Sure(5000, 500), {poke})}, {rig.Foe(1, Stats(10, 1), {poke})}});
  ASSERT_TRUE(rig.RunUntil([&] { return Over(); }));
  EXPECT_FALSE(*rig.practice->result);
  EXPECT_EQ(rig.practice->wavesStarted, 1);  // the second wave is never fought
  EXPECT_TRUE(hero->IsDead.Value());
}

TEST_F(Scenario, FlightConfirmedGrantsNothing) {
  auto hero = rig.Member("ユウ", 1, Sure(1000, 5), {slash});
  // 5000 hit points against an attack of 5 keep the fight open, so neither side can have won
  // before the tap.
  rig.Begin({hero}, {{rig.Foe(1, Stats(5000, 5), {poke})}});
  rig.game.RunSeconds(2.0f);
  ASSERT_TRUE(rig.game.Tap(FLEE));
  // Asking already pauses the battle: nobody may strike while the player decides.
  EXPECT_FLOAT_EQ(rig.game.Scene().TimeScale(), 0.0f);
  EXPECT_TRUE(rig.game.Find("Canvas/NortifyMgr/confirmPanel").ActiveSelf());
  EXPECT_EQ(rig.game.LabelText("Canvas/NortifyMgr/confirmPanel/card/desc"),
            "戦闘から逃げ出しますか?");
  ASSERT_TRUE(rig.game.Tap(OK));
  EXPECT_TRUE(rig.practice->fled);
  EXPECT_FALSE(rig.game.Find(BattleRig::SCREEN).ActiveSelf());
  EXPECT_FLOAT_EQ(rig.game.Scene().TimeScale(), 1.0f);
  // The pause made for the question has to be undone along with the screen, or the next battle
  // would begin frozen.
  EXPECT_FALSE(rig.Toggle("stopTgl").IsOn());
  const size_t lines = rig.Log().size();
  // Long enough for several cooldowns of both fighters, so acts still counting after the flight
  // would have written new lines or ended the battle.
  rig.game.RunSeconds(5.0f);
  EXPECT_FALSE(Over());
  EXPECT_EQ(rig.Log().size(), lines);  // nobody fights on behind the closed screen
  EXPECT_TRUE(hero->statusEffects.empty());
}

TEST_F(Scenario, FlightCancelledStaysPausedUntilThePauseIsSwitchedOff) {
  auto hero = rig.Member("ユウ", 1, Sure(1000, 500), {slash});
  rig.Begin({hero}, {{rig.Foe(1, Stats(300, 5), {poke})}});
  rig.game.RunSeconds(1.6f);  // the wave has started: acts are counting
  ASSERT_TRUE(rig.game.Tap(FLEE));
  ASSERT_TRUE(rig.game.Tap(CANCEL));
  // Cancelling closes the question but keeps the pause that came with it, so the fight resumes
  // only when the player switches the toggle off.
  EXPECT_TRUE(rig.Toggle("stopTgl").IsOn());
  const float cd = ActsOf(*hero).at(0)->currentCd.Value();
  // Three full cooldowns of `slash`: a meter still counting would have moved and fired.
  rig.game.RunSeconds(3.0f);
  EXPECT_FLOAT_EQ(ActsOf(*hero).at(0)->currentCd.Value(), cd);
  EXPECT_FALSE(Over());
  rig.Toggle("stopTgl").SetIsOn(false);
  EXPECT_FLOAT_EQ(rig.game.Scene().TimeScale(), 1.0f);
  // The same battle goes on to its normal end, which shows that a cancelled flight leaves nothing
  // behind.
  ASSERT_TRUE(rig.RunUntil([&] { return Over(); }));
  EXPECT_TRUE(*rig.practice->result);
  EXPECT_FALSE(rig.practice->fled);
}

TEST_F(Scenario, AllAttackKillsTheLastTwoAtOnce) {
  const Skill* sweep = rig.Add(MakeSkill(3, "薙ぎ払い", Skill::Target::All, 100, 1.0f));
  auto hero = rig.Member("ユウ", 1, Sure(1000, 500), {sweep});
  // Without skills the enemies write no damage lines, so the two lines counted below both come
  // from the one sweep.
  auto a = rig.Foe(1, Stats(10, 1), {});
  auto b = rig.Foe(2, Stats(10, 1), {});
  rig.Begin({hero}, {{a, b}});
  ASSERT_TRUE(rig.RunUntil([&] { return a->IsDead.Value() || b->IsDead.Value(); }));
  EXPECT_TRUE(a->IsDead.Value() && b->IsDead.Value());
  EXPECT_EQ(rig.CountLog(" ダメージ"), 2);
  // Each victim gets its own number, the one struck second included, although the first death has
  // already happened by then.
  for (const auto& foe : {a, b}) {
    ICharacterAvatar* avatar = foe->avatar.Get();
    ASSERT_NE(avatar, nullptr);
    EXPECT_NE(avatar->GetGameObject().Find("damageTxt"), nullptr);
  }
  // The two runs bracket the wait before the result: nothing after 1.9 s, done after 2.1 s. The
  // second death in the same moment must neither restart nor double that wait.
  rig.game.RunSeconds(1.9f);
  EXPECT_FALSE(Over());
  rig.game.RunSeconds(0.2f);
  ASSERT_TRUE(Over());
  EXPECT_TRUE(*rig.practice->result);
}

TEST_F(Scenario, FallenMemberSitsOutTheNextWaveAndSurvivorsKeepTheirWounds) {
  auto tank = rig.Member("ユウ", 1, Sure(5000, 60), {slash});
  auto frail = rig.Member("アキ", 2, Sure(100, 60), {slash});
  auto first = rig.Foe(1, Sure(400, 30), {poke});
  // 3000 hit points outlast the six seconds watched below, since the survivor's blow deals about
  // 60 at most and comes once a second.
  auto second = rig.Foe(1, Sure(3000, 30), {poke});
  rig.Begin({tank, frail}, {{first}, {second}});
  rig.game.RunSeconds(1.5f);
  frail->ApplyDamage(9999);  // falls in wave 1
  ASSERT_TRUE(rig.RunUntil([&] { return first->IsDead.Value(); }));
  // Read in the frame of the enemy's death, after which nobody is left to wound the tank, so any
  // later difference would come from the change of waves.
  const int32_t woundedHp = tank->CurrentHP();
  EXPECT_LT(woundedHp, 5000);
  ASSERT_TRUE(rig.RunUntil([&] { return rig.practice->wavesStarted == 2; }));
  EXPECT_EQ(tank->CurrentHP(), woundedHp);

  int framesHit = 0, tankHits = 0;
  // The subscriptions live as long as these two objects. `framesHit` counts the HP changes of the
  // fallen member, which must stay at 0 if enemies choose only among the living.
  engine::Disposable a = frail->OnHPChangeSubject.Subscribe([&](const int32_t&) { ++framesHit; });
  engine::Disposable b = tank->OnHPChangeSubject.Subscribe([&](const int32_t&) { ++tankHits; });
  std::vector<float> frailCds;
  for (Act* act : ActsOf(*frail)) frailCds.push_back(act->currentCd.Value());
  rig.game.RunSeconds(6.0f);
  EXPECT_EQ(framesHit, 0);
  // A blow every 0.7 s for six seconds makes about eight, so more than three leaves room for the
  // random first charge while proving that the enemy did fight on.
  EXPECT_GT(tankHits, 3);
  for (Act* act : ActsOf(*frail)) EXPECT_TRUE(act->isDead);
  std::vector<float> after;
  for (Act* act : ActsOf(*frail)) after.push_back(act->currentCd.Value());
  // The meters must read exactly as before: starting the second wave does not set a dead fighter's
  // acts counting again.
  EXPECT_EQ(after, frailCds);
  // The log holds twenty lines at most, so this speaks for the recent blows and not for the whole
  // battle.
  EXPECT_EQ(rig.CountLog("<color=\"orange\">アキ</color> -> "), 0);
}

TEST_F(Scenario, OneShotSkillFiresOncePerWave) {
  const Skill* strike = rig.Add(MakeSkill(4, "一撃", Skill::Target::One, 10, 0.5f, true));
  const Skill* slow = rig.Add(MakeSkill(5, "斬る", Skill::Target::One, 100, 2.0f));
  auto hero = rig.Member("ユウ", 1, Sure(1000, 100), {strike, slow});
  // A strike deals at most 10 and a slow blow at most 100, so without a critical three slow blows
  // and the strike make 310 of the 320 hit points. The fourth blow needs over six seconds, in
  // which a skill with a cooldown of 0.5 s could have fired many times.
  rig.Begin({hero}, {{rig.Foe(1, Stats(320, 1), {})}, {rig.Foe(1, Stats(320, 1), {})}});
  ASSERT_TRUE(rig.RunUntil([&] { return rig.practice->wavesStarted == 2; }));
  EXPECT_EQ(rig.CountLog("(一撃)"), 1);
  ASSERT_TRUE(rig.RunUntil([&] { return Over(); }));
  // The total over both waves: one more than before, so the second wave allowed the skill again,
  // and only once.
  EXPECT_EQ(rig.CountLog("(一撃)"), 2);
}

TEST_F(Scenario, PauseFreezesActsEffectsDelaysAndPopups) {
  const Skill* rally = rig.Add(
      MakeSkill(6, "守りの陣", Skill::Target::Us, 0, 1.0f, false, StatusEffectBase("def", 30, 10)));
  auto hero = rig.Member("ユウ", 1, Sure(1000, 40), {rally, slash});
  auto foe = rig.Foe(1, Stats(400, 1), {});
  rig.Begin({hero}, {{foe}, {rig.Foe(1, Stats(10, 1), {})}});
  // Waits for a moment when both an effect and a damage number are alive, so that one pause can be
  // checked against both. At 40 or less a blow, the enemy's 400 hit points last well beyond that.
  ASSERT_TRUE(rig.RunUntil([&] {
    ICharacterAvatar* a = foe->avatar.Get();
    return !hero->statusEffects.empty() && a != nullptr && a->GetGameObject().Find("damageTxt");
  }));
  rig.Toggle("stopTgl").SetIsOn(true);
  // Meters, time spent by the effect and hit points are noted after pausing and compared after
  // five seconds. That is half the effect's length and ten times the life of a damage number, so
  // anything still running would show.
  std::vector<float> cds;
  for (Act* act : ActsOf(*hero)) cds.push_back(act->currentCd.Value());
  StatusEffect* effect = hero->statusEffects.front().Get();
  ASSERT_NE(effect, nullptr);
  const float spent = effect->spentTime.Value();
  const int32_t hp = foe->CurrentHP();
  rig.game.RunSeconds(5.0f);
  std::vector<float> after;
  for (Act* act : ActsOf(*hero)) after.push_back(act->currentCd.Value());
  EXPECT_EQ(after, cds);
  EXPECT_FLOAT_EQ(effect->spentTime.Value(), spent);
  EXPECT_EQ(foe->CurrentHP(), hp);
  EXPECT_NE(foe->avatar->GetGameObject().Find("damageTxt"), nullptr);  // the pop-up waits too

  // The wait for the next wave holds as well.
  rig.Toggle("stopTgl").SetIsOn(false);
  ASSERT_TRUE(rig.RunUntil([&] { return foe->IsDead.Value(); }));
  // Paused in the frame of the enemy's death, when the wait of one second for the next wave has
  // only just begun.
  rig.Toggle("stopTgl").SetIsOn(true);
  rig.game.RunSeconds(5.0f);
  EXPECT_EQ(rig.practice->wavesStarted, 1);
  rig.Toggle("stopTgl").SetIsOn(false);
  // The wait continues from where it was held: 1.1 s is enough for what remains, and the five
  // paused seconds did not count.
  rig.game.RunSeconds(1.1f);
  EXPECT_EQ(rig.practice->wavesStarted, 2);
}

// The waits of a battle at normal speed or at x3: the next wave's second, and
// the result's two, which always run at normal speed.
void CheckWaits(BattleRig& r, bool fast) {
  const Skill* s = r.Add(MakeSkill(1, "斬る", Skill::Target::One, 100, 1.0f));
  auto hero = r.Member("ユウ", 1, Sure(1000, 500), {s});
  // Each enemy falls to a single blow and never strikes, which makes the moment of death the clear
  // start of each wait.
  auto first = r.Foe(1, Stats(10, 1), {});
  auto last = r.Foe(1, Stats(10, 1), {});
  r.Toggle("speedTgl").SetIsOn(fast);
  r.Begin({hero}, {{first}, {last}});
  ASSERT_TRUE(r.RunUntil([&] { return first->IsDead.Value(); }));
  int toNextWave = 0;
  for (; r.practice->wavesStarted < 2 && toNextWave < 300; ++toNextWave) r.game.RunFrames(1);
  // A second of game time is 30 frames of 1/30 s at normal speed and 10 at x3. The margin of 1
  // allows for the frame in which the count begins. The limit of 300 frames only keeps a failure
  // from looping on.
  EXPECT_NEAR(toNextWave, fast ? 10 : 30, 1);
  ASSERT_TRUE(r.RunUntil([&] { return last->IsDead.Value(); }));
  int toResult = 0;
  for (; !r.practice->result && toResult < 300; ++toResult) r.game.RunFrames(1);
  // Two seconds in both modes, 60 frames: at x3 the same wait would take only 20.
  EXPECT_NEAR(toResult, 60, 1);
  // The fast setting must not outlive the battle, even though its toggle was on.
  EXPECT_FLOAT_EQ(r.game.Scene().TimeScale(), 1.0f);
}

TEST_F(Scenario, WaitsAtNormalSpeed) {
  CheckWaits(rig, false);
}

TEST_F(Scenario, FastSpeedShortensWaitsToAThirdButNotTheResult) {
  CheckWaits(rig, true);
}

TEST_F(Scenario, StatusEffectsLandEvenWhenEvadedAndReplaceTheirType) {
  const Skill* mark = rig.Add(
      MakeSkill(7, "烙印", Skill::Target::One, 100, 1.0f, false, StatusEffectBase("def", -10, 3)));
  const Skill* aura = rig.Add(
      MakeSkill(8, "気配", Skill::Target::One, 100, 1.0f, false, StatusEffectBase("atk", 10, 0)));
  Status blind = Stats(1000, 10);
  blind.hit = -999;  // every blow is evaded
  auto hero = rig.Member("ユウ", 1, blind, {mark, aura});
  auto foe = rig.Foe(1, Stats(1000, 1), {});
  rig.Begin({hero}, {{foe}});
  ASSERT_TRUE(rig.RunUntil([&] { return rig.CountLog("(烙印) Evade") >= 1; }));
  ASSERT_EQ(foe->statusEffects.size(), 1u);
  // Kept only to compare addresses; once the second mark has landed, it must not be followed.
  StatusEffect* firstMark = foe->statusEffects.front().Get();
  ASSERT_TRUE(rig.RunUntil([&] { return rig.CountLog("(烙印) Evade") >= 2; }));
  ASSERT_EQ(foe->statusEffects.size(), 1u);  // replaced, not stacked
  EXPECT_NE(foe->statusEffects.front().Get(), firstMark);
  // Two marks that added up would read -20.
  EXPECT_EQ(foe->TotalStatus().defMod, -10);
  EXPECT_GE(rig.CountLog("(気配) Evade"), 1);  // the passive fires and is logged ...
  for (const auto& ref : foe->statusEffects) {
    EXPECT_EQ(ref->skill, mark);  // ... but never lands
  }
}

TEST_F(Scenario, EffectEndsAndLeavesItsBearer) {
  const Skill* rally = rig.Add(
      MakeSkill(6, "守りの陣", Skill::Target::Me, 0, 0.5f, true, StatusEffectBase("def", 30, 2)));
  auto hero = rig.Member("ユウ", 1, Sure(1000, 1), {rally});
  rig.Begin({hero}, {{rig.Foe(1, Stats(1000, 1), {})}});
  ASSERT_TRUE(rig.RunUntil([&] { return !hero->statusEffects.empty(); }));
  EXPECT_EQ(hero->TotalStatus().defMod, 30);
  // Just over the effect's two seconds. Both the list and the total are checked, because the
  // modifier has to leave the stats along with the effect.
  rig.game.RunSeconds(2.1f);
  EXPECT_TRUE(hero->statusEffects.empty());
  EXPECT_EQ(hero->TotalStatus().defMod, 0);
  EXPECT_EQ(rig.CountLog("<color=\"orange\">ユウ</color>の守りの陣 "), 1);
}

TEST_F(Scenario, PopupsShowTheSkillAndLiveTheirTimes) {
  // With three seconds between blows, no second pop-up can appear while the lives of the first
  // pair are measured over about one second.
  const Skill* lone = rig.Add(MakeSkill(11, "一閃", Skill::Target::One, 100, 3.0f));
  auto hero = rig.Member("ユウ", 1, Sure(1000, 1), {lone});
  auto foe = rig.Foe(1, Sure(5000, 1), {poke});
  rig.Begin({hero}, {{foe}});
  engine::GameObject* heroView = nullptr;
  ASSERT_TRUE(rig.RunUntil([&] {
    ICharacterAvatar* a = hero->avatar.Get();
    // The avatar may not exist yet in the first frames, hence the null check. The search also
    // leaves `heroView` set for the lines after it.
    heroView = a != nullptr ? &a->GetGameObject() : nullptr;
    return heroView != nullptr && heroView->Find("skillPopup") != nullptr;
  }));
  engine::GameObject* popup = heroView->Find("skillPopup");
  EXPECT_EQ(popup->GetComponentInChildren<engine::Label>()->Text(), "一閃");
  engine::GameObject* number = foe->avatar->GetGameObject().Find("damageTxt");
  ASSERT_NE(number, nullptr);
  // The references notice the destruction of their objects, so they can still be asked once the
  // plain pointers must no longer be used.
  engine::Ref<engine::GameObject> popupRef(popup), numberRef(number);
  rig.game.RunFrames(3);
  EXPECT_FLOAT_EQ(popup->GetComponent<engine::CanvasGroup>()->Alpha(), 1.0f);  // visible at once
  // Together with the three frames this is 0.4 s, just short of the number's half second; the next
  // step goes to 0.55 s and the last to 1.05 s, past the one second of the name.
  rig.game.RunSeconds(0.3f);
  EXPECT_TRUE(numberRef.Alive());
  rig.game.RunSeconds(0.15f);
  EXPECT_FALSE(numberRef.Alive());  // the number goes after half a second
  EXPECT_TRUE(popupRef.Alive());
  rig.game.RunSeconds(0.5f);
  EXPECT_FALSE(popupRef.Alive());  // the skill's name after one
  // Enemies strike without naming their skill.
  int enemyHits = 0;
  // Counts from here on, so at least one fresh enemy blow is seen before looking for a name above
  // the attacker.
  engine::Disposable sub = hero->OnHPChangeSubject.Subscribe([&](const int32_t&) { ++enemyHits; });
  ASSERT_TRUE(rig.RunUntil([&] { return enemyHits > 0; }));
  EXPECT_EQ(foe->avatar->GetGameObject().Find("skillPopup"), nullptr);
}

TEST_F(Scenario, EmptyWavesEndTheBattleInsteadOfHanging) {
  // Created before the battle begins, so that nothing logged during the start is missed.
  engine::LogCapture log;
  auto hero = rig.Member("ユウ", 1, Sure(1000, 500), {slash});
  rig.Begin({hero}, {{}, {rig.Foe(1, Stats(10, 1), {})}});
  // A short limit, since there is no fight to wait for. The test asks only that a result exists,
  // not which side it favours.
  ASSERT_TRUE(rig.RunUntil([&] { return Over(); }, 5.0f));
  // The empty wave counts as started, and the battle ends there without going on to the one that
  // has an enemy.
  EXPECT_EQ(rig.practice->wavesStarted, 1);
  EXPECT_TRUE(log.Contains("has no one to fight"));
}

TEST_F(Scenario, SkillWithoutCooldownAndMemberWithoutSlotDoNotStopTheBattle) {
  engine::LogCapture log;
  // Besides this skill the hero has `slash`, so the battle can still be won with the one act that
  // remains.
  const Skill* frantic = rig.Add(MakeSkill(9, "乱打", Skill::Target::One, 100, 0.0f));
  const Skill* curse = rig.Add(
      MakeSkill(10, "呪い", Skill::Target::All, 10, 0.5f, false, StatusEffectBase("atk", -5, 30)));
  auto hero = rig.Member("ユウ", 1, Sure(1000, 200), {frantic, slash});
  auto stray = rig.Member("ミナ", 9, Sure(1000, 1), {slash});  // no slot on screen
  // The hero deals at most 200 a blow without a critical, so the enemy survives at least two; that
  // gives the curse, ready every half second, time to fire at the whole party.
  auto foe = rig.Foe(1, Sure(600, 1), {curse});
  rig.Begin({hero, stray}, {{foe}});
  ASSERT_TRUE(rig.RunUntil([&] { return Over(); }));
  EXPECT_TRUE(*rig.practice->result);
  EXPECT_EQ(ActsOf(*hero).size(), 1u);  // the skill without a cooldown has no act
  // Each of the three conditions is reported once met and then passed over: a skill with no
  // cooldown, a position with no slot, and a target that the curse's effect cannot find.
  EXPECT_TRUE(log.Contains("Skill without a cooldown gets no act: 乱打"));
  EXPECT_TRUE(log.Contains("No party slot for position 9"));
  EXPECT_TRUE(log.Contains("Critical Error:Target not found:呪い"));
  EXPECT_EQ(rig.CountLog("乱打"), 0);
}

}  // namespace
}  // namespace tabiji
