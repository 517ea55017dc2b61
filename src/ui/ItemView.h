#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/Template.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Toggle.h"

namespace tabiji {

class Item;

// A list of items with the details of the one picked: one entry (a toggle with
// an ItemIcon) per item, in the order of the sort toggle that is on; the
// selected entry's name and text, and its favourite mark. The entries share the
// container's exclusive toggle group, so one is picked at a time, until
// multi-selection takes them out of it. The items come from a query that runs
// anew at every rebuild, so a list always shows the inventory as it is now.
class ItemView : public engine::Component {
 public:
  enum class SortType { New = 0, Rank = 1, Rarity = 2 };
  // A favourite mark the save refused is taken back, and the player told.
  static constexpr std::string_view FAVORITE_NOT_SAVED =
      "保存できなかったため、お気に入りを取り消しました";
  using Query = std::function<std::vector<std::shared_ptr<Item>>()>;

  // One entry: a root with a Toggle and, below it, an ItemIcon.
  engine::Template itemTglPrefab;
  // Holds the entries, and the ToggleGroup they join.
  engine::Ref<engine::GameObject> itemTglParent;
  engine::Ref<engine::Label> description;
  engine::Ref<engine::Label> titleTxt;
  // May be absent; carries a FavTgl.
  engine::Ref<engine::Toggle> favoriteTgl;
  // May be absent.
  engine::Ref<engine::Toggle> multiSelect;
  // One exclusive group; each carries a SortTgl.
  std::vector<engine::Ref<engine::Toggle>> sortTgls;
  // The entries now shown, in display order.
  std::vector<engine::Ref<engine::Toggle>> itemTgls;
  Query currentItems;

  // Newest first (the reverse of inventory order); by rarity, highest first;
  // or by total power, then rarity, highest first. Equal items keep inventory order.
  static std::vector<std::shared_ptr<Item>> Sort(std::vector<std::shared_ptr<Item>> items,
                                                 SortType sortType);

  // Shows the items of `items`, one selected, multi-selection off.
  void Init(Query items);
  // Rebuilds the entries from the query in the current sort and picks the
  // first; while several can be picked, the items picked stay picked instead.
  void SortAndShow();
  // The sort of the first sort toggle that is on; with none on, the first one
  // turns on and the answer is New.
  SortType CurrentSortType();
  // The details of the entry `toggle`, or none.
  void TapTgl(engine::Toggle* toggle);
  // Stores the favourite toggle's state on the item whose details are shown
  // (with several picked, the first picked may be another one) and saves.
  void TapFavTgl();
  void TapMultiSelect(bool isOn);
  // Hands the first picked entry to the status screen to be worn.
  void TapEquip();
  // The items of the entries that are on, in display order.
  std::vector<std::shared_ptr<Item>> GetAllSelectTarget() const;

 protected:
  void Awake() override;

 private:
  bool MultiSelecting() const;
  engine::ToggleGroup* EntryGroup() const;
  // The item of the entry `toggle`, or nullptr.
  std::shared_ptr<Item> ItemOf(const engine::Toggle* toggle) const;
  void ClearEntries();
  engine::Toggle* AddEntry(std::shared_ptr<Item> item);

  // The item of each entry, by the entry's place in itemTgls.
  std::vector<std::shared_ptr<Item>> entryItems_;
  // The item whose details are shown: the favourite toggle speaks for it.
  std::shared_ptr<Item> shown_;
};

}  // namespace tabiji
