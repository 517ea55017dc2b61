/*
 * Turns a row of the place table into a Place and answers the rules that depend on it: adventure
 * length, enemy kinds, which unlocks may be bought and how strong the enemies are. The unlock
 * rules scan the list they are given and skip null entries and other places' unlocks. Apart from
 * UsePoint, which lowers the place's points, the methods leave the place unchanged.
 */
#include "town/Place.h"

#include <fmt/format.h>

#include "characters/Attribute.h"
#include "characters/StatMath.h"
#include "characters/Status.h"
#include "data/sheet/PlaceDB.h"
#include "engine/Log.h"
#include "town/PlaceUnlock.h"

namespace tabiji {

// enemyKind is the index here, so the order matters: 4 draws from "p2" and "d3".
const std::vector<std::vector<std::string>> Place::enemyKindsBase = {
    {"n1", "d1"},       {"n1", "n2", "p1"}, {"n1", "p2", "d2"},
    {"n2", "p2", "d2"}, {"p2", "d3"},       {"n3", "p3"},
};

// The table counts event types from 1 and EventType from 0, so a row with 1 becomes EASY and 4
// becomes HELL. The enum casts do not check their range. `point` is not in the row and starts at
// 0.
Place::Place(const PlaceDBRow& row)
    : id(row._uid),
      imageId(row._imgId),
      name(row._name),
      rank(row._rank),
      wave(row._wave),
      clearMin(row._timeMin),
      elvs(row._elvs),
      enemyKind(row._eType),
      enemyImgs(row._eImage),
      bossId(row._bossKind),
      bossType(static_cast<BossType>(row._bossType)),
      bossImg(row._bossImg),
      bgmId(row._bgm),
      trapLv(row._eventLv),
      eventType(static_cast<EventType>(StatMath::Add(row._eventType, -1))),
      maxTreasureNum(row._treasureNum),
      maxEventNum(row._eventNum) {}

// Bonuses are summed as percentages and divide the base length. With clearMin 60, a bought bonus
// of 20 and advTimeLv 3, the sum is 50, the divisor 1.5 and the result 40 minutes. Fractions of a
// minute are cut off.
int32_t Place::FixedClearMin(std::span<const PlaceUnlock* const> unlocks, int32_t advTimeLv) const {
  int64_t bonus = 0;
  for (const PlaceUnlock* unlock : unlocks) {
    if (unlock != nullptr && unlock->placeId == id && unlock->kind == PlaceUnlock::Kind::AdvTime &&
        unlock->unlocked) {
      bonus += unlock->val;
    }
  }
  bonus += static_cast<int64_t>(advTimeLv) * 10;
  const float divisor = 1.0f + static_cast<float>(bonus) / 100.0f;
  // Only a damaged table (bonuses of -100 % or less) gets here: keep the base length
  // rather than divide by zero or turn the time negative.
  if (!(divisor > 0.0f)) return clearMin;
  return StatMath::Truncate(static_cast<float>(clearMin) / divisor);
}

std::vector<std::string> Place::GetEnemyKinds() const {
  // The negative test comes first because a negative value cast to size_t would turn into a huge
  // index.
  if (enemyKind < 0 || static_cast<size_t>(enemyKind) >= enemyKindsBase.size()) {
    engine::Log::Error("town", fmt::format("Not found enemy kinds:{} place Id:{}", enemyKind, id));
    return {};
  }
  return enemyKindsBase[static_cast<size_t>(enemyKind)];
}

engine::SpriteRef Place::GetSprite() const {
  return {"placeBgs", imageId};
}

bool Place::IsEnableInvest(const PlaceUnlock& pu,
                           std::span<const PlaceUnlock* const> unlocks) const {
  // Zero or a negative openId means there is no prerequisite.
  if (pu.openId <= 0) return true;
  for (const PlaceUnlock* unlock : unlocks) {
    if (unlock != nullptr && unlock->placeId == id && unlock->id == pu.openId) {
      return unlock->unlocked;
    }
  }
  // A prerequisite that is not among this place's unlocks counts as not bought.
  return false;
}

void Place::UsePoint(int32_t use) {
  // Subtracting in 64 bits keeps the difference from overflowing before it is brought back to 32.
  point = StatMath::Clamp32(static_cast<int64_t>(point) - use);
}

// Results keep the order of elvs, so entry 0 belongs to the first difficulty.
std::vector<int32_t> Place::CalcAverageEnemyPower(const Attribute& enemyAttribute) const {
  std::vector<int32_t> powers;
  powers.reserve(elvs.size());
  // A fresh enemy carries no status effects: its total is its level block.
  for (int32_t lv : elvs) powers.push_back(Status::GenStatus(enemyAttribute, lv, true).Power());
  return powers;
}

std::string Place::ToString(std::string_view) const {
  return std::string(name);
}

}  // namespace tabiji
