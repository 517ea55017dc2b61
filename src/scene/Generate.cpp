/*
 * Fills the menu's crafting panel with its tabs, recipe list, texts, material lines and craft
 * button, and connects them to a GenerateCtr. Recipes and material lines are handed over as
 * templates, each with the parent meant to hold the copies, so both lists are empty when the build
 * ends. Many sizes are left empty because the skin gives the areas; the helpers only anchor
 * objects to them. The menu has to be built first, since the panel is looked up and not made here.
 */
#include <array>
#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/LayoutGroup.h"
#include "engine/widgets/RectTransform.h"
#include "engine/widgets/ScrollView.h"
#include "engine/widgets/Toggle.h"
#include "engine/widgets/ToggleGroup.h"
#include "items/GenerateCtr.h"
#include "items/IngredientBtn.h"
#include "items/ItemKindTgl.h"
#include "scene/SceneParts.h"
#include "scene/Widgets.h"
#include "ui/ItemIcon.h"

namespace tabiji {
namespace {

using Category = Item::Category;

// One tab per equipment slot, in the order of the status screen's slots.
const std::array<KindTab, 6>& KindTabs() {
  // Built on the first call and shared by later ones. The 14 categories listed stand in one tab
  // each; a category put in two rows would belong to both tabs.
  static const std::array<KindTab, 6> tabs = {{
      {"right",
       "武器",
       {Category::sword, Category::axe, Category::mace, Category::staff, Category::katana}},
      {"left", "盾", {Category::shield, Category::grove}},
      {"head", "頭", {Category::helm, Category::hat}},
      {"chest", "体", {Category::armor, Category::cloth}},
      {"leg", "足", {Category::boots, Category::shoes}},
      {"acc", "装飾", {Category::acc}},
  }};
  return tabs;
}

// Six tabs and five gaps of 2 take 6 × 60 + 10 = 370, within the 390 wide screen.
constexpr engine::Vec2 KIND_TAB{60.0f, 44.0f};
// Used both for the template's own size and for the grid's cells. The icon keeps 4 free on each
// side, which leaves it 76 by 92.
constexpr engine::Vec2 RECIPE_CELL{84.0f, 100.0f};
constexpr float LINE_HEIGHT = 52.0f;
// Centred in a line of 52, the square leaves (52 - 40) / 2 = 6 above and below, the same as its
// left margin.
constexpr float LINE_ICON = 40.0f;

// Fills the area the screen's skin gives it.
void Fill(engine::GameObject& object) {
  scene::Stretch(object);
}

// Spans the area's width from its top, as high as its layout's rows.
void FromTop(engine::GameObject& object) {
  scene::Anchor(object, {0, 1}, {1, 1}, {0.5f, 1}, {0, 0});
}

// A recipe of the list: its item's icon, selectable.
engine::Template GeneratableTemplate() {
  return {"generatable", [](engine::GameObject& root) {
            root.AddComponent<engine::RectTransform>().SetSize(RECIPE_CELL);
            // The template puts this toggle in no group; the group for the list is on
            // generatableParent.
            root.AddComponent<engine::Toggle>();
            engine::GameObject& icon = root.GetScene().Instantiate(ItemIconTemplate(), &root);
            scene::Stretch(icon, 4, 4, 4, 4);
          }};
}

// A material line: the material's square and name, what is needed and owned.
engine::Template IngredientTemplate() {
  return {"ingredient", [](engine::GameObject& root) {
            // The width follows the parent, and only the height is fixed.
            scene::Anchor(root, {0, 0.5f}, {1, 0.5f}, {0.5f, 0.5f}, {0, LINE_HEIGHT});
            auto& btn = root.AddComponent<IngredientBtn>();
            engine::GameObject& icon = root.GetScene().Instantiate(ItemIconTemplate(), &root);
            scene::Anchor(icon, {0, 0.5f}, {0, 0.5f}, {0, 0.5f}, {LINE_ICON, LINE_ICON}, {6, 0});
            // The counts are the line's own; the square shows the material alone.
            if (auto* view = icon.GetComponent<ItemIcon>(); view != nullptr && view->num) {
              view->num->GetGameObject().SetActive(false);
              // Cleared after hiding, as the pointer is needed to reach the object. From then on
              // the icon holds no count label to write to.
              view->num = nullptr;
            }
            btn.numTxt = &scene::Text(root, "numTxt", {160.0f, LINE_HEIGHT}, 15.0f);
            btn.numTxt->SetAlignment(engine::Alignment::Right);
            scene::Anchor(btn.numTxt->GetGameObject(), {1, 0.5f}, {1, 0.5f}, {1, 0.5f},
                          {160.0f, LINE_HEIGHT}, {-12, 0});
          }};
}

}  // namespace

void BuildGenerate(engine::GameObject& canvas) {
  engine::GameObject* panel = canvas.Find("MenuCtr/menuPanels/generate");
  // Without the menu's panel there is nowhere to build, so the screen is left out and the rest of
  // the scene goes on.
  if (panel == nullptr) return;
  auto& ctr = panel->AddComponent<GenerateCtr>();

  engine::GameObject& tabs = scene::Panel(*panel, "itemKindTgls", {});
  Fill(tabs);
  auto& tabGroup = tabs.AddComponent<engine::ToggleGroup>();
  // Tapping the selected tab again cannot clear it, so the choice only moves from tab to tab.
  tabGroup.SetAllowSwitchOff(false);
  auto& tabRow = tabs.AddComponent<engine::LayoutGroup>();
  tabRow.SetKind(engine::LayoutKind::Horizontal);
  tabRow.SetSpacing({2.0f, 0.0f});
  tabRow.SetChildAlignment(engine::Alignment::Center);
  for (const KindTab& kind : KindTabs()) {
    engine::GameObject& tab = scene::Panel(tabs, kind.name, KIND_TAB);
    auto& toggle = tab.AddComponent<engine::Toggle>();
    toggle.SetGroup(&tabGroup);
    auto& kindTgl = tab.AddComponent<ItemKindTgl>();
    kindTgl.categories = kind.categories;
    kindTgl.toggle = &toggle;
    engine::Label& label = scene::Text(tab, "label", KIND_TAB, 15.0f, kind.label);
    label.SetAlignment(engine::Alignment::Center);
    scene::Stretch(label.GetGameObject());
    // Added in the order of KindTabs, so an index into this list matches the equipment slot's.
    ctr.itemKindTgls.emplace_back(&kindTgl);
  }

  engine::GameObject& list = scene::Panel(*panel, "generatables", {});
  Fill(list);
  auto& scroll = list.AddComponent<engine::ScrollView>();
  engine::GameObject& recipes = scene::Panel(list, "generatableParent", {});
  // Pinned to the top, the grid grows downwards as recipes are added, and the scroll view moves it
  // as its content.
  FromTop(recipes);
  auto& grid = recipes.AddComponent<engine::LayoutGroup>();
  grid.SetKind(engine::LayoutKind::Grid);
  grid.SetCellSize(RECIPE_CELL);
  grid.SetSpacing({4.0f, 4.0f});
  grid.SetPadding({8.0f, 8.0f, 6.0f, 6.0f});
  recipes.AddComponent<engine::ToggleGroup>().SetAllowSwitchOff(false);
  scroll.SetContent(&recipes);
  ctr.generatableParent = &recipes;
  ctr.generatablePrefab = GeneratableTemplate();

  // Laid out by the screen's skin, which wraps them to its width.
  ctr.titleTxt = &panel->CreateChild("titleTxt").AddComponent<engine::Label>();
  ctr.titleTxt->SetFontSize(19.0f);
  ctr.descTxt = &panel->CreateChild("descTxt").AddComponent<engine::Label>();
  ctr.kaisuTxt = &panel->CreateChild("kaisuTxt").AddComponent<engine::Label>();
  ctr.kaisuTxt->SetFontSize(13.0f);

  engine::GameObject& materials = scene::Panel(*panel, "ingredientParent", {});
  // The height comes from the lines: three of them take 3 × 52 + 2 × 6 = 168.
  FromTop(materials);
  auto& lines = materials.AddComponent<engine::LayoutGroup>();
  lines.SetKind(engine::LayoutKind::Vertical);
  lines.SetSpacing({0.0f, 6.0f});
  ctr.ingredientParent = &materials;
  ctr.ingredientPrefab = IngredientTemplate();

  engine::Button& craft = scene::TextButton(*panel, "generateBtn", {}, "製造する");
  Fill(craft.GetGameObject());
  // The caption was made along with a button of empty size, so it is stretched as well to follow
  // the size the skin gives the button.
  if (engine::GameObject* caption = craft.GetGameObject().Find("text")) scene::Stretch(*caption);
  // Captures a checked reference instead of the controller's address, so a tap after the
  // controller is gone does nothing.
  craft.onClick.AddListener([c = engine::Ref<GenerateCtr>(&ctr)] {
    if (GenerateCtr* screen = c.Get()) screen->TapGenerateBtn();
  });
}

}  // namespace tabiji
