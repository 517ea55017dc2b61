/*
 * Shows the inventory by tab and discards the items picked in it. Turning a tab on runs
 * TapItemKindTgl, which gives the item view a query, and Open repeats that for the current tab to
 * redraw it. A discard goes from TapRemove through the refusal checks and the confirm button to
 * Remove, which changes the inventory, saves, and redraws through Open even after a refused save.
 */
#include "ui/InventoryCtr.h"

#include <algorithm>
#include <string>

#include "characters/PartyMgr.h"
#include "core/GameMgr.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/reactive/Observables.h"
#include "engine/save/SaveStore.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Toggle.h"
#include "items/Equip.h"
#include "items/Ingredient.h"
#include "items/InventoryMgr.h"
#include "save/SaveMgr.h"
#include "ui/NortifyMgr.h"

namespace tabiji {
namespace {

constexpr const char* CHANNEL = "ui";

// A tab that lists materials has no equipment counter.
bool IsIngredientTab(const ItemKindTgl& tab) {
  return std::find(tab.categories.begin(), tab.categories.end(), Item::Category::ingredient) !=
         tab.categories.end();
}

// Why the items may not be discarded, in the order the checks run, or empty.
// Without a roster to ask, every piece counts as worn (as for the bulk discard).
std::string_view RefusalOf(const std::vector<std::shared_ptr<Item>>& targets,
                           const PartyMgr* party) {
  if (targets.empty()) return InventoryCtr::NO_TARGET;
  // Favourites are looked for across the whole selection first, so a material followed by a
  // favourite is refused for the favourite.
  for (const auto& item : targets) {
    if (item->favorite) return InventoryCtr::FAVORITE_REFUSED;
  }
  for (const auto& item : targets) {
    if (dynamic_cast<const Ingredient*>(item.get()) != nullptr)
      return InventoryCtr::INGREDIENT_REFUSED;
    const auto* equip = dynamic_cast<const Equip*>(item.get());
    if (equip != nullptr && (party == nullptr || party->WhoEquipped(*equip) != nullptr))
      return InventoryCtr::EQUIPPED_REFUSED;
  }
  return {};
}

}  // namespace

void InventoryCtr::Start() {
  for (const auto& ref : itemKindTgls) {
    ItemKindTgl* tab = ref.Get();
    engine::Toggle* toggle = tab != nullptr ? tab->toggle.Get() : nullptr;
    if (toggle == nullptr) continue;
    engine::Observables::ToggleValue(*toggle)
        .Subscribe([this, ref](bool isOn) {
          if (ItemKindTgl* t = ref.Get(); t != nullptr && isOn) TapItemKindTgl(*t);
        })
        .AddTo(*this);
  }
  // The first tab is turned on only after the loop, so its subscription is already there to fill
  // the list.
  if (itemKindTgls.empty() || !itemKindTgls.front()) return;
  if (engine::Toggle* first = itemKindTgls.front()->toggle.Get()) first->SetIsOn(true);
}

void InventoryCtr::Open() {
  // Before a tab has been opened there is nothing to redraw.
  if (ItemKindTgl* tab = currentItemKindTgl.Get()) TapItemKindTgl(*tab);
}

void InventoryCtr::TapItemKindTgl(ItemKindTgl& tab) {
  currentItemKindTgl = &tab;
  const InventoryMgr* inventory = GameMgr::Instance()->inventoryMgr;
  if (engine::Label* counter = itemNumTxt.Get()) {
    counter->GetGameObject().SetActive(!IsIngredientTab(tab));
    counter->SetText(std::to_string(inventory->EquipNum()) + "/" +
                     std::to_string(InventoryMgr::MAX_EQUIP_NUM));
  }
  ItemView* view = itemView.Get();
  if (view == nullptr) return;
  // The query holds its own copy of the categories and runs again at each rebuild; the inventory
  // is held by plain pointer and must outlive it.
  view->Init([inventory, categories = tab.categories] { return inventory->Search(categories); });
}

void InventoryCtr::TapRemove() {
  ItemView* view = itemView.Get();
  const std::vector<std::shared_ptr<Item>> targets =
      view != nullptr ? view->GetAllSelectTarget() : std::vector<std::shared_ptr<Item>>{};
  NortifyMgr* nortify = NortifyMgr::Instance();
  if (std::string_view refusal = RefusalOf(targets, GameMgr::Instance()->partyMgr);
      !refusal.empty()) {
    nortify->Do(std::string(refusal));
    return;
  }
  engine::Ref<Confirm> confirm =
      nortify->Confirm(std::string(CONFIRM_REMOVE) + std::to_string(targets.size()));
  if (!confirm || !confirm->ok) return;
  // The items picked when the question was asked are the ones discarded, whatever is picked by the
  // time of the click. The screen is held by a Ref and checked, because it may be gone by then.
  confirm->ok->onClick.AddListener([self = engine::Ref<InventoryCtr>(this), targets] {
    if (InventoryCtr* screen = self.Get()) screen->Remove(targets);
  });
}

void InventoryCtr::Remove(const std::vector<std::shared_ptr<Item>>& targets) {
  InventoryMgr* inventory = GameMgr::Instance()->inventoryMgr;
  // This copy of the list keeps the removed pieces alive and in their old places, so a failed save
  // can put back both contents and order.
  const std::vector<std::shared_ptr<Item>> before = inventory->items;
  for (const auto& item : targets) inventory->Remove(*item);
  try {
    SaveMgr& save = *SaveMgr::Instance();
    SaveMgr::Action action = save.BeginAction(false);  // undone and told here
    // Only equipment can go, so its entry is the one to write.
    save.SaveEquips();
  } catch (const engine::SaveStoreError& e) {
    engine::Log::Error(CHANNEL,
                       std::string("The discard was not saved and is undone: ") + e.what());
    inventory->items = before;
    NortifyMgr::Instance()->Do(std::string(REMOVE_NOT_SAVED));
  }
  Open();
}

}  // namespace tabiji
