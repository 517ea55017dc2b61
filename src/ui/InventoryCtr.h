#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/widgets/Label.h"
#include "items/ItemKindTgl.h"
#include "ui/ItemView.h"

namespace tabiji {

class Item;

// The inventory screen: one tab per group of categories (one exclusive group),
// the list of the open tab's items, the equipment counter (how many pieces
// against the 100 an adventure allows) and the discard of the picked items.
// Discarding pays nothing: the items are simply gone, once the player confirms.
class InventoryCtr : public engine::Component {
 public:
  static constexpr std::string_view NO_TARGET = "対象を選択してください";
  static constexpr std::string_view FAVORITE_REFUSED = "お気に入りは売却できません";
  static constexpr std::string_view INGREDIENT_REFUSED = "材料は破棄できません";
  static constexpr std::string_view EQUIPPED_REFUSED = "装備中のものは売却できません";
  static constexpr std::string_view CONFIRM_REMOVE = "破棄数:";
  // A discard the save refused is taken back, and the player told.
  static constexpr std::string_view REMOVE_NOT_SAVED = "保存できなかったため、破棄を取り消しました";

  // Each tab's object carries a Toggle.
  std::vector<engine::Ref<ItemKindTgl>> itemKindTgls;
  engine::Ref<ItemView> itemView;
  engine::Ref<engine::Label> itemNumTxt;
  engine::Ref<ItemKindTgl> currentItemKindTgl;

  // Redraws the open tab (the bottom menu calls it when this screen's tab opens).
  void Open();
  void TapItemKindTgl(ItemKindTgl& tab);
  // Discards the picked items after the player confirms, unless one of them may
  // not go (the first reason found is shown).
  void TapRemove();

 protected:
  void Start() override;

 private:
  void Remove(const std::vector<std::shared_ptr<Item>>& targets);
};

}  // namespace tabiji
