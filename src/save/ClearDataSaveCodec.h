#pragma once

#include <nlohmann/json.hpp>

#include "adventure/ClearData.h"

namespace tabiji {

// One cleared place in the save: [place id, [cleared difficulties]], the
// difficulties in ascending order. Throws SaveDecodeError for a value of
// another shape.
class ClearDataSaveCodec {
 public:
  static constexpr size_t FIELD_COUNT = 2;

  static nlohmann::json Encode(const ClearData& data);
  static ClearData Decode(const nlohmann::json& value);
};

}  // namespace tabiji
