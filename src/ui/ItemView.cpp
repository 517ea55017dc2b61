/*
 * Builds a list of item toggles from a query and keeps the details beside it in step with the
 * selection. Init stores the query and calls SortAndShow, which clears the old entries, runs the
 * query, sorts, and adds a toggle per item. Turning one on leads through its listener to TapTgl,
 * which sets the item that TapFavTgl later marks. itemTgls and entryItems_ run in parallel, so
 * they must be filled and cleared together. Changes made by the code itself use
 * SetIsOnWithoutNotify where the listeners must not run.
 */
#include "ui/ItemView.h"

#include <algorithm>
#include <string>
#include <utility>

#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/save/SaveStore.h"
#include "engine/widgets/ToggleGroup.h"
#include "items/Equip.h"
#include "items/Item.h"
#include "save/SaveMgr.h"
#include "ui/ItemIcon.h"
#include "ui/NortifyMgr.h"
#include "ui/SortTgl.h"
#include "ui/StatusCtr.h"

namespace tabiji {
namespace {

constexpr const char* CHANNEL = "ui";

int Rank(const Item& item) {
  return static_cast<int>(item.rarity());
}

}  // namespace

std::vector<std::shared_ptr<Item>> ItemView::Sort(std::vector<std::shared_ptr<Item>> items,
                                                  SortType sortType) {
  switch (sortType) {
    case SortType::New:
      std::reverse(items.begin(), items.end());
      break;
    case SortType::Rarity:
      std::stable_sort(items.begin(), items.end(),
                       [](const auto& a, const auto& b) { return Rank(*a) > Rank(*b); });
      break;
    case SortType::Rank:
      std::stable_sort(items.begin(), items.end(), [](const auto& a, const auto& b) {
        // Power decides first and rarity only breaks ties: power 50 with rarity 1, 50 with 3 and
        // 80 with 0 come out as 80, then 50 with 3, then 50 with 1.
        if (a->TotalPower() != b->TotalPower()) return a->TotalPower() > b->TotalPower();
        return Rank(*a) > Rank(*b);
      });
      break;
  }
  return items;
}

void ItemView::Awake() {
  if (engine::Toggle* multi = multiSelect.Get()) {
    multi->onValueChanged.AddListener(*this, [this](bool isOn) { TapMultiSelect(isOn); });
  }
}

void ItemView::Init(Query items) {
  // Raised, so the entries rejoin their group before they are rebuilt.
  if (engine::Toggle* multi = multiSelect.Get()) multi->SetIsOn(false);
  currentItems = std::move(items);
  GetGameObject().SetActive(true);
  SortAndShow();
}

ItemView::SortType ItemView::CurrentSortType() {
  for (const auto& ref : sortTgls) {
    engine::Toggle* toggle = ref.Get();
    if (toggle == nullptr || !toggle->IsOn()) continue;
    if (const auto* sort = toggle->GetComponent<SortTgl>()) return sort->sortType;
  }
  // Quietly: a raised change would rebuild the list from inside its own rebuild.
  if (!sortTgls.empty() && sortTgls.front()) sortTgls.front()->SetIsOnWithoutNotify(true);
  return SortType::New;
}

engine::ToggleGroup* ItemView::EntryGroup() const {
  engine::GameObject* parent = itemTglParent.Get();
  return parent != nullptr ? parent->GetComponent<engine::ToggleGroup>() : nullptr;
}

bool ItemView::MultiSelecting() const {
  engine::Toggle* multi = multiSelect.Get();
  return multi != nullptr && multi->IsOn();
}

std::shared_ptr<Item> ItemView::ItemOf(const engine::Toggle* toggle) const {
  // A reference whose toggle is gone would match a null argument, so TapTgl checks for null before
  // it asks.
  for (size_t i = 0; i < itemTgls.size(); ++i) {
    if (itemTgls[i].Get() == toggle) return entryItems_[i];
  }
  return nullptr;
}

void ItemView::ClearEntries() {
  for (const auto& ref : itemTgls) {
    // Out of the group at once: the object itself goes only at the frame's end.
    if (engine::Toggle* toggle = ref.Get()) {
      toggle->SetGroup(nullptr);
      toggle->SetIsOnWithoutNotify(false);
    }
  }
  itemTgls.clear();
  entryItems_.clear();
  // Walks the container rather than itemTgls, so children that were not made by AddEntry go too.
  if (engine::GameObject* parent = itemTglParent.Get()) {
    for (const auto& child : parent->Children()) {
      if (!child->IsDestroyPending()) GetScene().Destroy(*child);
    }
  }
}

engine::Toggle* ItemView::AddEntry(std::shared_ptr<Item> item) {
  engine::GameObject& entry = GetScene().Instantiate(itemTglPrefab, itemTglParent.Get());
  auto* toggle = entry.GetComponent<engine::Toggle>();
  // An entry without a toggle is added to neither list, so the two stay aligned.
  if (toggle == nullptr) {
    engine::Log::Error(CHANNEL, "The item list's entry template has no toggle");
    GetScene().Destroy(entry);
    return nullptr;
  }
  // During multi-selection a new entry stays out of the group, whose exclusivity would drop the
  // other picks.
  if (!MultiSelecting()) toggle->SetGroup(EntryGroup());
  if (auto* icon = entry.GetComponentInChildren<ItemIcon>(true)) icon->Init(item);
  // The hook goes with the entry (at every rebuild); the view, held weakly,
  // keeps no trace of the entries it ever made.
  toggle->onValueChanged.AddListener(
      [view = engine::Ref<ItemView>(this), self = engine::Ref<engine::Toggle>(toggle)](bool isOn) {
        ItemView* list = view.Get();
        if (list != nullptr && isOn) list->TapTgl(self.Get());
      });
  itemTgls.emplace_back(toggle);
  entryItems_.push_back(std::move(item));
  return toggle;
}

void ItemView::SortAndShow() {
  // While several are picked, a new order keeps the picks instead of starting over.
  const bool multi = MultiSelecting();
  // Read before ClearEntries, which empties the lists that GetAllSelectTarget reads.
  const std::vector<std::shared_ptr<Item>> picked =
      multi ? GetAllSelectTarget() : std::vector<std::shared_ptr<Item>>{};
  ClearEntries();
  std::vector<std::shared_ptr<Item>> items =
      currentItems ? currentItems() : std::vector<std::shared_ptr<Item>>{};
  for (auto& item : Sort(std::move(items), CurrentSortType())) {
    // Matched by pointer, so a pick survives only if the query returns the same item object again.
    // This has to be worked out before the item is moved into AddEntry.
    const bool keep = std::find(picked.begin(), picked.end(), item) != picked.end();
    engine::Toggle* toggle = AddEntry(std::move(item));
    if (toggle != nullptr && keep) toggle->SetIsOnWithoutNotify(true);
  }
  // With several picked no single entry is the chosen one, so the details are cleared; otherwise
  // the raised change of the first entry fills them through TapTgl.
  if (itemTgls.empty() || multi) {
    TapTgl(nullptr);
  } else {
    itemTgls.front()->SetIsOn(true);
  }
}

void ItemView::TapTgl(engine::Toggle* toggle) {
  shown_ = toggle != nullptr ? ItemOf(toggle) : nullptr;
  engine::Toggle* fav = favoriteTgl.Get();
  if (shown_ == nullptr) {
    if (engine::Label* text = description.Get()) text->SetText("");
    if (engine::Label* title = titleTxt.Get()) title->SetText("");
    if (fav != nullptr) fav->GetGameObject().SetActive(false);
    return;
  }
  if (engine::Label* text = description.Get()) text->SetText(shown_->ToString(""));
  if (engine::Label* title = titleTxt.Get()) title->SetText(shown_->ToStringName());
  if (fav != nullptr) {
    // Showing the mark is not the player's tap: nothing is stored.
    fav->SetIsOnWithoutNotify(shown_->favorite);
    fav->GetGameObject().SetActive(dynamic_cast<const Equip*>(shown_.get()) != nullptr);
  }
}

void ItemView::TapFavTgl() {
  engine::Toggle* fav = favoriteTgl.Get();
  if (fav == nullptr || shown_ == nullptr) {
    engine::Log::Warning(CHANNEL, "A favourite mark with no item shown");
    return;
  }
  // Kept so that a failed save can restore both the item and the toggle.
  const bool before = shown_->favorite;
  shown_->favorite = fav->IsOn();
  try {
    SaveMgr& save = *SaveMgr::Instance();
    SaveMgr::Action action = save.BeginAction(false);  // undone and told here
    save.SaveEquips();
  } catch (const engine::SaveStoreError& e) {
    engine::Log::Error(CHANNEL, std::string("The favourite mark was not saved: ") + e.what());
    shown_->favorite = before;
    fav->SetIsOnWithoutNotify(before);
    if (NortifyMgr* nortify = NortifyMgr::Instance()) nortify->Do(std::string(FAVORITE_NOT_SAVED));
    return;
  }
  // The icons hold the same item object, so redrawing the matching entry is enough; the list is
  // not rebuilt and keeps its order and selection.
  for (size_t i = 0; i < itemTgls.size(); ++i) {
    if (entryItems_[i] != shown_) continue;
    engine::Toggle* toggle = itemTgls[i].Get();
    auto* icon = toggle != nullptr ? toggle->GetGameObject().GetComponentInChildren<ItemIcon>(true)
                                   : nullptr;
    if (icon != nullptr) icon->Show();
  }
}

void ItemView::TapMultiSelect(bool isOn) {
  engine::ToggleGroup* group = EntryGroup();
  for (const auto& ref : itemTgls) {
    engine::Toggle* toggle = ref.Get();
    if (toggle == nullptr) continue;
    if (isOn) {
      // The toggle leaves first, so the group has no say when its selected entry is switched off.
      toggle->SetGroup(nullptr);
      toggle->SetIsOn(false);
    } else {
      // Switched off before joining, so that picks such as entries 1, 3 and 4 do not enter an
      // exclusive group while still on.
      toggle->SetIsOn(false);
      toggle->SetGroup(group);
    }
  }
  // The entries are off now, so the details are cleared and TapFavTgl has no item to act on.
  TapTgl(nullptr);
}

std::vector<std::shared_ptr<Item>> ItemView::GetAllSelectTarget() const {
  std::vector<std::shared_ptr<Item>> on;
  for (size_t i = 0; i < itemTgls.size(); ++i) {
    engine::Toggle* toggle = itemTgls[i].Get();
    if (toggle != nullptr && toggle->IsOn()) on.push_back(entryItems_[i]);
  }
  return on;
}

void ItemView::TapEquip() {
  const std::vector<std::shared_ptr<Item>> picked = GetAllSelectTarget();
  // Only the first pick counts; nothing picked and a first pick that is no equipment both end in
  // the warning below.
  auto equip = picked.empty() ? nullptr : std::dynamic_pointer_cast<Equip>(picked.front());
  if (equip == nullptr) {
    engine::Log::Warning(CHANNEL, "Notfound target");
    return;
  }
  if (StatusCtr* status = StatusCtr::Instance()) status->TapEquipBtn(std::move(equip));
}

}  // namespace tabiji
