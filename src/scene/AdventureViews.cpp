/*
 * Builds the widget trees of the adventure views in code and stores pointers to their parts in the
 * components that drive them. The templates are recipes whose lambda fills a fresh root object
 * when instantiated, while the Build functions create their objects at once. BuildAdventureRun
 * ties it together: it finds the battle screen on the canvas, adds the pictures, place name and
 * event panel to it, and hangs the result panel under its own root. The battle screen therefore
 * has to be built before the run.
 */
#include "adventure/AcquireEquipBtn.h"
#include "adventure/AdventureCtr.h"
#include "adventure/AdventureEventCtr.h"
#include "adventure/QuestAdventure.h"
#include "adventure/QuestResultIcon.h"
#include "adventure/QuestResultPanel.h"
#include "adventure/QuestResultPanelOneString.h"
#include "adventure/QuestResultTitle.h"
#include "battle/BattleWatch.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/CanvasGroup.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/LayoutGroup.h"
#include "engine/widgets/RectTransform.h"
#include "scene/SceneParts.h"
#include "scene/Widgets.h"
#include "ui/ItemIcon.h"

namespace tabiji {
namespace {

// Size of one line in the result list; the width equals that of the resultParent panel made in
// BuildAdventureRun.
constexpr engine::Vec2 ENTRY{300.0f, 28.0f};
// Where BuildBattle puts the battle screen on the canvas.
constexpr const char* BATTLE_SCREEN = "BattleWatch";

engine::Template ResultTitleTemplate() {
  return {"QuestResultTitle", [](engine::GameObject& root) {
            root.AddComponent<engine::RectTransform>().SetSize(ENTRY);
            auto& entry = root.AddComponent<QuestResultTitle>();
            entry.text = &scene::Text(root, "text", ENTRY, 16.0f);
          }};
}

engine::Template ResultPanelTemplate() {
  return {"QuestResultPanel", [](engine::GameObject& root) {
            root.AddComponent<engine::RectTransform>().SetSize(ENTRY);
            auto& entry = root.AddComponent<QuestResultPanel>();
            entry.title = &scene::Text(root, "title", {ENTRY.x / 2, ENTRY.y}, 14.0f);
            // Title and content share one line, the title anchored to the left half and the
            // content to the right, each 150 wide.
            scene::Anchor(entry.title->GetGameObject(), {0, 0}, {0.5f, 1}, {0, 0.5f}, {});
            entry.content = &scene::Text(root, "content", {ENTRY.x / 2, ENTRY.y}, 14.0f);
            scene::Anchor(entry.content->GetGameObject(), {0.5f, 0}, {1, 1}, {1, 0.5f}, {});
            entry.content->SetAlignment(engine::Alignment::Right);
          }};
}

engine::Template ResultOneStringTemplate() {
  return {"QuestResultPanelOneString", [](engine::GameObject& root) {
            root.AddComponent<engine::RectTransform>().SetSize(ENTRY);
            auto& entry = root.AddComponent<QuestResultPanelOneString>();
            entry.title = &scene::Text(root, "title", ENTRY, 14.0f);
            entry.title->SetAlignment(engine::Alignment::Right);
          }};
}

engine::Template ResultIconTemplate() {
  return {"QuestResultIcon", [](engine::GameObject& root) {
            root.AddComponent<engine::RectTransform>().SetSize({ENTRY.x, 124.0f});
            auto& row = root.AddComponent<engine::LayoutGroup>();
            row.SetKind(engine::LayoutKind::Grid);
            // The cell is the size of an AcquireEquipBtn. Three fit across the 300 wide row (3 *
            // 88 + 2 * 4 = 272), a fourth would not, and the 124 height holds one line of cells.
            row.SetCellSize({88.0f, 120.0f});
            row.SetSpacing({4.0f, 4.0f});
            root.AddComponent<QuestResultIcon>();
          }};
}

engine::Template AcquireEquipTemplate() {
  return {"AcquireEquipBtn", [](engine::GameObject& root) {
            root.AddComponent<engine::RectTransform>().SetSize({88.0f, 120.0f});
            root.AddComponent<engine::Button>();
            auto& btn = root.AddComponent<AcquireEquipBtn>();
            // The icon is an instance of the shared item icon template, parented to the button so
            // that it belongs to the button's own tree.
            engine::GameObject& icon = root.GetScene().Instantiate(ItemIconTemplate(), &root);
            btn.itemIcon = icon.GetComponent<ItemIcon>();
          }};
}

}  // namespace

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
        scene::Anchor(adv.remainTimeTxt->GetGameObject(), {0, 1}, {1, 1}, {0.5f, 1}, {0, 24.0f});

        // waitPanel and activePanel take the same strip, 4 above the bottom edge, so only one of
        // them should be shown at a time.
        engine::GameObject& wait = scene::Panel(root, "waitPanel", {VIEW.x, BUTTON.y});
        scene::Anchor(wait, {0, 0}, {1, 0}, {0.5f, 0}, {0, BUTTON.y}, {0, 4});
        adv.waitPanel = &wait;
        adv.stopBtn = &scene::TextButton(wait, "stopBtn", BUTTON, "中止");
        // The two buttons hang from opposite edges and just fit the width of 150: 4 + 70 + 2 + 70
        // + 4. A wider button would make them overlap.
        scene::Anchor(adv.stopBtn->GetGameObject(), {0, 0.5f}, {0, 0.5f}, {0, 0.5f}, BUTTON,
                      {4, 0});
        adv.skipBtn = &scene::TextButton(wait, "skipBtn", BUTTON, "スキップ");
        scene::Anchor(adv.skipBtn->GetGameObject(), {1, 0.5f}, {1, 0.5f}, {1, 0.5f}, BUTTON,
                      {-4, 0});

        engine::GameObject& active = scene::Panel(root, "activePanel", {VIEW.x, BUTTON.y});
        scene::Anchor(active, {0, 0}, {1, 0}, {0.5f, 0}, {0, BUTTON.y}, {0, 4});
        adv.activePanel = &active;
        adv.finishBtn = &scene::TextButton(active, "finishBtn", {VIEW.x - 8, BUTTON.y}, "完了");
        // A new view starts in the waiting state, with the finish button hidden along with its
        // panel.
        active.SetActive(false);
      }};
}

AdventureEventCtr& BuildAdventureEvents(engine::GameObject& parent) {
  constexpr engine::Vec2 PANEL{240.0f, 200.0f};
  engine::GameObject& events = scene::Panel(parent, "AdventureEventCtr", PANEL);
  auto& ctr = events.AddComponent<AdventureEventCtr>();

  // The visible parts sit on this inner panel, so it can be hidden while the controller's own
  // object stays active.
  engine::GameObject& panel = scene::Panel(events, "eventParentPanel", PANEL);
  ctr.eventParentPanel = &panel.AddComponent<engine::CanvasGroup>();
  ctr.eventImg = &scene::Picture(panel, "eventImg", {160.0f, 160.0f});
  // The lambda captures nothing, since PANEL is a constant, so the stored template stays usable
  // after this function returns.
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

AdventureCtr& BuildAdventureRun(engine::GameObject& canvas) {
  constexpr engine::Vec2 SCREEN{390.0f, 844.0f};
  engine::GameObject& root = scene::Panel(canvas, "AdventureCtr", SCREEN);
  scene::Stretch(root);
  auto& run = root.AddComponent<AdventureCtr>();

  // The run plays on the battle screen: the place's picture behind the battle,
  // its name on top, and the event panel over it.
  engine::GameObject* battleScreen = canvas.Find(BATTLE_SCREEN);
  BattleWatch* battle =
      battleScreen != nullptr ? battleScreen->GetComponent<BattleWatch>() : nullptr;
  // Covers both a missing screen and one without a BattleWatch. The error is logged and building
  // goes on with a hidden placeholder under the run's root, so the display parts below still have
  // a parent; run.watch is then null.
  if (battle == nullptr) {
    engine::Log::Error("scene", "The adventure run needs the battle screen built first");
    battleScreen = &scene::Panel(root, "battleDisplayPanel", SCREEN);
    battleScreen->SetActive(false);
  }
  engine::GameObject& display = *battleScreen;
  run.watch = battle;
  run.battleDisplayPanel = display.GetComponent<engine::CanvasGroup>();
  // Reuses a group the battle screen already has, so that the object does not end up with two.
  if (!run.battleDisplayPanel)
    run.battleDisplayPanel = &display.AddComponent<engine::CanvasGroup>();
  run.bgImgOverray = &scene::Picture(display, "bgImgOverray", SCREEN);
  scene::Stretch(run.bgImgOverray->GetGameObject());
  // Both pictures move to the front of the sibling list, behind the battle's widgets. bgImg moves
  // last and so ends up first, with the overlay just above it; swapping the two blocks would put
  // the picture over its overlay.
  run.bgImgOverray->GetGameObject().SetAsFirstSibling();
  run.bgImg = &scene::Picture(display, "bgImg", SCREEN);
  scene::Stretch(run.bgImg->GetGameObject());
  run.bgImg->GetGameObject().SetAsFirstSibling();
  // Under the battle's wave caption, as its subtitle.
  run.placeTitleTxt = &scene::Text(display, "placeTitleTxt", {SCREEN.x, 22.0f}, 14.0f);
  scene::Anchor(run.placeTitleTxt->GetGameObject(), {0, 1}, {1, 1}, {0.5f, 1}, {0, 22.0f},
                {0, -36.0f});
  run.placeTitleTxt->SetAlignment(engine::Alignment::Center);
  AdventureEventCtr& events = BuildAdventureEvents(display);
  run.advEventCtr = &events;
  run.eventBgImg =
      &scene::Picture(events.eventParentPanel->GetGameObject(), "eventBgImg", {240.0f, 200.0f});
  // Added after eventImg, so it has to be moved first or it would cover the event's picture.
  run.eventBgImg->GetGameObject().SetAsFirstSibling();

  // Hangs under the run's root rather than the battle screen, so hiding that screen does not hide
  // the results.
  engine::GameObject& result = scene::Panel(root, "resultPanel", {320.0f, 520.0f});
  run.resultPanel = &result;
  run.winBgPanel = &scene::Panel(result, "winBgPanel", {320.0f, 520.0f});
  run.endTxt = &scene::Text(result, "endTxt", {320.0f, 48.0f}, 32.0f);
  run.endTxt->SetAlignment(engine::Alignment::Center);
  scene::Anchor(run.endTxt->GetGameObject(), {0, 1}, {1, 1}, {0.5f, 1}, {0, 48.0f});
  // The title takes the top 48 of the 520 and the close button reaches 52 from the bottom, which
  // leaves 420 for this 400 high list.
  engine::GameObject& entries = scene::Panel(result, "resultParent", {300.0f, 400.0f});
  entries.AddComponent<engine::LayoutGroup>().SetSpacing({0, 4.0f});
  run.resultParent = &entries;
  engine::Button& close = scene::TextButton(result, "closeBtn", {120.0f, 40.0f}, "閉じる");
  scene::Anchor(close.GetGameObject(), {0.5f, 0}, {0.5f, 0}, {0.5f, 0}, {120.0f, 40.0f}, {0, 12});
  // The button holds a handle instead of a raw pointer and looks it up on each click, so a click
  // after the run is gone does nothing.
  close.onClick.AddListener([handle = engine::Ref<AdventureCtr>(&run)] {
    if (AdventureCtr* r = handle.Get()) r->TapCloseResult();
  });
  result.SetActive(false);

  // These are stored only as recipes; no result entry exists until one is instantiated.
  run.resultTitlePrefab = ResultTitleTemplate();
  run.resultPanelPrefab = ResultPanelTemplate();
  run.resultPanelOneStringPrefab = ResultOneStringTemplate();
  run.resultIconPrefab = ResultIconTemplate();
  run.acquireEquipPrefab = AcquireEquipTemplate();
  return run;
}

}  // namespace tabiji
