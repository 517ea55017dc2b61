/*
 * Joins a shared template with its rolled affixes and answers every item question from those two.
 * Name, level, category and sprite come from the template alone, rarity from the number of
 * affixes, and power from the summed status. Each method checks the template for null first, so an
 * empty item gives neutral answers.
 */
#include "items/Equip.h"

#include <algorithm>

#include "items/Affix.h"
#include "items/EquipBase.h"
#include "items/IEquipRecords.h"

namespace tabiji {

Equip::Equip(const EquipBase* i, std::vector<const Affix*> affixList)
    : affixes(std::move(affixList)), equipBase(i) {
  // TotalStatus and ToString dereference each affix unchecked, so null entries must go before
  // either runs.
  std::erase(affixes, nullptr);
}

Equip::Equip(int32_t equipBaseId, const std::vector<int32_t>& affixIds, bool favorite,
             const IEquipRecords& records) {
  this->favorite = favorite;
  for (int32_t affixId : affixIds) {
    // An affix that yields no record is skipped, so the list can end up shorter than the saved
    // ids.
    if (const Affix* affix = records.FindAffix(affixId)) affixes.push_back(affix);
  }
  equipBase = records.FindEquipBase(equipBaseId);
}

std::shared_ptr<Equip> Equip::Clone() const {
  // The copy gets its own list, but the affix records in it stay shared.
  return std::make_shared<Equip>(equipBase, affixes);
}

Status Equip::TotalStatus() const {
  std::vector<Status> blocks;
  blocks.reserve(affixes.size() + 1);
  if (equipBase != nullptr) blocks.push_back(equipBase->status);
  for (const Affix* affix : affixes) blocks.push_back(affix->status);
  return Status::Sum(blocks);
}

Item::Rarity Equip::rarity() const {
  if (affixes.empty()) return Rarity::Normal;
  if (affixes.size() == 1) return Rarity::Magic;
  return Rarity::Rare;
}

Item::Category Equip::category() const {
  return equipBase != nullptr ? equipBase->category : Category::unknown;
}

int32_t Equip::Lv() const {
  return equipBase != nullptr ? equipBase->lv : 0;
}

std::string Equip::Name() const {
  return equipBase != nullptr ? std::string(equipBase->name) : std::string();
}

std::string Equip::ToString(std::string_view) const {
  std::string text = equipBase != nullptr ? equipBase->status.ToString() : std::string();
  if (!affixes.empty()) {
    std::vector<Status> blocks;
    blocks.reserve(affixes.size());
    for (const Affix* affix : affixes) blocks.push_back(affix->status);
    // Affixes are summed apart from the template, so two affixes on one item show as a single
    // block of text.
    text += "\n " + Status::Sum(blocks).ToString();
  }
  return text;
}

int32_t Equip::TotalPower() const {
  return TotalStatus().Power();
}

engine::SpriteRef Equip::GetSprite() const {
  return equipBase != nullptr ? equipBase->GetSprite() : engine::SpriteRef{};
}

bool Equip::CanEquip(Bodypart bp) const {
  // Without a template this is unknown, which no slot below accepts.
  const Category c = category();
  switch (bp) {
    case Bodypart::right:
      return c == Category::sword || c == Category::axe || c == Category::mace ||
             c == Category::staff || c == Category::katana;
    case Bodypart::left:
      return c == Category::shield || c == Category::grove;
    case Bodypart::head:
      return c == Category::helm || c == Category::hat;
    case Bodypart::chest:
      return c == Category::armor || c == Category::cloth;
    case Bodypart::leg:
      return c == Category::boots || c == Category::shoes;
    case Bodypart::acc:
      return c == Category::acc;
    case Bodypart::unknown:
      return false;
  }
  return false;
}

}  // namespace tabiji
