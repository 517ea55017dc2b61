/*
 * Turns an enemy row into a kind that points at the database's skills, which must therefore be
 * loaded first.
 */
#include "data/EnemyKind.h"

#include "data/DB.h"
#include "data/KeptRun.h"
#include "data/sheet/EnemyDB.h"

namespace tabiji {

EnemyKind::EnemyKind(const EnemyDBRow& row, const DB& db, std::vector<const Skill*>& kept)
    : id(row._uid), kind(row._kind), exp(row._exp), attribute(row._str, 0, row._vit, 0, 0) {
  skills = AddRun(kept, row._skillIds.size(), "Enemy kind", id, [&](auto& list) {
    // Null comes back only when there are no skills at all; skipping it keeps null pointers out of
    // the view.
    for (int32_t skillId : row._skillIds) {
      if (const Skill* skill = db.FindSkill(skillId)) list.push_back(skill);
    }
  });
}

}  // namespace tabiji
