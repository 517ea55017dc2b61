#pragma once

#include <memory>
#include <nlohmann/json.hpp>

namespace tabiji {

class IEquipRecords;
class Player;

// One adventurer in the save: [name, job id, total experience, position,
// [str, mag, vit, agi, luk], [[slot, equipment], ...]], the worn items as
// equipment records in slot order. A read player wears copies of its items;
// the start-up swaps them for the inventory's own. The job resolves through the
// game database (its fallback answers an unknown id). A slot outside the six
// wearable ones, or one given twice, is left out with a log line: the item
// stays in the inventory, merely unworn. Throws SaveDecodeError for a value of
// another shape.
class PlayerSaveCodec {
 public:
  static constexpr size_t FIELD_COUNT = 6;
  static constexpr size_t ATTRIBUTE_COUNT = 5;

  static nlohmann::json Encode(const Player& player);
  static std::shared_ptr<Player> Decode(const nlohmann::json& value, const IEquipRecords& records);
};

}  // namespace tabiji
