#pragma once

#include <memory>
#include <nlohmann/json.hpp>

namespace tabiji {

class Equip;
class IEquipRecords;

// One piece of equipment in the save: [template id, favourite, [affix ids]],
// the affix ids in affix order (the same affix may appear twice). Reading
// resolves the ids through the game database, whose fallbacks answer ids the
// content no longer has. Throws SaveDecodeError for a value of another shape.
class EquipSaveCodec {
 public:
  static constexpr size_t FIELD_COUNT = 3;

  static nlohmann::json Encode(const Equip& equip);
  static std::shared_ptr<Equip> Decode(const nlohmann::json& value, const IEquipRecords& records);
};

}  // namespace tabiji
