/*
 * Checks how PracticeBattle turns a place into waves of enemies, and that bad data is logged while
 * the game goes on. Each test edits its own copy of the first place, so the places in the DB keep
 * their values.
 */
#include <gtest/gtest.h>

#include "characters/Enemy.h"
#include "data/DB.h"
#include "debug/PracticeBattle.h"
#include "engine/Log.h"
#include "support/GameFixture.h"

namespace tabiji {
namespace {

// The waves a place sends to a practice battle: three a wave, the last one led
// by the boss with the escort its boss type gives; a bad place still fights.
TEST(PracticeBattleTest, WavesFollowThePlacesBossType) {
  test::GameFixture game;
  game.RunFrames(1);
  Place place = DB::Instance()->places.front();
  place.wave = 3;
  place.bossId = "n1";
  place.bossImg = 7;
  struct Case {
    Place::BossType type;
    size_t lastWave;
    bool boss;
  };
  for (Case c :
       {Case{Place::BossType::NOBOSS_3ENEMY, 3, false},
        Case{Place::BossType::NOBOSS_5ENEMY, 5, false}, Case{Place::BossType::BOSS_OONLY, 1, true},
        Case{Place::BossType::BOSS_2ENEMY, 3, true}, Case{Place::BossType::BOSS_4ENEMY, 5, true}}) {
    SCOPED_TRACE(static_cast<int>(c.type));
    place.bossType = c.type;
    auto waves = PracticeBattle::WavesOf(place, 2);
    ASSERT_EQ(waves.size(), 3u);
    EXPECT_EQ(waves[0].size(), 3u);
    ASSERT_EQ(waves[2].size(), c.lastWave);
    for (size_t i = 0; i < waves[2].size(); ++i) {
      auto& enemy = static_cast<Enemy&>(*waves[2][i]);
      EXPECT_EQ(enemy.position, static_cast<int32_t>(i + 1));
      // Difficulty 2 reads index 1: difficulties count from 1, the level list from 0.
      EXPECT_EQ(enemy.lv, place.elvs[1]);
      if (i == 0) {
        // Image 7 was given to the boss alone, so it tells whether the boss leads the wave.
        // BOSS_2ENEMY, for one, makes a last wave of 1 + 2 = 3.
        EXPECT_EQ(enemy.img == 7, c.boss);
      }
    }
  }
}

TEST(PracticeBattleTest, UnknownKindsAndPlacesAreLoggedNotFatal) {
  test::GameFixture game;
  game.RunFrames(1);
  engine::LogCapture log;
  Place place = DB::Instance()->places.front();
  place.enemyKind = 999;  // no such kind list
  auto waves = PracticeBattle::WavesOf(place, 1);
  ASSERT_FALSE(waves.empty());
  // The unknown kind is replaced, not left null, so the enemy can still be used.
  EXPECT_NE(static_cast<Enemy&>(*waves[0][0]).enemyKind, nullptr);
  EXPECT_TRUE(log.Contains("ERROR:notfound imgid or kind"));

  auto* practice = game.Scene().FindFirstActive<PracticeBattle>();
  EXPECT_FALSE(practice->BeginAtPlace(12345));
  EXPECT_TRUE(log.Contains("No place for a practice battle: 12345"));
  EXPECT_TRUE(practice->BeginAtPlace(place.id));
}

}  // namespace
}  // namespace tabiji
