// One saved entry of arbitrary text: mending its ranges and decoding it must
// either give a record or raise a decode error, never crash. The first byte of
// an input picks the kind of entry; the rest is its stored text.
#include <cstddef>
#include <cstdint>
#include <exception>
#include <memory>
#include <string>

#include "data/DB.h"
#include "data/sheet/SheetLoader.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "save/AdventureDataSaveCodec.h"
#include "save/ClearDataSaveCodec.h"
#include "save/EquipSaveCodec.h"
#include "save/IngredientSaveCodec.h"
#include "save/PlayerSaveCodec.h"
#include "save/SaveRanges.h"
#include "save/SaveValue.h"

namespace {

using json = nlohmann::json;
using namespace tabiji;

const DB& Database() {
  static engine::Scene* scene = [] {
    auto* s = new engine::Scene();  // lives as long as the fuzzer
    engine::LogCapture quiet;
    s->Build([](engine::Scene& sc) {
      engine::GameObject& object = sc.CreateObject("DB");
      SheetLoader::LoadAll(object, TABIJI_CONTENT_DIR);
      object.AddComponent<DB>();
    });
    return s;
  }();
  (void)scene;
  return *DB::Instance();
}

void Decode(uint8_t kind, json& value, const DB& db) {
  switch (kind % 8) {
    case 0:
      SaveRanges::Players(value, "pl");
      SaveValue::ToList(value, "players",
                        [&](const json& v) { return PlayerSaveCodec::Decode(v, db); });
      break;
    case 1:
      SaveValue::ToList(value, "equipment",
                        [&](const json& v) { return EquipSaveCodec::Decode(v, db); });
      break;
    case 2:
      SaveRanges::Ingredients(value, "ig");
      SaveValue::ToList(value, "materials",
                        [&](const json& v) { return IngredientSaveCodec::Decode(v, db); });
      break;
    case 3:
      if (SaveRanges::PlayableAdventure(value, "qu")) AdventureDataSaveCodec::Decode(value, db);
      break;
    case 4:
      SaveValue::ToList(value, "cleared", &ClearDataSaveCodec::Decode);
      break;
    case 5:
      SaveRanges::PairCounts(value, "re");
      SaveValue::ToPairs(
          value, "counts", [](const json& k) { return SaveValue::ToInt32(k, "id"); },
          [](const json& v) { return SaveValue::ToInt32(v, "count"); });
      break;
    case 6:
      SaveRanges::Volumes(value, "vl");
      SaveValue::ToFloatList(value, "volumes");
      break;
    default:
      SaveRanges::Counts(value, "rb");
      SaveValue::Record(value, 4, "rebirth values");
      SaveValue::ToDateTime(value, "time");
      break;
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  const DB& db = Database();
  json value = json::parse(data + 1, data + size, nullptr, false);
  if (value.is_discarded()) return 0;  // the store reads text that is no JSON as damage
  engine::LogCapture quiet;
  try {
    Decode(data[0], value, db);
  } catch (const std::exception&) {
    // A refusal is what damage should meet; the save manager reads it as absent.
  }
  return 0;
}
