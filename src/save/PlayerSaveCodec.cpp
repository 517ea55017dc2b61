/*
 * Writes an adventurer as a six-element array and rebuilds it, leaving each worn item to
 * EquipSaveCodec. Reading converts the fields, then filters the slots, and creates the player
 * last. A malformed value therefore throws before a player exists, while an unusable slot costs
 * only the item in it. Because equipment records are nested here, a change to their format changes
 * the players' entry too.
 */
#include "save/PlayerSaveCodec.h"

#include <map>

#include "characters/Job.h"
#include "characters/Player.h"
#include "engine/Log.h"
#include "items/Equip.h"
#include "save/EquipSaveCodec.h"
#include "save/SaveValue.h"

namespace tabiji {
namespace {

// A cast turns a saved number into a Bodypart without checking it, so the result is looked up here
// before it serves as a slot.
bool IsWearable(Bodypart bp) {
  for (Bodypart slot : Player::BODYPARTS) {
    if (slot == bp) return true;
  }
  return false;
}

}  // namespace

nlohmann::json PlayerSaveCodec::Encode(const Player& player) {
  int32_t jobId = 0;
  if (player.job != nullptr) {
    jobId = player.job->id;
  } else {
    engine::Log::Error("save", "player " + player.name + " without job saved as job id 0");
  }
  nlohmann::json attributes = nlohmann::json::array();
  for (int32_t v : player.baseAttribute.GetList()) attributes.push_back(v);
  nlohmann::json equips = nlohmann::json::array();
  for (const auto& [slot, equip] : player.equipDict) {
    if (equip == nullptr) continue;  // an empty slot has no entry
    equips.push_back(
        nlohmann::json::array({static_cast<int32_t>(slot), EquipSaveCodec::Encode(*equip)}));
  }
  return nlohmann::json::array({player.name, jobId, player.totalExp, player.position,
                                std::move(attributes), std::move(equips)});
}

std::shared_ptr<Player> PlayerSaveCodec::Decode(const nlohmann::json& value,
                                                const IEquipRecords& records) {
  const nlohmann::json& fields = SaveValue::Record(value, FIELD_COUNT, "player");
  std::string name = SaveValue::ToString(fields[0], "name");
  int32_t jobId = SaveValue::ToInt32(fields[1], "job id");
  int32_t totalExp = SaveValue::ToInt32(fields[2], "total experience");
  int32_t position = SaveValue::ToInt32(fields[3], "position");
  // Called for its check alone: ToInt32List is not told how many values to expect.
  SaveValue::Record(fields[4], ATTRIBUTE_COUNT, "attributes");
  Attribute attribute(SaveValue::ToInt32List(fields[4], "attributes"));
  auto slots = SaveValue::ToPairs(
      fields[5], "equipment",
      [](const nlohmann::json& key) { return SaveValue::ToInt32(key, "slot"); },
      [&](const nlohmann::json& item) { return EquipSaveCodec::Decode(item, records); });
  std::map<Bodypart, std::shared_ptr<Equip>> dict;
  for (auto& [slotValue, equip] : slots) {
    auto slot = static_cast<Bodypart>(slotValue);
    // The first entry for a slot wins; a second one for the same slot is dropped with the warning.
    if (!IsWearable(slot) || dict.contains(slot)) {
      engine::Log::Warning("save", "player " + name + ": slot " + std::to_string(slotValue) +
                                       " left empty (no such slot, or given twice)");
      continue;
    }
    dict.emplace(slot, std::move(equip));
  }
  // `name` is moved only here, since the warnings above still need it.
  return std::make_shared<Player>(std::move(name), jobId, position, attribute, totalExp,
                                  std::move(dict));
}

}  // namespace tabiji
