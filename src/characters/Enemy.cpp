/*
 * Turns an enemy kind, a level and a wave position into a fighter. Its stats are not stored: each
 * TotalStatus call generates the base block and adds the live effects.
 */
#include "characters/Enemy.h"

#include <string>

#include "characters/StatMath.h"
#include "data/EnemyKind.h"

namespace tabiji {

Enemy::Enemy(const EnemyKind* enemyKind, int32_t lv, int32_t position, int32_t imgId)
    : lv(lv), img(imgId), enemyKind(enemyKind) {
  this->position = position;
  name = "敵" + std::to_string(position);
  // A kind worth 37 at level 12 gives 370 / 100 + 12 / 5 = 3.7 + 2, truncated to 5.
  const int32_t kindExp = enemyKind != nullptr ? enemyKind->exp : 0;
  // The kind's share in float, the level's share an integer division.
  exp = StatMath::Truncate(static_cast<float>(StatMath::Mul(kindExp, 10)) / 100.0f +
                           static_cast<float>(lv / 5));
  // This has to follow the setting of lv and enemyKind, which TotalStatus reads through Stats.
  // Inside this constructor the virtual call reaches Enemy::TotalStatus.
  RestoreHP();
}

Status Enemy::Stats() const {
  return Status::GenStatus(enemyKind != nullptr ? enemyKind->attribute : Attribute(), lv, true);
}

Status Enemy::TotalStatus() const {
  std::vector<Status> blocks{Stats()};
  for (Status& s : StatusEffectBlocks()) blocks.push_back(std::move(s));
  return Status::Sum(blocks);
}

std::vector<const Skill*> Enemy::GetSkills() const {
  if (enemyKind == nullptr) return {};
  return {enemyKind->skills.begin(), enemyKind->skills.end()};
}

engine::SpriteRef Enemy::GetSprite() const {
  return {"enemies", img};
}

}  // namespace tabiji
