/*
 * Checks what an enemy derives from its kind and level: experience, statistics, full hit points
 * and skills. The first tests use a kind made by hand, while the effect test takes kind and skill
 * from small tables built in a scene. An enemy keeps the address of its kind, so the kind has to
 * outlive it.
 */
#include <gtest/gtest.h>

#include "characters/Enemy.h"
#include "characters/StatusEffect.h"
#include "data/EnemyKind.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "support/SmallDB.h"

namespace tabiji {
namespace {

EnemyKind Kind(int32_t exp) {
  EnemyKind k;
  k.exp = exp;
  k.attribute = Attribute(1, 0, 2, 0, 0);
  return k;
}

TEST(EnemyTest, ExperienceFromKindAndLevel) {
  struct Case {
    int32_t kindExp, lv, exp;
  };
  const Case cases[] = {
      {25, 12, 4},  // 250 / 100 = 2.5, plus 12 / 5 = 2: 4.5 truncated
      {9, 5, 1},    // 0.9 + 1
      {10, 4, 1},   // the level's share is an integer division
      {0, 0, 0},
  };
  for (const Case& c : cases) {
    // A named variable, because the enemy is given its address.
    const EnemyKind kind = Kind(c.kindExp);
    EXPECT_EQ(Enemy(&kind, c.lv, 1, 0).exp, c.exp) << c.kindExp << " " << c.lv;
  }
}

TEST(EnemyTest, BuiltAtFullHitPoints) {
  const EnemyKind kind = Kind(25);
  Enemy e(&kind, 12, 3, 7);
  EXPECT_EQ(e.name, "敵3");
  EXPECT_EQ(e.position, 3);
  EXPECT_EQ(e.lv, 12);
  EXPECT_EQ(e.img, 7);
  EXPECT_EQ(e.enemyKind, &kind);
  EXPECT_EQ(e.Stats(), Status::GenStatus(kind.attribute, 12, true));
  // vit 2: 2 × (40 / 100 + 1) × 12 = 33.6, so 33, doubled for an enemy.
  EXPECT_EQ(e.CurrentHP(), 66);
  EXPECT_FALSE(e.IsDead.Value());
  EXPECT_EQ(e.GetSprite(), (engine::SpriteRef{"enemies", 7}));
}

TEST(EnemyTest, TotalIncludesEffectsAndSkillsAreTheKinds) {
  engine::Scene scene;
  engine::LogCapture log;  // no avatar here: the effect is reported, and that is fine
  test::SmallDB tables(scene);
  DB& db = tables.Build();
  const EnemyKind* kind = db.FindEnemyKindByString("n1");
  Enemy e(kind, 1, 1, 0);
  EXPECT_EQ(e.GetSkills(), std::vector<const Skill*>(kind->skills.begin(), kind->skills.end()));
  // Without effects the total equals the enemy's own statistics, which gives the later checks
  // their baseline.
  EXPECT_EQ(e.TotalStatus(), e.Stats());
  auto& se = scene.CreateObject("StatusEffect").AddComponent<StatusEffect>();
  se.Init(db.FindSkill(5));  // taunt 50
  e.AddStatusEffect(se);
  EXPECT_EQ(e.TotalStatus().taunt, 50);
  EXPECT_EQ(e.TotalStatus().hp, e.Stats().hp);
  // The effect is destroyed without being removed from the enemy first, so the total itself has to
  // pass over dead references.
  scene.Destroy(se.GetGameObject());
  scene.FlushDestroyed();
  EXPECT_EQ(e.TotalStatus().taunt, 0);  // a destroyed effect no longer counts
}

// A null kind leaves no skills and no experience, as level 3 adds 3 / 5 = 0. TestEnemy in the
// battle tests relies on this, since it passes a null kind.
TEST(EnemyTest, MissingKindIsHarmless) {
  Enemy e(nullptr, 3, 2, 0);
  EXPECT_EQ(e.exp, 0);
  EXPECT_TRUE(e.GetSkills().empty());
  EXPECT_EQ(e.CurrentHP(), e.Stats().Hp());
}

}  // namespace
}  // namespace tabiji
