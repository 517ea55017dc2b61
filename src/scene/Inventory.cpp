/*
 * Builds the inventory screen inside a panel it is given: kind tabs, an item count, the item view
 * and a discard button. BuildInventory adds the controller first, then creates the widgets and
 * stores each one the controller needs in its fields. BuildItemView does the same for the entry
 * list, its sort toggles, and the title, description and favorite toggle. The helpers stack on
 * each other: Pressable makes a stretched, animated object, CaptionedToggle adds a toggle and a
 * label to it, and GroupedToggle joins that toggle to a group and adds the component that gives it
 * meaning.
 */
#include <array>
#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Toggle.h"
#include "engine/widgets/ToggleGroup.h"
#include "items/Item.h"
#include "items/ItemKindTgl.h"
#include "scene/SceneParts.h"
#include "scene/Widgets.h"
#include "ui/BtnAnim.h"
#include "ui/FavTgl.h"
#include "ui/InventoryCtr.h"
#include "ui/ItemView.h"
#include "ui/SortTgl.h"

// The inventory screen's parts carry no sizes or places (each fills the box it is
// given): its skin lays them out for the window it has (the list beside the
// details when there is room).

namespace tabiji {
namespace {

using Category = Item::Category;

// The table is built on the first call and shared afterwards. "all" holds the weapon, armor and
// acc categories plus unknown, 5 + 8 + 1 + 1 = 15 in total, but not ingredient: materials show up
// under their own tab alone, and an unknown item under "all" alone. A new category has to be added
// both to "all" and to its own tab, since neither list is derived from the other.
const std::array<KindTab, 5>& KindTabs() {
  static const std::array<KindTab, 5> tabs = {{
      {"all",
       "すべて",
       {Category::sword, Category::axe, Category::mace, Category::staff, Category::katana,
        Category::shield, Category::grove, Category::helm, Category::hat, Category::armor,
        Category::cloth, Category::boots, Category::shoes, Category::acc, Category::unknown}},
      {"weapon",
       "武器",
       {Category::sword, Category::axe, Category::mace, Category::staff, Category::katana}},
      {"armor",
       "防具",
       {Category::shield, Category::grove, Category::helm, Category::hat, Category::armor,
        Category::cloth, Category::boots, Category::shoes}},
      {"acc", "装飾品", {Category::acc}},
      {"ingredient", "素材", {Category::ingredient}},
  }};
  return tabs;
}

struct SortTab {
  const char* name;
  const char* label;
  ItemView::SortType sortType;
};

// The order matters: BuildItemView creates the toggles in this order and switches on the first, so
// "new" is the sort selected at the start.
constexpr std::array<SortTab, 3> SORTS = {{
    {"new", "新着", ItemView::SortType::New},
    {"rank", "ランク", ItemView::SortType::Rank},
    {"rarity", "レア度", ItemView::SortType::Rarity},
}};

engine::Label& Caption(engine::GameObject& parent, const char* name, const char* text) {
  auto& label = parent.CreateChild(name).AddComponent<engine::Label>();
  label.SetText(text);
  return label;
}

// Something the player presses: it fills the box its skin gives it and grows a
// little while held, with the button sound when let go.
engine::GameObject& Pressable(engine::GameObject& parent, const char* name) {
  engine::GameObject& object = parent.CreateChild(name);
  scene::Stretch(object);
  object.AddComponent<BtnAnim>();
  return object;
}

// The toggle returned belongs to no group, so it switches on and off by itself until a caller
// gives it one.
engine::Toggle& CaptionedToggle(engine::GameObject& parent, const char* name, const char* text) {
  engine::GameObject& object = Pressable(parent, name);
  auto& toggle = object.AddComponent<engine::Toggle>();
  Caption(object, "label", text);
  return toggle;
}

// A captioned toggle of `group` with a component of type T, which is returned.
template <class T>
T& GroupedToggle(engine::GameObject& parent, engine::ToggleGroup& group, const char* name,
                 const char* text) {
  engine::Toggle& toggle = CaptionedToggle(parent, name, text);
  toggle.SetGroup(&group);
  return toggle.GetGameObject().AddComponent<T>();
}

// With switching off disallowed, tapping the toggle that is already on leaves it on, so a choice
// once made can be changed but not cleared by a tap.
engine::ToggleGroup& ExclusiveGroup(engine::GameObject& object) {
  auto& group = object.AddComponent<engine::ToggleGroup>();
  group.SetAllowSwitchOff(false);
  return group;
}

// The toggle sits on the root and the icon is a child built from its own template, so the whole
// entry takes the press. No group is set here; the entry's group lives on the parent that
// BuildItemView prepares.
engine::Template ItemTglTemplate() {
  return {"itemTgl", [](engine::GameObject& root) {
            scene::Stretch(root);
            root.AddComponent<BtnAnim>();
            root.AddComponent<engine::Toggle>();
            root.GetScene().Instantiate(ItemIconTemplate(), &root);
          }};
}

}  // namespace

// Stands outside the unnamed namespace, so builders of other screens can use it too. The view
// belongs to the new child object, and the reference lets the caller link it to its own
// controller.
ItemView& BuildItemView(engine::GameObject& screen) {
  engine::GameObject& object = screen.CreateChild("itemView");
  auto& view = object.AddComponent<ItemView>();

  engine::GameObject& sorts = object.CreateChild("sortTgls");
  engine::ToggleGroup& sortGroup = ExclusiveGroup(sorts);
  for (const SortTab& s : SORTS) {
    auto& sort = GroupedToggle<SortTgl>(sorts, sortGroup, s.name, s.label);
    sort.sortType = s.sortType;
    sort.view = &view;
    // GroupedToggle returns the SortTgl, so the toggle beside it on the same object is looked up
    // again.
    view.sortTgls.emplace_back(sort.GetComponent<engine::Toggle>());
  }
  // Set without notifying because the view is still half built: its entry parent, prefab and
  // labels are assigned further down, and a listener running now would find them unset.
  view.sortTgls.front()->SetIsOnWithoutNotify(true);
  view.multiSelect = &CaptionedToggle(object, "multiSelect", "複数選択");

  engine::GameObject& entries = object.CreateChild("itemTglParent");
  ExclusiveGroup(entries);
  view.itemTglParent = &entries;
  view.itemTglPrefab = ItemTglTemplate();

  view.titleTxt = &Caption(object, "titleTxt", "");
  view.description = &Caption(object, "description", "");
  engine::Toggle& favorite = CaptionedToggle(object, "favoriteTgl", "お気に入り");
  favorite.GetGameObject().AddComponent<FavTgl>().view = &view;
  view.favoriteTgl = &favorite;
  return view;
}

void BuildInventory(engine::GameObject& panel) {
  auto& inventory = panel.AddComponent<InventoryCtr>();

  engine::GameObject& tabs = panel.CreateChild("itemKindTgls");
  engine::ToggleGroup& tabGroup = ExclusiveGroup(tabs);
  for (const KindTab& t : KindTabs()) {
    auto& kind = GroupedToggle<ItemKindTgl>(tabs, tabGroup, t.name, t.label);
    // Each tab carries its own category list, which is what tells one ItemKindTgl from another. No
    // tab is switched on here.
    kind.categories = t.categories;
    kind.toggle = kind.GetComponent<engine::Toggle>();
    inventory.itemKindTgls.emplace_back(&kind);
  }
  inventory.itemNumTxt = &Caption(panel, "itemNumTxt", "");

  inventory.itemView = &BuildItemView(panel);

  engine::GameObject& remove = Pressable(panel, "removeBtn");
  remove.AddComponent<engine::Button>().onClick.AddListener(
      [screen = engine::Ref<InventoryCtr>(&inventory)] {
        // The listener holds a weak handle, so a press after the controller has gone does nothing.
        if (InventoryCtr* s = screen.Get()) s->TapRemove();
      });
  Caption(remove, "text", "破棄");
}

}  // namespace tabiji
