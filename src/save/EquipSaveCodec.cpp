/*
 * Reduces a piece of equipment to ids and its favourite mark, and rebuilds it by giving them to
 * Equip's constructor with the records. Template 12, not a favourite, with affix 4 twice becomes
 * [12, false, [4, 4]].
 */
#include "save/EquipSaveCodec.h"

#include "engine/Log.h"
#include "items/Affix.h"
#include "items/Equip.h"
#include "items/EquipBase.h"
#include "save/SaveValue.h"

namespace tabiji {

nlohmann::json EquipSaveCodec::Encode(const Equip& equip) {
  nlohmann::json affixIds = nlohmann::json::array();
  for (const Affix* affix : equip.affixes) affixIds.push_back(affix->id);
  int32_t baseId = 0;
  if (equip.equipBase != nullptr) {
    baseId = equip.equipBase->id;
  } else {
    // Owned items always have a template; 0 reads back as the database's first one.
    engine::Log::Error("save", "equipment without template saved as template id 0");
  }
  return nlohmann::json::array({baseId, equip.favorite, std::move(affixIds)});
}

std::shared_ptr<Equip> EquipSaveCodec::Decode(const nlohmann::json& value,
                                              const IEquipRecords& records) {
  // Every field is converted before the piece is made, so a malformed one throws without leaving a
  // half-read item.
  const nlohmann::json& fields = SaveValue::Record(value, FIELD_COUNT, "equipment");
  int32_t baseId = SaveValue::ToInt32(fields[0], "template id");
  bool favorite = SaveValue::ToBool(fields[1], "favourite");
  std::vector<int32_t> affixIds = SaveValue::ToInt32List(fields[2], "affix ids");
  return std::make_shared<Equip>(baseId, affixIds, favorite, records);
}

}  // namespace tabiji
