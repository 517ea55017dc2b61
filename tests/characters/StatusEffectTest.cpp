/*
 * Runs the clock of a status effect frame by frame and checks what it shows and when it reports
 * its end. EffectSkill makes a skill that carries an effect, and Fixture builds the display object
 * around it and records what OnEnd publishes. Frames then advances the fixture's own scene, so a
 * time scale set in one fixture leaves the others alone.
 */
#include <gtest/gtest.h>

#include <vector>

#include "characters/Skill.h"
#include "characters/StatusEffect.h"
#include "data/sheet/SkillDB.h"
#include "engine/Scene.h"

namespace tabiji {
namespace {

Skill EffectSkill(const char* type, int32_t val, int32_t time) {
  SkillDBRow row;
  row._uid = 40;
  row._statusType = type;
  row._buffVal = val;
  row._buffTime = time;
  return Skill(row);
}

// One effect icon as the battle display builds it: label and icon as children.
struct Fixture {
  engine::Scene scene;
  engine::Label* label = nullptr;
  engine::Image* image = nullptr;
  StatusEffect* effect = nullptr;
  std::vector<bool> ends;
  // Declared after ends and so destroyed before it, since the callback writes into ends.
  engine::Disposable endSub;

  // The effect keeps a pointer to the skill, so the skill must outlive the fixture. The tests
  // declare it first.
  explicit Fixture(const Skill& skill) {
    engine::GameObject& root = scene.CreateObject("StatusEffect");
    label = &root.CreateChild("value").AddComponent<engine::Label>();
    image = &root.CreateChild("icon").AddComponent<engine::Image>();
    effect = &root.AddComponent<StatusEffect>();
    // Label and icon are set before Init, because their content is checked without a single frame
    // having run.
    effect->value = label;
    effect->icon = image;
    effect->Init(&skill);
    // Subscribing reports the current value at once, so ends begins with false.
    endSub = effect->OnEnd.Subscribe([this](bool end) { ends.push_back(end); });
  }

  void Frames(int count) {
    // A quarter second is exact in binary, so sums land on the durations.
    for (int i = 0; i < count; ++i) scene.Tick(0.25f);
  }
};

TEST(StatusEffectTest, ShowsItsValueAndIcon) {
  const Skill def = EffectSkill("def", 30, 2);
  Fixture shown(def);
  EXPECT_EQ(shown.label->Text(), "30");
  // The sprite index is 2 for def and 8 for taunt, matching Status::GetImageId.
  EXPECT_EQ(shown.image->GetSprite(), (engine::SpriteRef{"skills", 2}));
  EXPECT_EQ(shown.effect->skill, &def);
  EXPECT_FLOAT_EQ(shown.effect->TotalEffectTime(), 2.0f);

  const Skill taunt = EffectSkill("taunt", 5, 2);
  Fixture hidden(taunt);
  EXPECT_EQ(hidden.label->Text(), "");
  EXPECT_EQ(hidden.image->GetSprite(), (engine::SpriteRef{"skills", 8}));
}

TEST(StatusEffectTest, ClockRunsOnScaledTimeAndEndsOnce) {
  const Skill skill = EffectSkill("atk", 10, 2);
  Fixture f(skill);
  EXPECT_EQ(f.ends, (std::vector<bool>{false}));
  f.Frames(7);
  // Seven frames of 0.25 make 1.75 of 2 seconds. The ratio below is 1.75 / 2, so it reflects the
  // time spent.
  EXPECT_FLOAT_EQ(f.effect->spentTime.Value(), 1.75f);
  EXPECT_FLOAT_EQ(f.effect->RemainTime(), 0.25f);
  EXPECT_FLOAT_EQ(f.effect->RemainTimeRatio(), 0.875f);
  EXPECT_FALSE(f.effect->OnEnd.Value());
  f.Frames(1);
  EXPECT_TRUE(f.effect->OnEnd.Value());
  f.Frames(5);
  EXPECT_EQ(f.ends, (std::vector<bool>{false, true}));
}

TEST(StatusEffectTest, TimeScaleSpeedsOrHoldsTheClock) {
  const Skill skill = EffectSkill("atk", 10, 2);
  Fixture fast(skill);
  // A frame now counts 0.75: two frames give 1.5, and the third gives 2.25 and passes the end.
  fast.scene.SetTimeScale(3.0f);
  fast.Frames(2);
  EXPECT_FALSE(fast.effect->OnEnd.Value());
  fast.Frames(1);
  EXPECT_TRUE(fast.effect->OnEnd.Value());

  Fixture paused(skill);
  paused.scene.SetTimeScale(0.0f);
  paused.Frames(40);
  EXPECT_FLOAT_EQ(paused.effect->spentTime.Value(), 0.0f);
  EXPECT_FALSE(paused.effect->OnEnd.Value());
}

TEST(StatusEffectTest, StopCountFreezesTheClock) {
  const Skill skill = EffectSkill("atk", 10, 2);
  Fixture stopped(skill);
  stopped.Frames(3);
  stopped.effect->StopCount();
  stopped.Frames(20);
  EXPECT_FLOAT_EQ(stopped.effect->spentTime.Value(), 0.75f);
  EXPECT_EQ(stopped.ends, (std::vector<bool>{false}));

  // Stopping after the end keeps it ended.
  Fixture ended(skill);
  ended.Frames(8);
  ended.effect->StopCount();
  ended.Frames(4);
  EXPECT_TRUE(ended.effect->OnEnd.Value());
  EXPECT_EQ(ended.ends, (std::vector<bool>{false, true}));
}

}  // namespace
}  // namespace tabiji
