// The place screen's three facilities: gathering, hiring and the shop.

#include <fmt/format.h>

#include <algorithm>
#include <memory>
#include <utility>

#include "characters/Attribute.h"
#include "characters/Job.h"
#include "characters/PartyMgr.h"
#include "characters/Player.h"
#include "core/Enhancer.h"
#include "core/GameMgr.h"
#include "core/ProbCalc.h"
#include "data/DB.h"
#include "data/Gather.h"
#include "data/Hire.h"
#include "data/Shop.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/Scene.h"
#include "engine/reactive/Observables.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Toggle.h"
#include "engine/widgets/ToggleGroup.h"
#include "items/Equip.h"
#include "items/Ingredient.h"
#include "items/InventoryMgr.h"
#include "items/InventorySnapshot.h"
#include "save/SaveMgr.h"
#include "town/Place.h"
#include "town/PlaceInfoCtr.h"
#include "town/QuestLink.h"
#include "town/TownNotice.h"
#include "ui/CommonIcon.h"
#include "ui/DestroyEntriesNow.h"
#include "ui/ItemIcon.h"

namespace tabiji {
namespace {

// The favoured kinds of a gathering come up four times in five.
constexpr double PICKUP_PERCENT = 80.0;
// Every gathering has this chance in percent of a big success, before bonuses.
constexpr int32_t BASE_SUCCESS = 10;

// Returns the address of the first record with this id, so the result holds only while the vector
// stays unchanged. A miss is logged, with `what` naming the sort of record, and gives null.
template <class T>
const T* FindExact(const std::vector<T>& records, int32_t id, const char* what) {
  for (const T& r : records) {
    if (r.id == id) return &r;
  }
  engine::Log::Error(town::CHANNEL, fmt::format("No {} with id {}", what, id));
  return nullptr;
}

void Unavailable() {
  town::Toast(std::string(PlaceInfoCtr::UNAVAILABLE));
}

}  // namespace

// Looks up the id that OpenEntry left in unlockId. Null means either no database, which is not
// logged here, or an unknown id, which FindExact logs.
const Gather* PlaceInfoCtr::FindSelectedGather() const {
  const DB* db = DB::Instance();
  return db != nullptr ? FindExact(db->AllGathers(), unlockId, "gathering") : nullptr;
}

const Hire* PlaceInfoCtr::FindSelectedHire() const {
  const DB* db = DB::Instance();
  return db != nullptr ? FindExact(db->AllHires(), unlockId, "hiring") : nullptr;
}

// The sum is taken in 64 bits, so large values cannot overflow before the clamp. With num 3, drop
// 2 and draw -1 the result is 4; with num 1, drop 0 and draw -1 the sum 0 is raised to 1.
int32_t PlaceInfoCtr::GatherQuantity(int32_t num, int32_t drop, int32_t draw) {
  const int64_t quantity = static_cast<int64_t>(drop) + num + draw;
  return static_cast<int32_t>(std::clamp<int64_t>(quantity, 1, 10));
}

// Shows one preview for each favoured kind that has a material at the place's rank. Old entries go
// before the lookup, so an unknown id leaves the list empty.
void PlaceInfoCtr::InitGather() {
  ShowPanel(gatherPanel);
  const DB* db = DB::Instance();
  engine::GameObject* parent = gatherParent.Get();
  if (db == nullptr || parent == nullptr || selectedPlace_ == nullptr) return;
  DestroyEntriesNow(parent);
  const Gather* gather = FindSelectedGather();
  if (gather == nullptr) return;
  for (Ingredient::Kind kind : gather->ingredientKinds) {
    const IngredientBase* base = db->FindIngredientBase(selectedPlace_->rank, kind);
    if (base == nullptr) {
      engine::Log::Error(town::CHANNEL, fmt::format("No material of rank {} and kind {}",
                                                    selectedPlace_->rank, static_cast<int>(kind)));
      continue;
    }
    auto preview = std::make_shared<Ingredient>(base, 1);
    engine::GameObject& entry = GetScene().Instantiate(gatherPrefab, parent);
    if (auto* icon = entry.GetComponentInChildren<ItemIcon>(true)) icon->Init(preview);
    if (auto* button = entry.GetComponent<engine::Button>()) {
      // The listener shares ownership of the preview, which keeps it alive after this loop. The
      // inventory is read at the tap, so the count is current and not that of the time the panel
      // opened.
      button->onClick.AddListener([preview] {
        const GameMgr* game = GameMgr::Instance();
        const InventoryMgr* inventory = game != nullptr ? game->inventoryMgr : nullptr;
        const int32_t owned = inventory != nullptr ? inventory->FindIngredientNum(*preview) : 0;
        town::Toast("所持:" + std::to_string(owned));
      });
    }
  }
}

// Does its checks and random draws before it spends the point, so the early returns above UsePoint
// leave points and inventory as they were.
void PlaceInfoCtr::TapGatherOKBtn() {
  const DB* db = DB::Instance();
  GameMgr* game = GameMgr::Instance();
  Place* place = selectedPlace_;
  if (db == nullptr || game == nullptr || game->inventoryMgr == nullptr || place == nullptr) return;
  InventoryMgr& inventory = *game->inventoryMgr;
  const Gather* gather = FindSelectedGather();
  if (gather == nullptr) {
    Unavailable();
    return;
  }
  if (gather->num < 1) {
    engine::Log::Error(town::CHANNEL,
                       fmt::format("Gathering {} yields {} at a time", gather->id, gather->num));
    Unavailable();
    return;
  }
  if (place->point <= 0) {
    town::Toast(std::string(NOT_ENOUGH_POINT));
    return;
  }
  const std::vector<const IngredientBase*> all = db->FindIngredientByRank(place->rank);
  if (all.empty()) {
    engine::Log::Error(town::CHANNEL, fmt::format("No material of rank {}", place->rank));
    Unavailable();
    return;
  }
  auto favoured = [gather](const IngredientBase& b) {
    return std::find(gather->ingredientKinds.begin(), gather->ingredientKinds.end(), b.kind) !=
           gather->ingredientKinds.end();
  };

  int32_t quantity = GatherQuantity(gather->num, SumUnlocked(PlaceUnlock::Kind::Drop),
                                    engine::Random::Range(-1, 2));
  const int32_t success = SumUnlocked(PlaceUnlock::Kind::Success);
  const double r1 = ProbCalc::GetRandomValue();
  const int32_t rarity = ProbCalc::RandomGatherRarity();
  const bool pick = ProbCalc::GetRandomValue() * 100.0 < PICKUP_PERCENT;

  // When pick is true only favoured kinds enter the pool; when it is false only the others do.
  std::vector<const IngredientBase*> candidates;
  for (const IngredientBase* b : all) {
    if (b->rarity == rarity && favoured(*b) == pick) candidates.push_back(b);
  }
  if (candidates.empty()) {
    engine::Log::Info(town::CHANNEL, fmt::format("not found target ingredient IsPickup:{} R:{}",
                                                 pick ? "True" : "False", rarity));
    // The drawn rarity is kept and only the favoured test is dropped. If pick is true and no
    // favoured material has rarity 2, for instance, any material of rarity 2 may come.
    for (const IngredientBase* b : all) {
      if (b->rarity == rarity) candidates.push_back(b);
    }
  }
  if (candidates.empty()) {
    engine::Log::Error(town::CHANNEL,
                       fmt::format("No material of rank {} and rarity {}", place->rank, rarity));
    Unavailable();
    return;
  }
  const IngredientBase* base = Enhancer::PickOne(candidates);
  // The Success bonus adds percentage points to the base: a sum of 5 makes 15, so an r1 of 0.12
  // wins and 0.2 does not.
  const bool bigSuccess = r1 * 100.0 < success + BASE_SUCCESS;
  // Doubling comes after the clamp in GatherQuantity, so a big success can yield up to 20.
  if (bigSuccess) quantity *= 2;
  // Built before the limit check because the lookup needs an ingredient to search for; the same
  // object is added and shown afterwards.
  auto material = std::make_shared<Ingredient>(base, quantity);
  if (inventory.FindIngredientNum(*material) >= InventoryMgr::MAX_INGREDIENT_NUM) {
    // The stack cannot grow: the point would buy nothing.
    town::Toast(std::string(MATERIAL_FULL), material);
    return;
  }

  // Both the points and the snapshot must be taken before UsePoint and Add, since the undo step
  // writes them back.
  const int32_t pointBefore = place->point;
  const InventorySnapshot inventoryBefore(inventory);
  place->UsePoint(1);
  inventory.Add(material);
  const bool saved = SaveAction(
      [](SaveMgr& save) {
        save.SaveIngredient();
        save.SavePlacePoint();
      },
      [&] {
        place->point = pointBefore;
        inventoryBefore.Restore(inventory);
      },
      [self = engine::Ref<PlaceInfoCtr>(this)] {
        // A retry may run after this call has ended, so the screen is reached through a Ref that
        // is tested first. It starts over with fresh checks and new random draws.
        if (self) self->TapGatherOKBtn();
      });
  // Runs on both outcomes: after a failure it shows the restored points.
  SetPointTxt();
  if (!saved) return;
  town::Toast(
      (bigSuccess ? "<color=\"orange\">大成功</color>:" : "入手:") + material->ToStringName(),
      material);
}

// Clears the old job list before the lookup, so an unknown id does not leave another facility's
// jobs in the panel.
void PlaceInfoCtr::InitHire() {
  ShowPanel(hirePanel);
  engine::GameObject* parent = hireParent.Get();
  if (parent != nullptr) DestroyEntriesNow(parent);
  const Hire* hire = FindSelectedHire();
  if (hire == nullptr) return;
  if (engine::Label* l = hirePrice.Get()) l->SetText(std::to_string(hire->price) + "<sprite=0>");
  if (engine::Label* l = hireDesc.Get()) l->SetText("最大能力:" + std::to_string(hire->attribute));
  if (parent == nullptr) return;
  for (const Job* job : hire->jobs) {
    engine::GameObject& entry = GetScene().Instantiate(hirePrefab, parent);
    if (auto* icon = entry.GetComponentInChildren<CommonIcon>(true)) {
      icon->Init(job->GetSprite(), std::string(job->name), false);
    }
  }
}

// Tests the roster limit before taking money, then pays, draws a job and adds the player. Money
// and roster change in memory first and are put back if the save fails.
void PlaceInfoCtr::TapHireOkBtn() {
  GameMgr* game = GameMgr::Instance();
  if (game == nullptr || game->partyMgr == nullptr) return;
  PartyMgr& party = *game->partyMgr;
  const Hire* hire = FindSelectedHire();
  if (hire == nullptr) {
    Unavailable();
    return;
  }
  // A price below 1 would hire for nothing or pay the player, and an empty job list would leave
  // PickOne nothing to choose from.
  if (hire->price < 1 || hire->jobs.empty() || hire->attribute < 0) {
    engine::Log::Error(town::CHANNEL,
                       fmt::format("Hiring {} costs {} for {} jobs up to {}", hire->id, hire->price,
                                   hire->jobs.size(), hire->attribute));
    Unavailable();
    return;
  }
  if (party.IsMaxNum()) {
    town::Toast(std::string(MAX_PLAYERS));
    return;
  }
  // Read before UseMoney, because two later paths need it: a refusal by AddPlayer and a failed
  // save.
  const int32_t moneyBefore = game->money;
  if (!game->UseMoney(hire->price)) {
    town::Toast(std::string(NOT_ENOUGH_MONEY));
    return;
  }
  const Job* job = Enhancer::PickOne(hire->jobs);
  auto player = std::make_shared<Player>(Attribute::GenRandomAttribute(hire->attribute), job->id);
  // Copies the list of shared pointers, not the players, so the undo step drops the newcomer while
  // the others remain the same objects.
  const std::vector<std::shared_ptr<Player>> rosterBefore = party.players;
  // AddPlayer can still refuse after the money is gone, so the payment is taken back here; nothing
  // has been saved yet.
  if (!party.AddPlayer(player)) {
    game->money = moneyBefore;
    town::Toast(std::string(MAX_PLAYERS));
    return;
  }
  const bool saved = SaveAction(
      [](SaveMgr& save) {
        save.SavePlayers();
        save.SaveMoney();
      },
      [&] {
        party.players = rosterBefore;
        game->money = moneyBefore;
      },
      [self = engine::Ref<PlaceInfoCtr>(this)] {
        if (self) self->TapHireOkBtn();
      });
  // Needed after success and failure alike, as the money was either spent or has just been put
  // back.
  if (questLink != nullptr) questLink->ShowMoney();
  if (saved) town::Toast("雇用:" + std::string(job->name));
}

// Lists the wares under unlockId as toggles and preselects the first usable one. The selection is
// cleared first, so a shop without usable wares leaves TapShopOkBtn with nothing to buy.
void PlaceInfoCtr::InitShop() {
  ShowPanel(shopPanel);
  selectedShopItem = nullptr;
  if (engine::Label* l = shopDesc.Get()) l->SetText("");
  engine::GameObject* parent = shopParent.Get();
  const DB* db = DB::Instance();
  if (parent == nullptr || db == nullptr) return;
  DestroyEntriesNow(parent);
  const std::vector<const Shop*> wares = db->FindShopItemsById(unlockId);
  if (wares.empty())
    engine::Log::Error(town::CHANNEL, fmt::format("Shop {} sells nothing", unlockId));
  auto* group = parent->GetComponent<engine::ToggleGroup>();
  engine::Toggle* first = nullptr;
  const Shop* firstWare = nullptr;
  for (const Shop* ware : wares) {
    if (ware->equip == nullptr || ware->price < 1) {
      // Free or paying wares are a damaged row, not a bargain.
      engine::Log::Error(town::CHANNEL, fmt::format("Shop {} offers {} for {}", ware->id,
                                                    ware->name, ware->price));
      continue;
    }
    engine::GameObject& entry = GetScene().Instantiate(shopPrefab, parent);
    if (auto* icon = entry.GetComponentInChildren<ItemIcon>(true)) icon->Init(ware->equip);
    auto* toggle = entry.GetComponent<engine::Toggle>();
    if (toggle == nullptr) {
      engine::Log::Error(town::CHANNEL, "The shop entry template has no toggle");
      continue;
    }
    toggle->SetGroup(group);
    // Switching entries can also report the one turned off; only the one turned on may change the
    // selection, whatever order the reports arrive in.
    engine::Observables::ToggleValue(*toggle)
        .Subscribe([self = engine::Ref<PlaceInfoCtr>(this), ware](bool isOn) {
          if (isOn && self) self->SelectShopItem(*ware);
        })
        .AddTo(*toggle);
    if (first == nullptr) {
      first = toggle;
      firstWare = ware;
    }
  }
  if (first != nullptr) {
    first->SetIsOn(true);
    // Called directly as well, so the selection and its description are set even if the toggle
    // reports no change. A second call with the same ware has no further effect.
    SelectShopItem(*firstWare);
  }
}

// Keeps the address of the ware for TapShopOkBtn, so the record must outlive the selection.
void PlaceInfoCtr::SelectShopItem(const Shop& shop) {
  selectedShopItem = &shop;
  if (engine::Label* l = shopDesc.Get()) {
    const std::string name =
        shop.equip != nullptr ? shop.equip->ToStringName() : std::string(shop.name);
    l->SetText(name + " Price:" + std::to_string(shop.price));
  }
}

void PlaceInfoCtr::TapShopOkBtn() {
  GameMgr* game = GameMgr::Instance();
  const Shop* ware = selectedShopItem;
  if (ware == nullptr || game == nullptr || game->inventoryMgr == nullptr) return;
  // InitShop leaves such wares out, but SelectShopItem is public and accepts any record, so the
  // test is repeated before paying.
  if (ware->equip == nullptr || ware->price < 1) {
    Unavailable();
    return;
  }
  InventoryMgr& inventory = *game->inventoryMgr;
  const int32_t moneyBefore = game->money;
  if (!game->UseMoney(ware->price)) {
    town::Toast(std::string(SHOP_NOT_ENOUGH_MONEY));
    return;
  }
  // The shop's own piece stays on the shelf: every purchase is an item of its own.
  std::shared_ptr<Equip> bought = ware->equip->Clone();
  // Taken before Add so that the undo step can remove the piece; money is restored separately from
  // moneyBefore.
  const InventorySnapshot inventoryBefore(inventory);
  inventory.Add(bought);
  const bool saved = SaveAction(
      [](SaveMgr& save) {
        save.SaveMoney();
        save.SaveEquips();
      },
      [&] {
        game->money = moneyBefore;
        inventoryBefore.Restore(inventory);
      },
      [self = engine::Ref<PlaceInfoCtr>(this)] {
        if (self) self->TapShopOkBtn();
      });
  if (saved) town::Toast("購入:" + bought->ToStringName(), bought);
}

}  // namespace tabiji
