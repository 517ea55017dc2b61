#pragma once

#include <nlohmann/json.hpp>

#include "adventure/AdventureData.h"

namespace tabiji {

class DB;

// The running adventure in the save: [place id, start time, time multiplier,
// difficulty], the start time as DateTime's round-trip text. Reading resolves
// the place through the game database (its fallback answers an unknown id).
// Throws SaveDecodeError for a value of another shape.
class AdventureDataSaveCodec {
 public:
  static constexpr size_t FIELD_COUNT = 4;

  static nlohmann::json Encode(const AdventureData& data);
  static AdventureData Decode(const nlohmann::json& value, const DB& db);
};

}  // namespace tabiji
