#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "characters/Status.h"
#include "engine/widgets/SpriteRef.h"
#include "items/Item.h"

namespace tabiji {

class Skill;
struct JobDBRow;

// A job: what a player may equip, which skills the player has at each level and
// which lasting stat bonuses come with level. One row of the job table; shared
// by every player of the job and never changed once the game database is built.
class Job {
 public:
  int32_t id = 0;
  int32_t imageId = 0;
  // Not in the table; always 0.
  int32_t rarity = 0;
  // The table's column is not used: every job levels at the same pace.
  int32_t expMulti = 1;
  // Views the job table's text (see DB).
  std::string_view name;
  int32_t damageEffectId = 0;
  // Carried, read by no rule.
  int32_t rank = 0;
  // This job's skills in skill-table order; not owned.
  std::vector<const Skill*> skills;
  // Each bonus with the level from which it applies, in row order.
  std::vector<std::pair<Status, int32_t>> statusEffectDict;
  std::vector<Item::Category> equippableCategory;

  Job() = default;
  // `allSkills` in skill-table order; those whose jobId is the row's id become
  // the job's skills (the whole skill list or only this job's both do).
  Job(const JobDBRow& row, std::span<const Skill* const> allSkills);

  // Skills learnt by level `lv`, in the job's skill order.
  std::vector<const Skill*> EnableSkills(int32_t lv) const;
  // Bonuses reached by level `lv`, in row order.
  std::vector<Status> EnableStatusEffects(int32_t lv) const;

  // The job portrait.
  engine::SpriteRef GetSprite() const;
  // A development text.
  std::string ToString(std::string_view f = "") const;

  // What one entry of the row's equipment kinds allows: a weapon kind itself,
  // "heavy" or "light" four armour pieces; any other text nothing.
  static std::span<const Item::Category> CategoriesOfEquipKind(std::string_view kind);
};

}  // namespace tabiji
