/*
 * Checks how a character keeps its hit points and its status effects. Dummy supplies a chosen
 * maximum, and RecordingAvatar notes what it is asked to show. The plain tests follow hit points
 * through restoring and damage, together with the events these raise. The fixture tests put
 * effects made in a scene on one target; they flush the scene before checking that a destroyed
 * object is gone.
 */
#include <gtest/gtest.h>

#include <vector>

#include "characters/Character.h"
#include "characters/Skill.h"
#include "characters/StatusEffect.h"
#include "data/sheet/SkillDB.h"
#include "engine/Log.h"
#include "engine/Scene.h"

namespace tabiji {
namespace {

// A fighter whose maximum hit points the test sets directly.
class Dummy : public Character {
 public:
  // Sets only the maximum. Current hit points stay 0, so a test has to call RestoreHP or
  // SetCurrentHP before the character counts as alive.
  explicit Dummy(int32_t maxHp) {
    Status s;
    s.hp = maxHp;
    SetTotalStatus(s);
  }
  engine::SpriteRef GetSprite() const override { return {}; }
  std::vector<const Skill*> GetSkills() const override { return {}; }
};

// Keeps the calls in order. Effects are held as plain pointers, good only for comparing identity
// while the effects live; hit points are copied at the moment of the call.
class RecordingAvatar : public ICharacterAvatar {
 public:
  void SetStatusEffectGoParent(StatusEffect& s) override { shown.push_back(&s); }
  void SetHPParts(const Character& c) override { hpShown.push_back(c.CurrentHP()); }
  std::vector<StatusEffect*> shown;
  std::vector<int32_t> hpShown;
};

// Goes through a table row, so the type text is parsed as for a real skill. All these skills share
// id 30, so only the type can decide which effects replace each other.
Skill EffectSkill(const char* name, const char* type, int32_t val) {
  SkillDBRow row;
  row._uid = 30;
  row._name = name;
  row._statusType = type;
  row._buffVal = val;
  row._buffTime = 5;
  return Skill(row);
}

TEST(CharacterTest, FreshCharacterIsDeadUntilRestored) {
  Dummy c(50);
  std::vector<bool> dead;
  // Subscribing reports the current value at once, hence the leading true. Restoring to 50 adds
  // false, the blow down to 30 adds nothing, and the one down to 0 adds true.
  auto sub = c.IsDead.Subscribe([&](bool d) { dead.push_back(d); });
  EXPECT_EQ(c.CurrentHP(), 0);
  EXPECT_TRUE(c.IsDead.Value());
  c.RestoreHP();
  EXPECT_EQ(c.CurrentHP(), 50);
  c.ApplyDamage(20);
  c.ApplyDamage(30);
  EXPECT_EQ(dead, (std::vector<bool>{true, false, true}));  // told on change only
}

// The sign of the amount picks the upper bound: the maximum for zero or less, 99999 for real
// damage. So 200000 - 1 = 199999 ends at 99999 even though the maximum is 50.
TEST(CharacterTest, ApplyDamageBoundsAndEmitsTheAmount) {
  struct Case {
    int32_t current, max, dmg, expected;
  };
  const Case cases[] = {
      {10, 50, -1000, 50},                  // a heal stops at the maximum
      {10, 50, 1000, 0},                    // damage stops at 0
      {10, 50, 3, 7},                       //
      {60, 50, 0, 50},                      // zero counts as a heal: clamped to the maximum
      {200000, 50, 1, 99999},               // damage caps at 99999, not at the maximum
      {10, -5, -20, 0},                     // a negative maximum still gives 0
      {-2147483647 - 1, 50, 2147483647, 0}  // no wrap-around
  };
  for (const Case& k : cases) {
    Dummy c(k.max);
    // SetCurrentHP does not clamp to the maximum; the rows that start at 60 and 200000 depend on
    // that.
    c.SetCurrentHP(k.current);
    std::vector<int32_t> emitted;
    std::vector<int32_t> hpWhenEmitted;
    auto sub = c.OnHPChangeSubject.Subscribe([&](int32_t d) {
      emitted.push_back(d);
      hpWhenEmitted.push_back(c.CurrentHP());
    });
    c.ApplyDamage(k.dmg);
    EXPECT_EQ(c.CurrentHP(), k.expected) << k.current << " " << k.dmg;
    // The event carries the amount asked for, not the change made: 1000 damage on 10 points still
    // emits 1000.
    EXPECT_EQ(emitted, std::vector<int32_t>{k.dmg});
    EXPECT_EQ(hpWhenEmitted, std::vector<int32_t>{k.expected});  // after the change
  }
  Dummy unchanged(50);
  unchanged.SetCurrentHP(50);
  int count = 0;
  auto sub = unchanged.OnHPChangeSubject.Subscribe([&](int32_t) { ++count; });
  unchanged.ApplyDamage(-10);
  EXPECT_EQ(count, 1);  // emitted although the value stayed
}

TEST(CharacterTest, RatiosAndTrapDamage) {
  Dummy c(95);
  c.SetCurrentHP(95);
  EXPECT_EQ(c.TrapDamage(30), 28);  // 28.5 truncated
  EXPECT_EQ(c.TrapDamage(0), 0);
  c.SetCurrentHP(19);
  // 19 / 95 = 0.2. A maximum of zero gives the ratio 0 instead of a division by zero.
  EXPECT_FLOAT_EQ(c.HPRatio(), 0.2f);
  Dummy zero(0);
  zero.SetCurrentHP(5);
  EXPECT_EQ(zero.HPRatio(), 0.0f);
}

// The scene is declared first and so destroyed last, after the target that refers to its effects.
// The skills are members because each effect is given a skill's address, not a temporary.
struct CharacterEffectTest : ::testing::Test {
  engine::Scene scene;
  engine::LogCapture log;
  Dummy target{50};
  const Skill atkA = EffectSkill("力溜め", "atk", 10);
  const Skill atkB = EffectSkill("闘気", "atk", 30);
  const Skill def = EffectSkill("守り", "def", 20);

  StatusEffect& Effect(const Skill& skill) {
    auto& se = scene.CreateObject("StatusEffect").AddComponent<StatusEffect>();
    se.Init(&skill);
    return se;
  }
  std::vector<StatusEffect*> On() const {
    std::vector<StatusEffect*> out;
    for (const auto& r : target.statusEffects) out.push_back(r.Get());
    return out;
  }
};

TEST_F(CharacterEffectTest, SameTypeReplacesOtherTypesCoexist) {
  StatusEffect& first = Effect(atkA);
  StatusEffect& guard = Effect(def);
  StatusEffect& second = Effect(atkB);
  target.StackStatusEffect(first);
  target.StackStatusEffect(guard);
  EXPECT_EQ(target.FindDuplicatedStatusEffect(second), &first);
  // The list goes from first, guard to guard, second: the old effect is taken out and the new one
  // goes to the end, not into the old place.
  target.StackStatusEffect(second);
  EXPECT_EQ(On(), (std::vector<StatusEffect*>{&guard, &second}));
  // Has to be made before the flush, while first still refers to an existing object.
  engine::Ref<StatusEffect> oldRef(&first);
  scene.FlushDestroyed();
  EXPECT_FALSE(oldRef.Alive());      // the replaced effect's object is gone
  target.StackStatusEffect(second);  // already on: not listed twice
  EXPECT_EQ(On().size(), 2u);
}

// The target starts with no avatar. The message names the skill, and the effect joins the list all
// the same.
TEST_F(CharacterEffectTest, WithoutAvatarTheEffectIsLoggedAndKept) {
  StatusEffect& se = Effect(atkA);
  target.AddStatusEffect(se);
  EXPECT_TRUE(log.Contains("Critical Error:Target not found:力溜め"));
  EXPECT_EQ(On(), std::vector<StatusEffect*>{&se});
}

TEST_F(CharacterEffectTest, AvatarShowsEffectsAndHitPoints) {
  auto& avatar = scene.CreateObject("Avatar").AddComponent<RecordingAvatar>();
  target.avatar = &avatar;
  StatusEffect& se = Effect(def);
  target.AddStatusEffect(se);
  target.SetCurrentHP(12);
  target.SetHPParts();
  EXPECT_EQ(avatar.shown, std::vector<StatusEffect*>{&se});
  EXPECT_EQ(avatar.hpShown, std::vector<int32_t>{12});
  EXPECT_FALSE(log.Contains("Critical Error"));

  scene.Destroy(avatar.GetGameObject());
  scene.FlushDestroyed();
  target.SetHPParts();  // a destroyed avatar is no avatar
  // The log had no such error before the avatar was destroyed, so the match below comes from this
  // call. The target's avatar was never reset by hand.
  target.AddStatusEffect(Effect(atkA));
  EXPECT_TRUE(log.Contains("Critical Error:Target not found:力溜め"));
}

// Removing reports whether the effect was on the target, so the second try gives false. Init then
// clears the remaining effect and fills the hit points from 0 to the maximum.
TEST_F(CharacterEffectTest, RemoveAndInit) {
  StatusEffect& a = Effect(atkA);
  StatusEffect& d = Effect(def);
  target.AddStatusEffect(a);
  target.AddStatusEffect(d);
  EXPECT_TRUE(target.RemoveStatusEffect(a));
  EXPECT_FALSE(target.RemoveStatusEffect(a));
  EXPECT_EQ(On(), std::vector<StatusEffect*>{&d});
  target.Init();
  EXPECT_TRUE(target.statusEffects.empty());
  EXPECT_EQ(target.CurrentHP(), 50);
}

}  // namespace
}  // namespace tabiji
