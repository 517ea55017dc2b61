#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "characters/Status.h"
#include "items/Bodypart.h"
#include "items/Item.h"

namespace tabiji {

class Affix;
class EquipBase;
class IEquipRecords;

// One owned piece of equipment: a template plus the affixes rolled for it, both
// shared records of the game database. Only the favourite mark changes after
// construction. The affix list never holds nullptr; the template is nullptr only
// for the empty form, which then reads as an unnamed item that fits nowhere.
class Equip final : public Item {
 public:
  // In the order they were rolled.
  std::vector<const Affix*> affixes;
  const EquipBase* equipBase = nullptr;

  Equip() = default;
  // A new item of template `i`; favourite is off.
  explicit Equip(const EquipBase* i, std::vector<const Affix*> affixList = {});
  // Saved equipment: each affix id is looked up in order, then the template.
  Equip(int32_t equipBaseId, const std::vector<int32_t>& affixIds, bool favorite,
        const IEquipRecords& records);

  // Same template and affixes; the favourite mark is not copied.
  std::shared_ptr<Equip> Clone() const;

  // The template's block followed by each affix's block.
  Status TotalStatus() const;

  // None → Normal, one → Magic, two or more → Rare.
  Rarity rarity() const override;
  Category category() const override;
  int32_t Lv() const override;
  std::string Name() const override;
  // The template's description; with affixes, "\n " and that of their sum.
  std::string ToString(std::string_view f = "") const override;
  // Affix keys never set flat values, so only the template counts here.
  int32_t TotalPower() const override;
  engine::SpriteRef GetSprite() const override;

  bool CanEquip(Bodypart bp) const;
};

}  // namespace tabiji
