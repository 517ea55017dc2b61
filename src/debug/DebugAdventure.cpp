/*
 * Starts an adventure from one record and saves that same record, so the stored start time matches
 * the running one.
 */
#include "debug/DebugAdventure.h"

#include <string>

#include "adventure/AdventureData.h"
#include "core/GameMgr.h"
#include "data/DB.h"
#include "engine/Clock.h"
#include "engine/Log.h"
#include "engine/save/SaveStore.h"
#include "save/SaveMgr.h"
#include "town/Place.h"
#include "town/QuestCtr.h"

namespace tabiji {

bool StartDebugAdventure(int32_t placeId) {
  constexpr const char* CHANNEL = "debug";
  QuestCtr* quest = QuestCtr::Instance();
  const DB* db = DB::Instance();
  const Place* place = db != nullptr ? db->FindPlace(placeId) : nullptr;
  // The id is compared as well, so a place returned for a different id counts as not found.
  if (quest == nullptr || place == nullptr || place->id != placeId) {
    engine::Log::Error(CHANNEL, "No adventure: no place " + std::to_string(placeId));
    return false;
  }
  const GameMgr* game = GameMgr::Instance();
  if (quest->currentAdv || (game != nullptr && game->resumedAdventure)) {
    engine::Log::Error(CHANNEL, "No adventure: one is running already");
    return false;
  }
  const AdventureData record(place, engine::Clock::Now(), 1, 1);
  quest->InstantiateAdventure(record);
  // A start that left no current adventure returns here, so the save below never records one that
  // is not running.
  if (!quest->currentAdv) return false;
  try {
    SaveMgr::Instance()->SaveQuestAdventure(record);
  } catch (const engine::SaveStoreError&) {
    // Told by the save; the adventure runs on in memory.
  }
  return true;
}

}  // namespace tabiji
