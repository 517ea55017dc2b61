/*
 * Carries out the developer panel's commands on the live game state. A command fed by a number
 * field reads it through Read, Typed or Amount; an empty optional means the refusal is already
 * logged, and the command returns before changing anything. Commands that start an adventure also
 * pass CanStartAdventure, which vouches for the quest map pointer they use next. Saving goes
 * through Saved, which pairs a change with an undo for when the save store throws.
 */
#include "debug/DebugCtr.h"

#include <algorithm>
#include <charconv>
#include <limits>
#include <memory>
#include <string>

#include "adventure/AdventureData.h"
#include "battle/BattleWatch.h"
#include "characters/Attribute.h"
#include "characters/Character.h"
#include "characters/Job.h"
#include "characters/PartyMgr.h"
#include "characters/Player.h"
#include "core/GameMgr.h"
#include "data/DB.h"
#include "engine/Clock.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "items/Equip.h"
#include "items/EquipBase.h"
#include "items/Ingredient.h"
#include "items/InventoryMgr.h"
#include "save/SaveMgr.h"
#include "save/SaveRanges.h"
#include "town/IQuestMap.h"
#include "town/Place.h"
#include "town/PlaceUnlock.h"
#include "ui/NortifyMgr.h"

namespace tabiji {
namespace {

constexpr const char* CHANNEL = "debug";
// A finished adventure: it started a day ago.
constexpr int32_t DAY_HOURS = 24;

void Refuse(std::string_view command, const std::string& why) {
  engine::Log::Warning(CHANNEL, std::string(command) + " refused: " + why);
}

// Adds `v` to `to` without leaving the int32 range.
int32_t ClampedAdd(int32_t to, int64_t v) {
  // The sum is taken in 64 bits so it cannot wrap before the clamp. The lower bound is 0, not the
  // smallest int32: 5 plus -8 gives 0.
  return static_cast<int32_t>(
      std::clamp<int64_t>(static_cast<int64_t>(to) + v, 0, std::numeric_limits<int32_t>::max()));
}

const char* RarityName(Item::Rarity rarity) {
  switch (rarity) {
    case Item::Rarity::Normal:
      return "Normal";
    case Item::Rarity::Magic:
      return "Magic";
    case Item::Rarity::Rare:
      return "Rare";
    case Item::Rarity::Epic:
      return "Epic";
    case Item::Rarity::God:
      return "God";
  }
  return "";
}

// Runs `change` and its saves as one action; `undo` puts memory back when saving fails.
template <class Change, class Undo>
void Saved(Change change, Undo undo) {
  // `action` lives until the end of the try block, so every save made by `change` falls inside it,
  // and it is already destroyed when `undo` runs. Exceptions of other types pass through without
  // an undo.
  try {
    auto action = SaveMgr::Instance()->BeginAction();
    change(*SaveMgr::Instance());
  } catch (const engine::SaveStoreError&) {
    undo();
  }
}

}  // namespace

// The number must take up the whole text: "-5" gives -5, "12a" stops before the end and
// "3000000000" overflows, so the last two give nothing. A null field counts as an empty one and
// gives 0.
std::optional<int32_t> DebugCtr::ReadField(const engine::Label* field) {
  const std::string text = field != nullptr ? field->Text() : std::string();
  if (text.empty()) return 0;
  int32_t value = 0;
  const char* end = text.data() + text.size();
  auto [ptr, ec] = std::from_chars(text.data(), end, value);
  if (ec != std::errc() || ptr != end) return std::nullopt;
  return value;
}

void DebugCtr::TypeDigit(int32_t digit) {
  engine::Label* field = typing.Get();
  if (field == nullptr || digit < 0 || digit > 9) return;
  // Nine digits always fit a whole number.
  if (field->Text().size() >= 9) return;
  field->SetText(field->Text() + std::to_string(digit));
}

void DebugCtr::ClearField() {
  if (engine::Label* field = typing.Get()) field->SetText("");
}

std::optional<int32_t> DebugCtr::Read(const engine::Label* field, std::string_view command) {
  std::optional<int32_t> typed = ReadField(field);
  if (!typed) {
    Refuse(command, "the field holds \"" + (field != nullptr ? field->Text() : "") +
                        "\", not a whole number");
  }
  return typed;
}

// With fallback 3 and `when` 0, an empty field gives 3 and a typed 5 gives 5. With `when` 1, as
// Amount passes it, an empty field stays 0 and does not fall back.
std::optional<int32_t> DebugCtr::Typed(const engine::Label* field, int32_t fallback, int32_t when,
                                       std::string_view command) const {
  std::optional<int32_t> typed = Read(field, command);
  if (!typed) return std::nullopt;
  return *typed == when ? fallback : *typed;
}

const Place* DebugCtr::ExistingPlace(int32_t id, std::string_view command) {
  const auto& places = DB::Instance()->GetAllPlaces();
  auto found =
      std::find_if(places.begin(), places.end(), [&](const Place& p) { return p.id == id; });
  if (found == places.end()) {
    Refuse(command, "there is no place " + std::to_string(id));
    return nullptr;
  }
  return &*found;
}

bool DebugCtr::HasQuestMap(std::string_view command) const {
  if (questMap != nullptr) return true;
  Refuse(command, "the scene has no quest map yet");
  return false;
}

bool DebugCtr::CanStartAdventure(std::string_view command) const {
  // This test comes first because the next one dereferences questMap. Callers use questMap without
  // a check of their own once this method has returned true.
  if (!HasQuestMap(command)) return false;
  // A second one would take the place of the running adventure and lose it.
  if (!questMap->HasAdventure()) return true;
  Refuse(command, "an adventure is running");
  return false;
}

void DebugCtr::Rate() {
  GameMgr::Instance()->Rate();
}

void DebugCtr::QuickQuestAdv(int32_t placeId) {
  constexpr std::string_view COMMAND = "QuickQuestAdv";
  std::optional<int32_t> id = Typed(commonInputField.Get(), placeId, 0, COMMAND);
  const Place* place = id ? ExistingPlace(*id, COMMAND) : nullptr;
  // `place` is null both for unreadable text and for an unknown id. Either was logged above, and
  // the short circuit keeps CanStartAdventure from adding a second refusal.
  if (place == nullptr || !CanStartAdventure(COMMAND)) return;
  const AdventureData data(place, engine::Clock::Now(), 1, 1);
  questMap->InstantiateAdventure(data);
  // The undo is empty on purpose: the adventure has already started, and it goes on in memory when
  // the save fails.
  Saved([&](SaveMgr& save) { save.SaveQuestAdventure(data); }, [] {});
}

void DebugCtr::QuickBattle(int32_t placeId) {
  constexpr std::string_view COMMAND = "QuickBattle";
  std::optional<int32_t> id = Typed(commonInputField.Get(), placeId, 0, COMMAND);
  const Place* place = id ? ExistingPlace(*id, COMMAND) : nullptr;
  if (place == nullptr || !CanStartAdventure(COMMAND)) return;
  // The start lies 24 hours back, so FinishQuest can follow at once instead of waiting for the
  // adventure's time to pass.
  questMap->InstantiateAdventure(
      AdventureData(place, engine::Clock::Now().AddHours(-DAY_HOURS), 1, 1));
  questMap->FinishQuest();
}

void DebugCtr::QuickEndQuestAdv() {
  constexpr std::string_view COMMAND = "QuickEndQuestAdv";
  // Both fields are read before either is tested, so bad text in both gives two log lines. There
  // is no fallback here: an empty field reads as 0, which the range checks below refuse.
  std::optional<int32_t> multi = Read(commonInputField.Get(), COMMAND);
  std::optional<int32_t> difficulty = Read(difficultInputField.Get(), COMMAND);
  if (!multi || !difficulty || !CanStartAdventure(COMMAND)) return;
  const Place* place = questMap->SelectedPlace();
  if (place == nullptr) {
    Refuse(COMMAND, "the place screen shows no place");
    return;
  }
  if (*multi < 1 || *multi > SaveRanges::MAX_TIME_MULTI) {
    Refuse(COMMAND, "no adventure is " + std::to_string(*multi) + " times as long");
    return;
  }
  // Difficulty counts from 1 and is limited by the entries in `elvs`: with three entries, 1 to 3
  // pass while 0 and 4 are refused.
  if (*difficulty < 1 || *difficulty > static_cast<int32_t>(place->elvs.size())) {
    Refuse(COMMAND, "place " + std::to_string(place->id) + " has no difficulty " +
                        std::to_string(*difficulty));
    return;
  }
  questMap->InstantiateAdventure(
      AdventureData(place, engine::Clock::Now().AddHours(-DAY_HOURS), *multi, *difficulty));
  questMap->SucceedAllEvents();
  questMap->BattleEnd(true);
}

void DebugCtr::RemoveNotPartyPlayers() {
  auto& players = GameMgr::Instance()->partyMgr->players;
  // Position 0 means outside the party. Only the roster in memory changes here.
  std::erase_if(players, [](const auto& p) { return p->position == 0; });
}

void DebugCtr::InvestAll() {
  for (PlaceUnlock& unlock : DB::Instance()->placeUnlocks) unlock.unlocked = true;
  // The unlocks above need no quest map, so a missing one skips just the display update.
  if (questMap != nullptr) questMap->ShowOpenPlaces(false);
}

void DebugCtr::OpenPlace() {
  if (HasQuestMap("OpenPlace")) questMap->ShowOpenPlaces(true);
}

void DebugCtr::AddPoint(int32_t v) {
  auto& places = DB::Instance()->places;
  // The old points are kept because the clamp cannot be reversed by subtracting: 10 points with
  // `v` at -30 become 0, and taking -30 away again would give 30. Restoring by index works since
  // the number and order of places do not change in between.
  std::vector<int32_t> before;
  for (const Place& p : places) before.push_back(p.point);
  Saved(
      [&](SaveMgr& save) {
        for (Place& p : places) p.point = ClampedAdd(p.point, v);
        save.SavePlacePoint();
      },
      [&] {
        for (size_t i = 0; i < places.size(); ++i) places[i].point = before[i];
      });
}

std::optional<int32_t> DebugCtr::Amount(int32_t fallback, std::string_view command) const {
  std::optional<int32_t> amount = Typed(commonInputField.Get(), fallback, 1, command);
  // The button's own amount passes this test too, not just a typed one. With a fallback of 500, a
  // field showing 1 gives 500, 20 gives 20, an empty field gives 0 and -4 is refused.
  if (amount && *amount < 0) {
    Refuse(command, "nothing is taken away here");
    return std::nullopt;
  }
  return amount;
}

void DebugCtr::AddExp(int32_t exp) {
  std::optional<int32_t> amount = Amount(exp, "AddExp");
  if (!amount) return;
  engine::Log::Debug(CHANNEL, "Add Exp:" + std::to_string(*amount));
  // `players` also holds those at position 0, so people outside the party gain the full amount as
  // well.
  for (const auto& player : GameMgr::Instance()->partyMgr->players) player->AddExp(*amount);
}

void DebugCtr::AddRareEquipByRank(int32_t rank) {
  constexpr std::string_view COMMAND = "AddRareEquipByRank";
  std::optional<int32_t> lv = Typed(commonInputField.Get(), rank, 0, COMMAND);
  if (!lv) return;
  const auto& bases = DB::Instance()->equipBases;
  // The rank is checked against the equipment bases before the draw, so one that no equipment has
  // is refused with a reason.
  if (std::none_of(bases.begin(), bases.end(), [&](const EquipBase& b) { return b.lv == *lv; })) {
    Refuse(COMMAND, "no equipment is of rank " + std::to_string(*lv));
    return;
  }
  std::shared_ptr<Equip> equip = DB::Instance()->FindRandomEquipByItemLv(*lv, true);
  if (equip == nullptr) return;
  InventoryMgr* inventory = GameMgr::Instance()->inventoryMgr;
  // The undo clears this flag, so the notice appears only for equipment that stayed in the
  // inventory. `equip` is shared with the inventory, which keeps the object alive here while the
  // undo removes it.
  bool kept = true;
  Saved(
      [&](SaveMgr& save) {
        inventory->Add(equip);
        save.SaveEquips();
      },
      [&] {
        inventory->Remove(*equip);
        kept = false;
      });
  if (kept) NortifyMgr::Instance()->Do(equip->ToStringName() + " R:" + RarityName(equip->rarity()));
}

void DebugCtr::AddMoney(int32_t m) {
  std::optional<int32_t> amount = Amount(m, "AddMoney");
  if (!amount) return;
  engine::Log::Debug(CHANNEL, "Add $:" + std::to_string(*amount));
  GameMgr* game = GameMgr::Instance();
  // The old amount is restored directly, because a sum cut off at the int32 maximum could not be
  // subtracted back.
  const int32_t before = game->money;
  Saved(
      [&](SaveMgr& save) {
        game->money = ClampedAdd(game->money, *amount);
        save.SaveMoney();
      },
      [&] { game->money = before; });
  // Runs after success and undo alike, so the display follows whatever amount memory ended up
  // with.
  if (questMap != nullptr) questMap->ShowMoney();
}

void DebugCtr::ShowNortify() {
  const float u = engine::Random::Range(0.0f, 1.0f);
  // The limits are tested in rising order: 0.2 shows the first text, 0.45 the second and 0.6 or
  // more the third.
  NortifyMgr::Instance()->Do(u < 0.3f   ? "鉄鉱石を入手"
                             : u < 0.6f ? "てつのつるぎを製造"
                                        : "10000Gを消費");
}

void DebugCtr::HireAll(int32_t statsVal) {
  std::optional<int32_t> v = Typed(commonInputField.Get(), statsVal, 0, "HireAll");
  if (!v) return;
  // One value fills all five attributes, so a single range check covers the new player.
  if (*v < 0 || *v > SaveRanges::MAX_ATTRIBUTE) {
    Refuse("HireAll", "no attribute is " + std::to_string(*v));
    return;
  }
  PartyMgr* party = GameMgr::Instance()->partyMgr;
  // Hires one player per job in list order. The first failed AddPlayer ends the command, and
  // players hired before it stay: with room for two, the first two jobs are filled.
  for (const Job& job : DB::Instance()->FindAllJob()) {
    if (!party->AddPlayer(std::make_shared<Player>(Attribute(*v, *v, *v, *v, *v), job.id, ""))) {
      Refuse("HireAll", "the roster is full");
      return;
    }
  }
}

void DebugCtr::AllKill() {
  BattleWatch* battle = watch.Get();
  if (battle == nullptr) return;
  for (const auto& enemy : battle->enemies) enemy->SetCurrentHP(0);
}

void DebugCtr::SaveIngredient() {
  // Only adds: a failed save leaves the materials in memory for the retry.
  Saved([](SaveMgr& save) { save.SaveIngredient(); }, [] {});
}

void DebugCtr::AddAllIngs() {
  InventoryMgr* inventory = GameMgr::Instance()->inventoryMgr;
  const DB& db = *DB::Instance();
  for (int32_t id = 1; id <= LAST_INGREDIENT_ID; ++id) {
    const IngredientBase* base = db.FindIngredientBaseById(id);
    // An id without a material is skipped, so gaps in the numbering do not end the loop.
    if (base == nullptr) continue;
    // A new stack would keep a count above the cap; the grant stays within it.
    Ingredient probe(base, 0);
    // A stack 500 below the cap receives 500 instead of ALL_INGS_NUM. One at or above the cap
    // leaves no positive room and receives nothing.
    const int32_t room = InventoryMgr::MAX_INGREDIENT_NUM - inventory->FindIngredientNum(probe);
    if (room > 0) inventory->Add(std::make_shared<Ingredient>(base, std::min(ALL_INGS_NUM, room)));
  }
  // One save after the loop covers all the stacks, rather than one save for each id.
  SaveIngredient();
}

// When the material is not found nothing is granted, but the save still runs and can write
// materials that an earlier failed save left in memory.
void DebugCtr::AddIng1() {
  if (const IngredientBase* base =
          DB::Instance()->FindIngredientBase(1, Ingredient::Kind::General1)) {
    GameMgr::Instance()->inventoryMgr->Add(std::make_shared<Ingredient>(base, 5));
  }
  SaveIngredient();
}

void DebugCtr::AddIng2() {
  if (const IngredientBase* base =
          DB::Instance()->FindIngredientBase(1, Ingredient::Kind::Weapon)) {
    GameMgr::Instance()->inventoryMgr->Add(std::make_shared<Ingredient>(base, 5));
  }
  SaveIngredient();
}

void DebugCtr::RemoveAllIngs() {
  auto& items = GameMgr::Instance()->inventoryMgr->items;
  // The inventory mixes kinds of items in one list, so the cast picks out the materials by their
  // runtime type; equipment and other items stay.
  std::erase_if(items,
                [](const auto& item) { return dynamic_cast<Ingredient*>(item.get()) != nullptr; });
}

}  // namespace tabiji
