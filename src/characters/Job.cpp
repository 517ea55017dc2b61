/*
 * Turns one job-table row into lookup lists, then answers what the job grants at a level. The
 * constructor does all the joining: skills by job id, effects with their levels by index, and
 * equipment kinds expanded into item categories. The level queries afterwards filter those lists
 * without changing them, so one job can serve many players.
 */
#include "characters/Job.h"

#include <fmt/format.h>

#include "characters/Skill.h"
#include "data/sheet/JobDB.h"
#include "engine/Log.h"

namespace tabiji {

// The name member is a view, so the text it refers to must outlive the job.
Job::Job(const JobDBRow& row, std::span<const Skill* const> allSkills)
    : id(row._uid),
      imageId(row._imgId),
      name(row._name),
      damageEffectId(row._damageEffectId),
      rank(row._rank) {
  // The full list size is an upper bound; it avoids regrowth even when every skill belongs to this
  // job.
  skills.reserve(allSkills.size());
  for (const Skill* skill : allSkills) {
    if (skill != nullptr && skill->jobId == id) skills.push_back(skill);
  }
  statusEffectDict.reserve(row._effects.size());
  for (size_t i = 0; i < row._effects.size(); ++i) {
    // The table pairs every effect with a level; one without a level grants
    // nothing rather than reading past the list.
    if (i >= row._effectLvs.size()) {
      engine::Log::Error("characters",
                         fmt::format("No level for job effect:{} job Id:{}", row._effects[i], id));
      continue;
    }
    // Index i ties an effect to its level, so the two columns must stay in step.
    statusEffectDict.emplace_back(Status::DivideStatusAndVal(row._effects[i]), row._effectLvs[i]);
  }
  // A first pass counts the categories so that the second fills without reallocating. The initial
  // 1 is for the accessory entry: "sword" and "heavy" give 1 + 1 + 4 = 6.
  size_t categoryCount = 1;
  for (const std::string_view kind : row._equipKinds)
    categoryCount += CategoriesOfEquipKind(kind).size();
  equippableCategory.reserve(categoryCount);
  for (const std::string_view kind : row._equipKinds) {
    const std::span<const Item::Category> categories = CategoriesOfEquipKind(kind);
    equippableCategory.insert(equippableCategory.end(), categories.begin(), categories.end());
  }
  // Every job can wear accessories.
  equippableCategory.push_back(Item::Category::acc);
}

std::vector<const Skill*> Job::EnableSkills(int32_t lv) const {
  std::vector<const Skill*> enabled;
  for (const Skill* skill : skills) {
    // The level bound is inclusive, and null needs no test here because the constructor left null
    // skills out.
    if (skill->learnLv <= lv) enabled.push_back(skill);
  }
  return enabled;
}

std::vector<Status> Job::EnableStatusEffects(int32_t lv) const {
  std::vector<Status> enabled;
  for (const auto& [status, effectLv] : statusEffectDict) {
    if (effectLv <= lv) enabled.push_back(status);
  }
  return enabled;
}

engine::SpriteRef Job::GetSprite() const {
  return {"jobs", imageId};
}

std::string Job::ToString(std::string_view) const {
  return std::string(name) + " Equip:" + std::to_string(equippableCategory.size()) +
         " ExpMulti:" + std::to_string(expMulti);
}

// The arrays are static, so the returned span stays valid after the call. Unknown text yields an
// empty span, which adds nothing in either constructor pass.
std::span<const Item::Category> Job::CategoriesOfEquipKind(std::string_view kind) {
  using C = Item::Category;
  static constexpr C SWORD[] = {C::sword};
  static constexpr C AXE[] = {C::axe};
  static constexpr C MACE[] = {C::mace};
  static constexpr C STAFF[] = {C::staff};
  static constexpr C KATANA[] = {C::katana};
  static constexpr C HEAVY[] = {C::shield, C::helm, C::armor, C::boots};
  static constexpr C LIGHT[] = {C::grove, C::hat, C::cloth, C::shoes};
  if (kind == "sword") return SWORD;
  if (kind == "axe") return AXE;
  if (kind == "mace") return MACE;
  if (kind == "staff") return STAFF;
  if (kind == "katana") return KATANA;
  if (kind == "heavy") return HEAVY;
  if (kind == "light") return LIGHT;
  return {};
}

}  // namespace tabiji
