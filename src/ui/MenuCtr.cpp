/*
 * Links each menu tab to the panel at the same index. Start subscribes to the tabs and turns the
 * first one on; a tab that comes on calls ShowPanel, which leaves only the matching panel active
 * and calls Open on the screen it carries.
 */
#include "ui/MenuCtr.h"

#include <fmt/format.h>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/reactive/Observables.h"
#include "engine/widgets/Toggle.h"
#include "items/GenerateCtr.h"
#include "town/QuestCtr.h"
#include "ui/InventoryCtr.h"
#include "ui/SettingCtr.h"
#include "ui/StatusCtr.h"

namespace tabiji {

void MenuCtr::Start() {
  // A mismatch is logged but does not stop the menu; a tab beyond the last panel hides every panel
  // and opens nothing.
  if (menuPanels.size() != menuTgls.size()) {
    engine::Log::Error("ui", fmt::format("The menu has {} tabs for {} panels", menuTgls.size(),
                                         menuPanels.size()));
  }
  for (size_t i = 0; i < menuTgls.size(); ++i) {
    engine::Toggle* toggle = menuTgls[i].Get();
    if (toggle == nullptr) continue;
    engine::Observables::ToggleValue(*toggle)
        .Subscribe([this, i](bool isOn) {
          if (isOn) ShowPanel(i);
        })
        .AddTo(*this);
  }
  if (!menuTgls.empty() && menuTgls[0]) menuTgls[0]->SetIsOn(true);
}

void MenuCtr::ShowPanel(size_t index) {
  for (size_t i = 0; i < menuPanels.size(); ++i) {
    if (engine::GameObject* panel = menuPanels[i].Get()) panel->SetActive(i == index);
  }
  // The screens that refresh themselves when their tab opens join here as they land.
  engine::GameObject* shown = index < menuPanels.size() ? menuPanels[index].Get() : nullptr;
  if (shown == nullptr) return;
  // Runs after the panel was activated; a panel with none of these components is simply shown.
  if (auto* inventory = shown->GetComponent<InventoryCtr>()) inventory->Open();
  if (auto* quest = shown->GetComponent<QuestCtr>()) quest->Open();
  if (auto* generate = shown->GetComponent<GenerateCtr>()) generate->Open();
  if (auto* status = shown->GetComponent<StatusCtr>()) status->Open();
  if (auto* setting = shown->GetComponent<SettingCtr>()) setting->Open();
}

}  // namespace tabiji
