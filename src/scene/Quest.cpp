#include "adventure/AdventureCtr.h"
#include "battle/BattleWatch.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/ClipEffect.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/LayoutGroup.h"
#include "engine/widgets/RectTransform.h"
#include "engine/widgets/ScrollView.h"
#include "scene/SceneParts.h"
#include "scene/Widgets.h"
#include "town/PlaceBtn.h"
#include "town/QuestCtr.h"
#include "ui/SettingCtr.h"

namespace tabiji {
namespace {

// A stop on the map's route: the place's picture and name on the left, and on
// the right the slot where the running adventure's card sits.
constexpr float PLACE_ROW = 96.0f;
constexpr engine::Vec2 PLACE_ICON{56.0f, 56.0f};
constexpr engine::Vec2 ADV_SLOT{170.0f, 80.0f};
// The counters sit in the title bar of every main panel, under the banner.
constexpr float BANNER = 50.0f;
constexpr float TITLE_BAR = 48.0f;
// As large as the result panel's close button, just above it.
constexpr engine::Vec2 RESULT_BUTTON{120.0f, 40.0f};

engine::Template PlaceBtnTemplate() {
  return {"PlaceBtn", [](engine::GameObject& root) {
            scene::Anchor(root, {0, 0.5f}, {1, 0.5f}, {0.5f, 0.5f}, {0, PLACE_ROW});
            root.AddComponent<engine::Button>();
            root.AddComponent<PlaceBtn>();
            scene::SkinnedPicture(root, "img");
            scene::SkinnedText(root, "nameTxt");
            engine::GameObject& slot = scene::Panel(root, "advSlot", ADV_SLOT);
            scene::Anchor(slot, {1, 0.5f}, {1, 0.5f}, {1, 0.5f}, ADV_SLOT, {-12, 0});
          }};
}

// Money and stones, shown over every main panel.
void BuildStatusBar(engine::GameObject& menu, QuestCtr& ctr) {
  engine::GameObject& bar = scene::Panel(menu, "statusBar", {220.0f, TITLE_BAR});
  scene::Anchor(bar, {1, 1}, {1, 1}, {1, 1}, {220.0f, TITLE_BAR}, {0, -BANNER});
  ctr.moneyTxt = &scene::SkinnedText(bar, "moneyTxt");
  ctr.stoneTxt = &scene::SkinnedText(bar, "stoneTxt");
}

// The place screen's frame: the place's background revealed by its clip; the
// place screen (BuildPlace) adds itself over it.
void BuildPlaceDetail(engine::GameObject& panel, QuestCtr& ctr) {
  // The place screen may have made the panel already.
  engine::GameObject* made = panel.Find("placeDetailPanel");
  engine::GameObject& detail =
      made != nullptr ? *made : scene::Panel(panel, "placeDetailPanel", {});
  scene::Stretch(detail);
  ctr.placeDetailPanel = &detail;
  ctr.bg = &scene::Picture(detail, "bg", {});
  scene::Stretch(ctr.bg->GetGameObject());
  ctr.bgClip = &ctr.bg->GetGameObject().AddComponent<engine::ClipEffect>();
  detail.SetActive(false);
}

}  // namespace

void BuildQuest(engine::GameObject& canvas) {
  engine::GameObject* menu = canvas.Find("MenuCtr");
  engine::GameObject* panel = canvas.Find("MenuCtr/menuPanels/quest");
  if (menu == nullptr || panel == nullptr) return;
  auto& ctr = panel->AddComponent<QuestCtr>();

  engine::GameObject& map = scene::Panel(*panel, "map", {});
  scene::Stretch(map);
  auto& scroll = map.AddComponent<engine::ScrollView>();
  engine::GameObject& places = scene::Panel(map, "placeParent", {});
  scene::Anchor(places, {0, 1}, {1, 1}, {0.5f, 1}, {0, 0});
  auto& route = places.AddComponent<engine::LayoutGroup>();
  route.SetKind(engine::LayoutKind::Vertical);
  route.SetPadding({0.0f, 0.0f, 12.0f, 24.0f});
  scroll.SetContent(&places);
  ctr.placeParent = &places;
  ctr.placeBtnPrefab = PlaceBtnTemplate();
  ctr.questPrefab = QuestAdventureTemplate();

  engine::Button& ad = scene::TextButton(*panel, "adBtn", {}, "動画を見て<sprite=1>");
  scene::Stretch(ad.GetGameObject());
  scene::SkinnedText(ad.GetGameObject(), "badge", "FREE");
  ctr.adBtn = &ad;
  ad.GetGameObject().SetActive(false);  // until an advert is due

  BuildPlaceDetail(*panel, ctr);
  BuildStatusBar(*menu, ctr);

  AdventureCtr& run = BuildAdventureRun(canvas);
  ctr.adventureCtr = &run;
  run.mapPanel = &map;
  run.questScreen = &ctr;
  // The quest map hosts the game's battles; a practice battle hosts its own.
  ctr.battleWatch = run.watch;
  if (BattleWatch* watch = run.watch.Get()) watch->host = &ctr;
  // The result panel's retry: the same adventure again, from now.
  if (engine::GameObject* result = run.resultPanel.Get()) {
    engine::Button& retry = scene::TextButton(*result, "retryBtn", RESULT_BUTTON, "再挑戦");
    scene::Anchor(retry.GetGameObject(), {0.5f, 0}, {0.5f, 0}, {0.5f, 0}, RESULT_BUTTON, {0, 60});
    retry.onClick.AddListener(
        [q = engine::Ref<QuestCtr>(&ctr), r = engine::Ref<engine::GameObject>(result)] {
          if (engine::GameObject* panel = r.Get()) panel->SetActive(false);
          if (QuestCtr* quest = q.Get()) quest->TapRetry();
        });
  }
  // The settings screen removes the adventure on a rebirth.
  if (engine::GameObject* setting = menu->Find("menuPanels/setting")) {
    if (auto* settings = setting->GetComponent<SettingCtr>()) settings->questMap = &ctr;
  }
}

}  // namespace tabiji
