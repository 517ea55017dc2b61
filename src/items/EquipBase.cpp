/*
 * Builds an equipment template from its table row, resolving the category text and parsing the
 * effect text into a status.
 */
#include "items/EquipBase.h"

#include "data/sheet/EquipmentDB.h"
#include "engine/Log.h"

namespace tabiji {

EquipBase::EquipBase(const EquipmentDBRow& row)
    : id(row._uid),
      name(row._name),
      isUnique(row._rare),
      lv(row._lv),
      category(ConvertCategory(row._category)),
      status(Status::DivideStatusAndVal(row._effect)) {
  // This must follow the parsing of the effects, since it writes the flat columns over what they
  // set.
  status.SetBase(row._hp, row._atk, row._matk, row._def);
}

engine::SpriteRef EquipBase::GetSprite() const {
  // The category's number doubles as the sprite's index in the sheet.
  return {"equips", static_cast<int32_t>(category)};
}

Item::Category EquipBase::ConvertCategory(std::string_view text) {
  if (auto category = Item::FindCategoryByName(text)) return *category;
  engine::Log::Error("items", "error unknown kind:" + std::string(text));
  return Item::Category::unknown;
}

}  // namespace tabiji
