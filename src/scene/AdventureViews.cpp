#include "adventure/AdventureEventCtr.h"
#include "adventure/QuestAdventure.h"
#include "engine/GameObject.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/CanvasGroup.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/RectTransform.h"
#include "scene/SceneParts.h"
#include "scene/Widgets.h"

namespace tabiji {

engine::Template QuestAdventureTemplate() {
  return {
      "QuestAdventure", [](engine::GameObject& root) {
        constexpr engine::Vec2 VIEW{150.0f, 64.0f};
        constexpr engine::Vec2 BUTTON{70.0f, 28.0f};
        root.AddComponent<engine::RectTransform>().SetSize(VIEW);
        root.AddComponent<engine::CanvasGroup>();
        auto& adv = root.AddComponent<QuestAdventure>();
        adv.remainTimeTxt = &scene::Text(root, "remainTimeTxt", {VIEW.x, 24.0f}, 16.0f);
        adv.remainTimeTxt->SetAlignment(engine::Alignment::Center);
        scene::Anchor(adv.remainTimeTxt->gameObject(), {0, 1}, {1, 1}, {0.5f, 1}, {0, 24.0f});

        engine::GameObject& wait = scene::Panel(root, "waitPanel", {VIEW.x, BUTTON.y});
        scene::Anchor(wait, {0, 0}, {1, 0}, {0.5f, 0}, {0, BUTTON.y}, {0, 4});
        adv.waitPanel = &wait;
        adv.stopBtn = &scene::TextButton(wait, "stopBtn", BUTTON, "中止");
        scene::Anchor(adv.stopBtn->gameObject(), {0, 0.5f}, {0, 0.5f}, {0, 0.5f}, BUTTON, {4, 0});
        adv.skipBtn = &scene::TextButton(wait, "skipBtn", BUTTON, "スキップ");
        scene::Anchor(adv.skipBtn->gameObject(), {1, 0.5f}, {1, 0.5f}, {1, 0.5f}, BUTTON, {-4, 0});

        engine::GameObject& active = scene::Panel(root, "activePanel", {VIEW.x, BUTTON.y});
        scene::Anchor(active, {0, 0}, {1, 0}, {0.5f, 0}, {0, BUTTON.y}, {0, 4});
        adv.activePanel = &active;
        adv.finishBtn = &scene::TextButton(active, "finishBtn", {VIEW.x - 8, BUTTON.y}, "完了");
        active.SetActive(false);
      }};
}

AdventureEventCtr& BuildAdventureEvents(engine::GameObject& parent) {
  constexpr engine::Vec2 PANEL{240.0f, 200.0f};
  engine::GameObject& events = scene::Panel(parent, "AdventureEventCtr", PANEL);
  auto& ctr = events.AddComponent<AdventureEventCtr>();

  engine::GameObject& panel = scene::Panel(events, "eventParentPanel", PANEL);
  ctr.eventParentPanel = &panel.AddComponent<engine::CanvasGroup>();
  ctr.eventImg = &scene::Picture(panel, "eventImg", {160.0f, 160.0f});
  ctr.resultTxtPrefab = {"resultTxt", [](engine::GameObject& root) {
                           root.AddComponent<engine::RectTransform>().SetSize({PANEL.x, 40.0f});
                           auto& label = root.AddComponent<engine::Label>();
                           label.SetText("FAILED");
                           label.SetFontSize(28.0f);
                           label.SetAlignment(engine::Alignment::Center);
                         }};
  panel.SetActive(false);
  return ctr;
}

}  // namespace tabiji
