/*
 * Stores a cleared place as a two-element array of its id and its difficulties; the elements carry
 * no names, so both directions must keep the same order.
 */
#include "save/ClearDataSaveCodec.h"

#include "save/SaveValue.h"

namespace tabiji {

nlohmann::json ClearDataSaveCodec::Encode(const ClearData& data) {
  return nlohmann::json::array({data.placeId, SaveValue::FromInt32Set(data.difficultyIdSet)});
}

ClearData ClearDataSaveCodec::Decode(const nlohmann::json& value) {
  const nlohmann::json& fields = SaveValue::Record(value, FIELD_COUNT, "cleared place");
  ClearData data;
  data.placeId = SaveValue::ToInt32(fields[0], "place id");
  data.difficultyIdSet = SaveValue::ToInt32Set(fields[1], "cleared difficulties");
  return data;
}

}  // namespace tabiji
