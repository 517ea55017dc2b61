/*
 * Stores the running adventure as a four-element array, with the place reduced to its id and
 * looked up again on reading. The elements carry no names, so their order in Encode must match the
 * indexes in Decode.
 */
#include "save/AdventureDataSaveCodec.h"

#include "data/DB.h"
#include "engine/Log.h"
#include "save/SaveValue.h"
#include "town/Place.h"

namespace tabiji {

nlohmann::json AdventureDataSaveCodec::Encode(const AdventureData& data) {
  int32_t placeId = 0;
  if (data.place != nullptr) {
    placeId = data.place->id;
  } else {
    // A missing place does not stop the save; reading then asks the database for place 0.
    engine::Log::Error("save", "adventure without place saved as place id 0");
  }
  return nlohmann::json::array(
      {placeId, SaveValue::FromDateTime(data.startTime), data.timeMulti, data.difficulty});
}

AdventureData AdventureDataSaveCodec::Decode(const nlohmann::json& value, const DB& db) {
  const nlohmann::json& fields = SaveValue::Record(value, FIELD_COUNT, "adventure");
  int32_t placeId = SaveValue::ToInt32(fields[0], "place id");
  engine::DateTime startTime = SaveValue::ToDateTime(fields[1], "start time");
  int32_t timeMulti = SaveValue::ToInt32(fields[2], "time multiplier");
  int32_t difficulty = SaveValue::ToInt32(fields[3], "difficulty");
  return AdventureData(db.FindPlace(placeId), startTime, timeMulti, difficulty);
}

}  // namespace tabiji
