/*
 * Reduces a save to one number, so that two processes can compare its state over a pipe: ReadAll
 * collects the entries and Fingerprint hashes their text.
 */
#include "SaveState.h"

#include "engine/save/EntryChecksum.h"
#include "engine/save/SaveStore.h"
#include "save/SaveMgr.h"

namespace tabiji::crash {

std::map<std::string, nlohmann::json> ReadAll(engine::SaveStore& store) {
  static constexpr std::string_view KEYS[] = {
      SaveMgr::PLAYERS, SaveMgr::EQUIP,  SaveMgr::INGREDIENT,  SaveMgr::ADVENTURE,
      SaveMgr::CLEARED, SaveMgr::STONE,  SaveMgr::MONEY,       SaveMgr::VOLUME,
      SaveMgr::CMTIME,  SaveMgr::RECIPE, SaveMgr::PLACEUNLOCK, SaveMgr::PLACEPOINT,
      SaveMgr::REBIRTH};
  std::map<std::string, nlohmann::json> out;
  for (std::string_view key : KEYS) {
    // A key without an entry is left out, not stored as null.
    if (auto value = store.Read(key)) out[std::string(key)] = *value;
  }
  return out;
}

uint64_t Fingerprint(const std::map<std::string, nlohmann::json>& entries) {
  std::string all;
  // The map iterates in key order, so equal entries give equal text.
  for (const auto& [key, value] : entries) all += key + "=" + value.dump() + "\n";
  return static_cast<uint64_t>(engine::EntryChecksum::Of("", "", all));
}

}  // namespace tabiji::crash
