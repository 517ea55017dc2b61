#pragma once

#include <cstdint>
#include <vector>

#include "characters/Character.h"

namespace tabiji {

class EnemyKind;

// An opponent of one battle wave, built from an enemy kind (its attributes and
// skills) at a level. It starts at full hit points. A missing kind (nullptr)
// gives an enemy with zero attributes and no skills.
class Enemy : public Character {
 public:
  // Experience the enemy is worth.
  int32_t exp = 0;
  int32_t lv = 0;
  // Sprite number in the enemy sprites.
  int32_t img = 0;
  const EnemyKind* enemyKind = nullptr;

  // Named "敵" followed by its position.
  Enemy(const EnemyKind* enemyKind, int32_t lv, int32_t position, int32_t imgId);

  // The level-dependent base block of the kind.
  Status Stats() const;
  // Stats followed by each status effect on the enemy.
  Status TotalStatus() const override;
  std::vector<const Skill*> GetSkills() const override;
  engine::SpriteRef GetSprite() const override;
};

}  // namespace tabiji
