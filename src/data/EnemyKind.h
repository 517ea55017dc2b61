#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "characters/Attribute.h"

namespace tabiji {

class DB;
class Skill;
struct EnemyDBRow;

// A kind of enemy, by which places name their foes ("n1"): the template that a
// battle builds enemies from at a level. Built once by the game database.
class EnemyKind {
 public:
  int32_t id = 0;
  std::string kind;
  int32_t exp = 0;
  // Strength and vitality from the table; magic, agility and luck stay 0.
  Attribute attribute;
  // Views the list of skills the kind was built into (the database's).
  std::span<const Skill* const> skills;

  EnemyKind() = default;
  // Skill ids resolve through the database (an unknown id gives its first skill);
  // the skills are added to `kept`, which must have room for them (see AddRun).
  EnemyKind(const EnemyDBRow& row, const DB& db, std::vector<const Skill*>& kept);
};

}  // namespace tabiji
