#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/widgets/SpriteRef.h"

namespace tabiji {

class Attribute;
class PlaceUnlock;
struct PlaceDBRow;

// A destination of adventures: its enemies and their levels per difficulty, the
// waves and the boss, the base length, the traps and chests on the way, the
// music, and the place points the party has earned there. One row of the place
// table; only `point` changes afterwards.
//
// The rules that read the place's unlocks take them as an argument (the game
// database's list, whole or already narrowed to the place): only the unlocks
// whose placeId is this place's id count.
class Place {
 public:
  // How a wave is made up.
  enum class BossType {
    NOBOSS_3ENEMY = 0,
    NOBOSS_5ENEMY = 1,
    BOSS_OONLY = 2,
    BOSS_2ENEMY = 3,
    BOSS_4ENEMY = 4,
  };
  // How severe the traps are.
  enum class EventType { EASY = 0, NORMAL = 1, HARD = 2, HELL = 3 };

  // The enemy kinds ordinary enemies are drawn from, by a place's enemyKind.
  static const std::vector<std::vector<std::string>> enemyKindsBase;

  int32_t point = 0;
  int32_t id = 0;
  int32_t imageId = 0;
  // Views the place table's text, as bossId does (see DB).
  std::string_view name;
  // Materials gathered here and treasure equipment are of this rank.
  int32_t rank = 0;
  int32_t wave = 0;
  // Base adventure length in minutes.
  int32_t clearMin = 0;
  // Enemy level per difficulty.
  // This list and enemyImgs view the place table's (see DB).
  std::span<const int32_t> elvs;
  int32_t enemyKind = 0;
  std::span<const int32_t> enemyImgs;
  // The boss's enemy kind string.
  std::string_view bossId;
  BossType bossType = BossType::NOBOSS_3ENEMY;
  int32_t bossImg = 0;
  int32_t bgmId = 0;
  int32_t trapLv = 0;
  EventType eventType = EventType::EASY;
  int32_t maxTreasureNum = 0;
  int32_t maxEventNum = 0;

  Place() = default;
  explicit Place(const PlaceDBRow& row);

  // The adventure length in minutes after this place's bought AdvTime bonuses
  // and the rebirth level `advTimeLv`.
  int32_t FixedClearMin(std::span<const PlaceUnlock* const> unlocks, int32_t advTimeLv) const;
  // Empty (and logged) for an enemyKind outside the table.
  std::vector<std::string> GetEnemyKinds() const;
  // The background.
  engine::SpriteRef GetSprite() const;
  // Whether `pu` may be offered: no prerequisite, or its prerequisite among this
  // place's unlocks is bought.
  bool IsEnableInvest(const PlaceUnlock& pu, std::span<const PlaceUnlock* const> unlocks) const;
  bool HavePoint(int32_t use) const { return point >= use; }
  // Callers check HavePoint first.
  void UsePoint(int32_t use);
  // For each entry of elvs, the power of a fresh enemy of that level whose kind
  // has `enemyAttribute` (the game shows it for the kind "n1").
  std::vector<int32_t> CalcAverageEnemyPower(const Attribute& enemyAttribute) const;
  // The name, whatever the format.
  std::string ToString(std::string_view format = "") const;
};

}  // namespace tabiji
