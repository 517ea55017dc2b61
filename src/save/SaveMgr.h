#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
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
// database and the sound manager at the moment of the call.
//
// Every player action saves in one transaction, so a crash or a failed write
// leaves the save before or after the action, never between:
//
//   auto action = SaveMgr::Instance()->BeginAction();
//   ... change the game, call the Save operations ...
//   // leaving the block commits; a failure raises engine::SaveStoreError
//
// A save outside an action is an action of its own. A failing store raises to
// the caller; when the failure ends an action (or a lone save), the player is
// told first, with a retry that saves the whole game as it stands in memory.
//
// Loading is one operation per entry and gives nullopt when the entry is absent
// or does not decode; numbers outside their ranges are mended (SaveRanges). The
// first entry that does not decode gets the store copied aside before anything
// else can be written, and every such entry is logged and listed in
// DamagedEntries().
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

  // One action's saving (see above). Scopes nest; the outermost commits.
  class Action {
   public:
    Action(SaveMgr& save, bool tellPlayer);
    ~Action() noexcept(false);
    Action(Action&&) noexcept;
    Action(const Action&) = delete;
    Action& operator=(const Action&) = delete;
    Action& operator=(Action&&) = delete;
    // Commits now rather than at the end of the scope.
    void Commit();

   private:
    SaveMgr* save_;
    engine::SaveTransaction transaction_;
    bool tellPlayer_;
    int exceptionsAtStart_;
  };
  // `tellPlayer` false: the caller handles a failure itself (it puts the game
  // back as it was and offers its own retry).
  [[nodiscard]] Action BeginAction(bool tellPlayer = true);

  // Every entry held in memory (all but the running adventure, which the quest
  // screen holds), in one action.
  void SaveAll();
  // What SaveAll would write, key by key.
  std::map<std::string, nlohmann::json> EncodeAll();
  // Tells the player that saving failed, with a retry; a retry that fails
  // tells again.
  void ReportFailure(const engine::SaveStoreError& error, std::function<void()> retry);
  // A healthy save at start-up: a good copy among the rotating backups.
  void BackUp();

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
  // An entry every saved game has is missing: damage, logged and listed.
  void ReportMissing(std::string_view key);
  // Where the store was copied aside, once a damaged entry was met (nullopt for
  // a store without a file, or before any damage).
  const std::optional<std::string>& BackupPath() const { return backupPath_; }
  // The damaged entries met so far are kept in a copy (or the store has no file).
  bool DamageKept() const { return backedUp_; }

 private:
  // The entry's value decoded by `decode`, or nullopt when absent or damaged.
  template <class Decode>
  auto LoadEntry(std::string_view key, Decode decode)
      -> std::optional<decltype(decode(std::declval<nlohmann::json&>()))>;
  void ReportDamaged(std::string_view key, std::string reason);
  void Write(std::string_view key, const nlohmann::json& value);
  void Delete(std::string_view key);
  nlohmann::json EncodePlayers();
  nlohmann::json EncodeEquips();
  nlohmann::json EncodeIngredient();
  nlohmann::json EncodeClearData();
  nlohmann::json EncodeRecipe();
  nlohmann::json EncodePlaceUnlock();
  nlohmann::json EncodePlacePoint();
  nlohmann::json EncodeRebirthPoints();
  nlohmann::json EncodeVol();

  std::shared_ptr<engine::SaveStore> store_;
  std::vector<DamagedEntry> damagedEntries_;
  bool backedUp_ = false;
  std::optional<std::string> backupPath_;
  int actionDepth_ = 0;
};

}  // namespace tabiji
