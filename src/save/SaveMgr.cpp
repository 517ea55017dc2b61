/*
 * Turns the game's state into keyed JSON entries and back, with its writes made inside store
 * transactions. Save methods encode one part and hand it to Write, which opens an Action; a wider
 * Action can surround several such calls. Load methods go through LoadEntry, which gives nothing
 * both for an absent entry and for an unusable one, but records the latter and tries to copy the
 * store aside. The Apply methods then lay loaded values over the database's rows by id. Encoders
 * read the live singletons, so those must be in the scene and up to date before a save.
 */
#include "save/SaveMgr.h"

#include <exception>
#include <stdexcept>
#include <utility>

#include "characters/PartyMgr.h"
#include "characters/Player.h"
#include "core/GameMgr.h"
#include "data/DB.h"
#include "engine/Log.h"
#include "engine/save/SqliteSaveStore.h"
#include "items/Equip.h"
#include "items/Ingredient.h"
#include "items/InventoryMgr.h"
#include "save/AdventureDataSaveCodec.h"
#include "save/ClearDataSaveCodec.h"
#include "save/EquipSaveCodec.h"
#include "save/IngredientSaveCodec.h"
#include "save/PlayerSaveCodec.h"
#include "save/SaveRanges.h"
#include "save/SaveValue.h"
#include "town/Place.h"
#include "town/PlaceUnlock.h"
#include "ui/Confirm.h"
#include "ui/NortifyMgr.h"
#include "ui/SoundMgr.h"

namespace tabiji {
namespace {

using json = nlohmann::json;

// Every caller assumes the singletons are in the scene; say which one is not
// instead of dereferencing nothing.
template <class T>
T& Require(T* instance, const char* name) {
  // A logic_error is not a SaveStoreError, so a missing singleton passes the handlers that offer
  // the player a retry.
  if (instance == nullptr)
    throw std::logic_error(std::string("save: no ") + name + " in the scene");
  return *instance;
}

GameMgr& Game() {
  return Require(GameMgr::Instance(), "GameMgr");
}

DB& Database() {
  return Require(DB::Instance(), "DB");
}

}  // namespace

// Call this before the first load or save and not while an Action is open: a transaction belongs
// to the store it began on, and nothing is carried over from the store replaced.
void SaveMgr::SetStore(std::shared_ptr<engine::SaveStore> store) {
  store_ = std::move(store);
}

engine::SaveStore& SaveMgr::Store() {
  if (store_ == nullptr) {
    engine::Log::Warning("save", "no save store given: keeping the save in memory for this run");
    store_ = std::make_shared<engine::SqliteSaveStore>(":memory:");
  }
  return *store_;
}

bool SaveMgr::Exists(std::string_view key) {
  return Store().Exists(key);
}

// Begins the transaction first and raises the depth last. If beginning throws, no destructor runs
// for this object, and the depth is still right.
SaveMgr::Action::Action(SaveMgr& save, bool tellPlayer)
    : save_(&save),
      transaction_(save.Store()),
      tellPlayer_(tellPlayer),
      exceptionsAtStart_(std::uncaught_exceptions()) {
  ++save.actionDepth_;
}

// The source is left with a null `save_`, which makes its Commit and destructor do nothing, so the
// action is counted out once.
SaveMgr::Action::Action(Action&& other) noexcept
    : save_(std::exchange(other.save_, nullptr)),
      transaction_(std::move(other.transaction_)),
      tellPlayer_(other.tellPlayer_),
      exceptionsAtStart_(other.exceptionsAtStart_) {}

// Commits when the scope ends normally and rolls back when an exception leaves it. It is
// noexcept(false) because a failed commit throws, which would end the program from a noexcept
// destructor.
SaveMgr::Action::~Action() noexcept(false) {
  if (save_ == nullptr) return;
  // Compared with the count at the start, not with zero: an action begun during the unwinding of
  // another exception starts at 1, and as 1 > 1 is false it still commits.
  if (std::uncaught_exceptions() > exceptionsAtStart_) {
    --std::exchange(save_, nullptr)->actionDepth_;
    transaction_.Rollback();
    return;
  }
  Commit();
}

// May be called before the scope ends to meet a failure at a chosen point; the destructor then
// finds `save_` null and does nothing.
void SaveMgr::Action::Commit() {
  if (save_ == nullptr) return;
  SaveMgr* save = std::exchange(save_, nullptr);
  // Counted out before the store is asked to commit, so a throw cannot leave the depth too high.
  --save->actionDepth_;
  try {
    transaction_.Commit();
  } catch (const engine::SaveStoreError& e) {
    // Reports only when no other action remains open: a write nested in DoRebirth sees a depth of
    // 1 here and merely throws. The exception goes on to the caller even after a report.
    if (tellPlayer_ && save->actionDepth_ == 0) save->ReportFailure(e, [save] { save->SaveAll(); });
    throw;
  }
}

// Keep the result in a named variable. As a discarded temporary it would commit at the end of its
// own statement, before the writes it is meant to cover.
SaveMgr::Action SaveMgr::BeginAction(bool tellPlayer) {
  return Action(*this, tellPlayer);
}

// The value is encoded before this is entered, so for a single save an encoder that throws opens
// no transaction. The commit happens as `action` leaves the scope, after the store's write.
void SaveMgr::Write(std::string_view key, const json& value) {
  Action action = BeginAction();
  Store().Write(key, value);
}

void SaveMgr::Delete(std::string_view key) {
  Action action = BeginAction();
  Store().Delete(key);
}

// Logs the failure and, if the scene can show a dialogue, offers a retry. Without one the log
// entry is the only trace.
void SaveMgr::ReportFailure(const engine::SaveStoreError& error, std::function<void()> retry) {
  engine::Log::Error("save", std::string("saving failed: ") + error.what());
  NortifyMgr* nortify = NortifyMgr::Instance();
  if (nortify == nullptr) return;
  std::string text;
  switch (error.kind()) {
    case engine::SaveStoreError::Kind::Full:
      text =
          "空き容量が足りないため、セーブできませんでした。\n容量を空けてから「OK」で保存し直してく"
          "ださい。";
      break;
    case engine::SaveStoreError::Kind::ReadOnly:
      text = "セーブデータに書き込めないため、セーブできませんでした。\n「OK」で保存し直します。";
      break;
    default:
      text = "セーブできませんでした。\n「OK」で保存し直します。";
      break;
  }
  engine::Ref<Confirm> confirm = nortify->Confirm(text);
  if (!confirm) return;
  // The retry encodes at the moment of the click, so it saves the state as it is then. A repeated
  // failure opens a new dialogue with the same retry. The listener keeps `this` as a plain
  // pointer, so this object must outlive the dialogue.
  confirm->ok->onClick.AddListener([this, retry = std::move(retry)] {
    try {
      retry();
    } catch (const engine::SaveStoreError& again) {
      ReportFailure(again, retry);
    }
  });
}

// Failing to keep a copy is only logged, so it does not stop the caller.
void SaveMgr::BackUp() {
  try {
    if (auto copy = Store().MakeBackup()) engine::Log::Info("save", "good copy kept in " + *copy);
  } catch (const std::exception& e) {
    engine::Log::Warning("save", std::string("could not keep a good copy: ") + e.what());
  }
}

json SaveMgr::EncodePlayers() {
  const PartyMgr& party = Require(Game().partyMgr, "PartyMgr");
  json out = json::array();
  for (const auto& player : party.players) out.push_back(PlayerSaveCodec::Encode(*player));
  return out;
}

// Picks the equipment out of the mixed list; EncodeIngredient picks out the materials. Order is
// kept within each entry, but how pieces and stacks were interleaved is not saved.
json SaveMgr::EncodeEquips() {
  const InventoryMgr& inventory = Require(Game().inventoryMgr, "InventoryMgr");
  json out = json::array();
  for (const auto& item : inventory.items) {
    if (const auto* equip = dynamic_cast<const Equip*>(item.get())) {
      out.push_back(EquipSaveCodec::Encode(*equip));
    }
  }
  return out;
}

json SaveMgr::EncodeIngredient() {
  const InventoryMgr& inventory = Require(Game().inventoryMgr, "InventoryMgr");
  json out = json::array();
  for (const auto& item : inventory.items) {
    if (const auto* ingredient = dynamic_cast<const Ingredient*>(item.get())) {
      out.push_back(IngredientSaveCodec::Encode(*ingredient));
    }
  }
  return out;
}

json SaveMgr::EncodeClearData() {
  json out = json::array();
  for (const ClearData& data : Game().cleardDataList)
    out.push_back(ClearDataSaveCodec::Encode(data));
  return out;
}

// Writes [id, count] pairs, so recipe 7 crafted 3 times is [7, 3]. Since ApplyRecipe matches by
// id, rows may be added or reordered between saving and loading.
json SaveMgr::EncodeRecipe() {
  json out = json::array();
  for (const Recipe& recipe : Database().recipes) {
    out.push_back(json::array({recipe.id, recipe.generateNum}));
  }
  return out;
}

json SaveMgr::EncodePlaceUnlock() {
  json out = json::array();
  for (const PlaceUnlock& unlock : Database().placeUnlocks) {
    out.push_back(json::array({unlock.id, unlock.unlocked}));
  }
  return out;
}

json SaveMgr::EncodePlacePoint() {
  json out = json::array();
  for (const Place& place : Database().places) out.push_back(json::array({place.id, place.point}));
  return out;
}

// The four values are told apart by position alone; LoadRebirthPoints returns them in this order.
json SaveMgr::EncodeRebirthPoints() {
  const GameMgr& game = Game();
  return json::array({game.rebirthPoint, game.expLv, game.moneyLv, game.advTimeLv});
}

json SaveMgr::EncodeVol() {
  const SoundMgr& sound = Require(SoundMgr::Instance(), "SoundMgr");
  return json::array({sound.BGMVolume(), sound.SEVolume()});
}

void SaveMgr::SavePlayers() {
  Write(PLAYERS, EncodePlayers());
}

void SaveMgr::SaveEquips() {
  Write(EQUIP, EncodeEquips());
}

void SaveMgr::SaveIngredient() {
  Write(INGREDIENT, EncodeIngredient());
}

void SaveMgr::SaveMoney() {
  Write(MONEY, Game().money);
}

void SaveMgr::SaveStone() {
  Write(STONE, Game().stone);
}

void SaveMgr::SaveQuestAdventure(const AdventureData& data) {
  Write(ADVENTURE, AdventureDataSaveCodec::Encode(data));
}

void SaveMgr::DeleteQuestAdventure() {
  Delete(ADVENTURE);
}

void SaveMgr::SaveClearData() {
  Write(CLEARED, EncodeClearData());
}

void SaveMgr::SaveRecipe() {
  Write(RECIPE, EncodeRecipe());
}

void SaveMgr::SavePlaceUnlock() {
  Write(PLACEUNLOCK, EncodePlaceUnlock());
}

void SaveMgr::SavePlacePoint() {
  Write(PLACEPOINT, EncodePlacePoint());
}

void SaveMgr::SaveRebirthPoints() {
  Write(REBIRTH, EncodeRebirthPoints());
}

void SaveMgr::SaveVol() {
  Write(VOLUME, EncodeVol());
}

void SaveMgr::SaveCMTime() {
  Write(CMTIME, SaveValue::FromDateTime(Game().cmLastWatchTime));
}

// Builds its entries in memory before SaveAll writes the first one, so an encoder that throws
// leaves nothing written.
std::map<std::string, json> SaveMgr::EncodeAll() {
  const GameMgr& game = Game();
  return {
      {std::string(EQUIP), EncodeEquips()},
      {std::string(INGREDIENT), EncodeIngredient()},
      {std::string(PLAYERS), EncodePlayers()},
      {std::string(MONEY), game.money},
      {std::string(STONE), game.stone},
      {std::string(CLEARED), EncodeClearData()},
      {std::string(RECIPE), EncodeRecipe()},
      {std::string(PLACEUNLOCK), EncodePlaceUnlock()},
      {std::string(PLACEPOINT), EncodePlacePoint()},
      {std::string(REBIRTH), EncodeRebirthPoints()},
      {std::string(VOLUME), EncodeVol()},
      {std::string(CMTIME), SaveValue::FromDateTime(game.cmLastWatchTime)},
  };
}

void SaveMgr::SaveAll() {
  // The caller of a retry tells the player again; SaveAll itself stays quiet.
  Action action = BeginAction(false);
  // Goes straight to the store, so the entries share the one action instead of opening a nested
  // one each.
  for (const auto& [key, value] : EncodeAll()) Store().Write(key, value);
}

// One action spans all the steps, so a failure partway rolls back the whole rebirth. Players,
// equipment and money are encoded from the live state, which the caller must already have reset.
// The deleted entries read as absent at the next load.
void SaveMgr::DoRebirth() {
  Action action = BeginAction();
  DeleteQuestAdventure();
  SavePlayers();
  SaveEquips();
  SaveMoney();
  Delete(PLACEUNLOCK);
  Delete(PLACEPOINT);
  Delete(CLEARED);
}

// Reads one entry and decodes it, turning a failure of either step into an empty result. `decode`
// receives a mutable reference so that range checks can adjust the JSON before it is converted;
// its return type sets the type of the result.
template <class Decode>
auto SaveMgr::LoadEntry(std::string_view key, Decode decode)
    -> std::optional<decltype(decode(std::declval<json&>()))> {
  std::optional<json> value;
  try {
    value = Store().Read(key);
  } catch (const engine::SaveStoreError& e) {
    ReportDamaged(key, e.what());
    return std::nullopt;
  }
  // Absence alone is not reported, as a new game has no entries. A caller that knows others exist
  // uses ReportMissing.
  if (!value) return std::nullopt;
  try {
    return decode(*value);
  } catch (const std::exception& e) {
    // SaveDecodeError for the shape; anything a record's constructor raises on
    // odd values counts the same: the entry is unusable, start-up goes on.
    ReportDamaged(key, e.what());
    return std::nullopt;
  }
}

void SaveMgr::ReportMissing(std::string_view key) {
  ReportDamaged(key, "missing beside the other entries of a saved game");
}

void SaveMgr::ReportDamaged(std::string_view key, std::string reason) {
  // Copy the store aside before anything can overwrite what is left of the
  // player's progress; once is enough, the copy holds every entry.
  if (!backedUp_) {
    try {
      backupPath_ = Store().BackupCopy();
      // Set only once the call has returned: after a throw it stays false and the next damaged
      // entry tries again. A store without a file counts as done.
      backedUp_ = true;
      if (!backupPath_) engine::Log::Warning("save", "the save has no file to copy aside");
    } catch (const std::exception& e) {
      engine::Log::Error("save", std::string("could not copy the save aside: ") + e.what());
    }
  }
  engine::Log::Error("save",
                     "damaged save entry " + std::string(key) + " read as absent: " + reason);
  damagedEntries_.push_back({std::string(key), std::move(reason)});
}

std::optional<std::vector<std::shared_ptr<Player>>> SaveMgr::LoadPlayers() {
  const DB& db = Database();  // a missing database is no damage of the save
  return LoadEntry(PLAYERS, [&](json& value) {
    SaveRanges::Players(value, PLAYERS);
    return SaveValue::ToList(value, "players",
                             [&](const json& v) { return PlayerSaveCodec::Decode(v, db); });
  });
}

std::optional<std::vector<std::shared_ptr<Equip>>> SaveMgr::LoadEquips() {
  const DB& db = Database();
  return LoadEntry(EQUIP, [&](const json& value) {
    return SaveValue::ToList(value, "equipment",
                             [&](const json& v) { return EquipSaveCodec::Decode(v, db); });
  });
}

std::optional<std::vector<std::shared_ptr<Ingredient>>> SaveMgr::LoadIngredient() {
  const DB& db = Database();
  return LoadEntry(INGREDIENT, [&](json& value) {
    SaveRanges::Ingredients(value, INGREDIENT);
    auto stacks = SaveValue::ToList(
        value, "materials", [&](const json& v) { return IngredientSaveCodec::Decode(v, db); });
    // Decode gives null for a material the database lacks. Three saved stacks with one unknown
    // thus load as two, and callers need no null check.
    std::erase(stacks, nullptr);
    return stacks;
  });
}

std::optional<AdventureData> SaveMgr::LoadQuestAdventure() {
  const DB& db = Database();
  return LoadEntry(ADVENTURE, [&](const json& value) {
    // Refused rather than adjusted: the throw makes LoadEntry record the entry as damaged and
    // return nothing.
    if (!SaveRanges::PlayableAdventure(value, ADVENTURE)) {
      throw SaveDecodeError("an adventure of a length or difficulty the game cannot play");
    }
    return AdventureDataSaveCodec::Decode(value, db);
  });
}

// Needs no database, because place ids are kept as plain numbers and not resolved here.
std::optional<std::vector<ClearData>> SaveMgr::LoadClearData() {
  return LoadEntry(CLEARED, [](const json& value) {
    return SaveValue::ToList(value, "cleared places", &ClearDataSaveCodec::Decode);
  });
}

std::optional<int32_t> SaveMgr::LoadStone() {
  return LoadEntry(STONE, [](json& value) {
    SaveRanges::Count(value, STONE);
    return SaveValue::ToInt32(value, "stones");
  });
}

std::optional<int32_t> SaveMgr::LoadMoney() {
  return LoadEntry(MONEY, [](json& value) {
    SaveRanges::Count(value, MONEY);
    return SaveValue::ToInt32(value, "money");
  });
}

namespace {

// Builds a map from [[id, value], ...]: [[3, 1], [3, 5]] gives 5 for id 3. V is named by the
// caller, as it cannot be deduced from the arguments.
template <class V, class DecodeValue>
std::map<int32_t, V> ToIdMap(const json& value, std::string_view what, DecodeValue decodeValue) {
  auto pairs = SaveValue::ToPairs(
      value, what, [](const json& key) { return SaveValue::ToInt32(key, "id"); }, decodeValue);
  std::map<int32_t, V> out;
  for (auto& [id, v] : pairs) out[id] = v;  // the later pair wins, as applying in order would
  return out;
}

}  // namespace

std::optional<std::map<int32_t, int32_t>> SaveMgr::LoadRecipe() {
  return LoadEntry(RECIPE, [](json& value) {
    SaveRanges::PairCounts(value, RECIPE);
    return ToIdMap<int32_t>(value, "craft counts",
                            [](const json& v) { return SaveValue::ToInt32(v, "count"); });
  });
}

std::optional<std::map<int32_t, bool>> SaveMgr::LoadPlaceUnlock() {
  return LoadEntry(PLACEUNLOCK, [](const json& value) {
    return ToIdMap<bool>(value, "unlocks",
                         [](const json& v) { return SaveValue::ToBool(v, "unlocked"); });
  });
}

std::optional<std::map<int32_t, int32_t>> SaveMgr::LoadPlacePoint() {
  return LoadEntry(PLACEPOINT, [](json& value) {
    SaveRanges::PairCounts(value, PLACEPOINT);
    return ToIdMap<int32_t>(value, "place points",
                            [](const json& v) { return SaveValue::ToInt32(v, "points"); });
  });
}

std::optional<std::array<int32_t, 4>> SaveMgr::LoadRebirthPoints() {
  return LoadEntry(REBIRTH, [](json& value) {
    SaveRanges::Counts(value, REBIRTH);
    const json& fields = SaveValue::Record(value, 4, "rebirth values");
    std::array<int32_t, 4> out{};
    for (size_t i = 0; i < out.size(); ++i) {
      // The index goes into the label, so an error tells which of the four values was wrong.
      out[i] = SaveValue::ToInt32(fields[i], SaveValue::Element("rebirth values", i));
    }
    return out;
  });
}

// Element 0 is the BGM volume and element 1 the SE volume, as EncodeVol writes them.
std::optional<std::vector<float>> SaveMgr::LoadVol() {
  return LoadEntry(VOLUME, [](json& value) {
    SaveRanges::Volumes(value, VOLUME);
    return SaveValue::ToFloatList(value, "volumes");
  });
}

std::optional<engine::DateTime> SaveMgr::LoadCMTime() {
  return LoadEntry(
      CMTIME, [](const json& value) { return SaveValue::ToDateTime(value, "last advert time"); });
}

// Walks the database's rows, not the saved ids. With recipes 1 and 2 and saved counts {2: 5, 9:
// 1}, recipe 2 gets 5, recipe 1 keeps its current count and id 9 is ignored.
void SaveMgr::ApplyRecipe(const std::map<int32_t, int32_t>& generateNums, DB& db) {
  for (Recipe& recipe : db.recipes) {
    if (auto it = generateNums.find(recipe.id); it != generateNums.end()) {
      recipe.generateNum = it->second;
    }
  }
}

void SaveMgr::ApplyPlaceUnlock(const std::map<int32_t, bool>& unlocked, DB& db) {
  for (PlaceUnlock& unlock : db.placeUnlocks) {
    // A saved false is applied too, so it can turn off an unlock that is on in the database.
    if (auto it = unlocked.find(unlock.id); it != unlocked.end()) unlock.unlocked = it->second;
  }
}

// Places without a saved value keep their current points; nothing is reset to 0 first.
void SaveMgr::ApplyPlacePoint(const std::map<int32_t, int32_t>& points, DB& db) {
  for (Place& place : db.places) {
    if (auto it = points.find(place.id); it != points.end()) place.point = it->second;
  }
}

}  // namespace tabiji
