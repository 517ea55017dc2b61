#include <array>
#include <string>

#include "engine/GameObject.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/LayoutGroup.h"
#include "engine/widgets/RectTransform.h"
#include "engine/widgets/Toggle.h"
#include "engine/widgets/ToggleGroup.h"
#include "scene/SceneParts.h"
#include "scene/Widgets.h"
#include "ui/BtnAnimMenu.h"
#include "ui/MenuCtr.h"

namespace tabiji {
namespace {

struct Tab {
  const char* name;   // the panel's and the tab's object name
  const char* label;  // shown under the icon
};

// Tab 0 is the one shown after start: the quest map.
constexpr std::array<Tab, 5> TABS = {{
    {"quest", "冒険"},
    {"status", "仲間"},
    {"inventory", "持ち物"},
    {"generate", "製造"},
    {"setting", "設定"},
}};

constexpr engine::Vec2 PANEL{390.0f, 730.0f};
constexpr engine::Vec2 TAB{78.0f, 64.0f};
// The advert banner the front end draws across the top of the screen.
constexpr float BANNER = 50.0f;

}  // namespace

void BuildMenu(engine::GameObject& canvas) {
  engine::GameObject& root = scene::Panel(canvas, "MenuCtr", {390.0f, 844.0f});
  scene::Stretch(root);
  auto& menu = root.AddComponent<MenuCtr>();
  engine::GameObject& panels = scene::Panel(root, "menuPanels", PANEL);
  scene::Stretch(panels, 0, TAB.y, 0, BANNER);
  engine::GameObject& bar = scene::Panel(root, "menuTgls", {390.0f, TAB.y});
  scene::Anchor(bar, {0, 0}, {1, 0}, {0.5f, 0}, {0, TAB.y});
  auto& group = bar.AddComponent<engine::ToggleGroup>();
  group.SetAllowSwitchOff(false);
  auto& layout = bar.AddComponent<engine::LayoutGroup>();
  layout.SetKind(engine::LayoutKind::Horizontal);
  // A window wider than the phone keeps the tabs together in the middle.
  layout.SetChildAlignment(engine::Alignment::Center);

  for (size_t i = 0; i < TABS.size(); ++i) {
    engine::GameObject& panel = scene::Panel(panels, TABS[i].name, PANEL);
    scene::Stretch(panel);
    panel.SetActive(false);
    menu.menuPanels.emplace_back(&panel);

    engine::GameObject& tab = scene::Panel(bar, TABS[i].name, TAB);
    auto& toggle = tab.AddComponent<engine::Toggle>();
    toggle.SetGroup(&group);
    // The icon over a short label, laid out by the tab's skin; a press grows the
    // icon (its scale), which the skin applies about the icon's centre.
    engine::Image& icon = scene::SkinnedPicture(tab, "img");
    icon.SetSprite({"menu", static_cast<int32_t>(i)});
    scene::SkinnedText(tab, "label", TABS[i].label);
    tab.AddComponent<BtnAnimMenu>().img = &icon;
    menu.menuTgls.emplace_back(&toggle);
  }
  BuildStatus(*menu.menuPanels[1]);
  BuildInventory(*menu.menuPanels[2]);
  BuildSetting(*menu.menuPanels[4]);
}

}  // namespace tabiji
