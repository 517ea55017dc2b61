#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "adventure/AdventureData.h"
#include "adventure/ClearData.h"
#include "core/SingletonComponent.h"
#include "engine/DateTime.h"
#include "engine/save/SaveStore.h"

namespace tabiji {

class DB;
class Equip;
class Ingredient;
class Player;

// The save manager: knows the keys of the saved entries and writes each kind of
// progress as one whole entry, gathering it from the game manager, the game
// database and the sound manager at the moment of the call. Every save or
// delete is one transaction on the store; a failing store raises
// engine::SaveStoreError to the caller. Loading is one operation per entry and
// gives nullopt when the entry is absent or does not decode; the first entry
// that does not decode gets the store copied aside before anything else can be
// written, and every such entry is logged and listed in DamagedEntries().
class SaveMgr : public SingletonComponent<SaveMgr> {
 public:
  // A key "dd?tag=xx" is entry "xx" of store file "dd"; "vl" and "cm" stand alone.
  static constexpr std::string_view PLAYERS = "dd?tag=pl";
  static constexpr std::string_view HIREBLEPLAYERS = "dd?tag=hp";  // reserved, never used
  static constexpr std::string_view EQUIP = "dd?tag=in";
  static constexpr std::string_view INGREDIENT = "dd?tag=ig";
  static constexpr std::string_view ADVENTURE = "dd?tag=qu";
  static constexpr std::string_view CLEARED = "dd?tag=cl";
  static constexpr std::string_view CLEAREDCAREER = "dd?tag=cr";  // reserved, never used
  static constexpr std::string_view STONE = "dd?tag=st";
  static constexpr std::string_view MONEY = "dd?tag=my";
  static constexpr std::string_view VOLUME = "vl";
  static constexpr std::string_view CMTIME = "cm";
  static constexpr std::string_view RECIPE = "dd?tag=re";
  static constexpr std::string_view PLACEUNLOCK = "dd?tag=pu";
  static constexpr std::string_view PLACEPOINT = "dd?tag=pp";
  static constexpr std::string_view REBIRTH = "dd?tag=rb";

  // An entry that was there but did not decode, and why.
  struct DamagedEntry {
    std::string key;
    std::string reason;
  };

  // The store is handed in by whoever builds the scene. Without one, the first
  // use opens an in-memory store (and logs it): nothing outlives the run.
  void SetStore(std::shared_ptr<engine::SaveStore> store);
  engine::SaveStore& Store();
  bool Exists(std::string_view key);

  void SavePlayers();
  void SaveEquips();
  void SaveIngredient();
  void SaveMoney();
  void SaveStone();
  // The quest screen hands in the record of its running adventure.
  void SaveQuestAdventure(const AdventureData& data);
  // Deleting when nothing is saved does nothing.
  void DeleteQuestAdventure();
  void SaveClearData();
  // Every recipe of the database, never-crafted ones included (count 0).
  void SaveRecipe();
  void SavePlaceUnlock();
  void SavePlacePoint();
  // rebirthPoint, expLv, moneyLv, advTimeLv.
  void SaveRebirthPoints();
  // Music volume, then sound-effect volume.
  void SaveVol();
  void SaveCMTime();
  // After the rebirth has rebuilt the first party: drops the running adventure,
  // saves the new roster, equipment and money, and drops the place progress
  // and cleared marks. Materials, craft counts, stones, rebirth values, volumes
  // and the advert time are kept.
  void DoRebirth();

  // Players wear copies of their items, not yet the inventory's own.
  std::optional<std::vector<std::shared_ptr<Player>>> LoadPlayers();
  std::optional<std::vector<std::shared_ptr<Equip>>> LoadEquips();
  // Stacks of materials the content no longer has are left out (logged).
  std::optional<std::vector<std::shared_ptr<Ingredient>>> LoadIngredient();
  std::optional<AdventureData> LoadQuestAdventure();
  std::optional<std::vector<ClearData>> LoadClearData();
  std::optional<int32_t> LoadStone();
  std::optional<int32_t> LoadMoney();
  // Recipe id → craft count.
  std::optional<std::map<int32_t, int32_t>> LoadRecipe();
  // Unlock id → unlocked.
  std::optional<std::map<int32_t, bool>> LoadPlaceUnlock();
  // Place id → points.
  std::optional<std::map<int32_t, int32_t>> LoadPlacePoint();
  std::optional<std::array<int32_t, 4>> LoadRebirthPoints();
  // As saved: a shorter list (only the music volume) is not damage; the start-up
  // applies what is there and leaves the rest.
  std::optional<std::vector<float>> LoadVol();
  std::optional<engine::DateTime> LoadCMTime();

  // Write loaded progress onto the database's records. Records whose id the map
  // lacks (content newer than the save) keep their current values; ids the
  // database no longer has are ignored.
  static void ApplyRecipe(const std::map<int32_t, int32_t>& generateNums, DB& db);
  static void ApplyPlaceUnlock(const std::map<int32_t, bool>& unlocked, DB& db);
  static void ApplyPlacePoint(const std::map<int32_t, int32_t>& points, DB& db);

  const std::vector<DamagedEntry>& DamagedEntries() const { return damagedEntries_; }
  // Where the store was copied aside, once a damaged entry was met (nullopt for
  // a store without a file, or before any damage).
  const std::optional<std::string>& BackupPath() const { return backupPath_; }

 private:
  // The entry's value decoded by `decode`, or nullopt when absent or damaged.
  template <class Decode>
  auto LoadEntry(std::string_view key, Decode decode)
      -> std::optional<decltype(decode(nlohmann::json()))>;
  void ReportDamaged(std::string_view key, std::string reason);
  void Write(std::string_view key, const nlohmann::json& value);

  std::shared_ptr<engine::SaveStore> store_;
  std::vector<DamagedEntry> damagedEntries_;
  bool backedUp_ = false;
  std::optional<std::string> backupPath_;
};

}  // namespace tabiji
