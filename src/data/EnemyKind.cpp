#include "data/EnemyKind.h"

#include "data/DB.h"
#include "data/sheet/EnemyDB.h"

namespace tabiji {

EnemyKind::EnemyKind(const EnemyDBRow& row, const DB& db)
    : id(row._uid), kind(row._kind), exp(row._exp), attribute(row._str, 0, row._vit, 0, 0) {
  skills.reserve(row._skillIds.size());
  for (int32_t skillId : row._skillIds) {
    if (const Skill* skill = db.FindSkill(skillId)) skills.push_back(skill);
  }
}

}  // namespace tabiji
