/*
 * Builds the place screen inside the quest panel: a header with a back button, a menu, and five
 * hidden activity panels for adventure, invest, gather, shop and hire. BuildPlace finds or makes
 * the screen object, adds the controller and passes it to one builder per activity. Each builder
 * stores its widgets and templates in the controller's fields and binds its OK button to a
 * controller method. The menu must exist first, because the quest panel is found by path. The map
 * and its controller are linked if they are present at that moment, so the quest map has to be
 * built before this for those links to be made.
 */
#include <array>
#include <string>

#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/LayoutGroup.h"
#include "engine/widgets/RectTransform.h"
#include "engine/widgets/ScrollView.h"
#include "engine/widgets/Toggle.h"
#include "engine/widgets/ToggleGroup.h"
#include "scene/SceneParts.h"
#include "scene/Widgets.h"
#include "town/AdvDifficultTgl.h"
#include "town/AdvTimeTgl.h"
#include "town/PlaceDetailBtn.h"
#include "town/PlaceInfoCtr.h"
#include "town/QuestCtr.h"
#include "ui/CommonIcon.h"

namespace tabiji {
namespace {

// The header's height is also the top inset of the activity panels and part of the menu's, so
// changing it moves them all together.
constexpr float HEADER = 56.0f;
constexpr engine::Vec2 BACK{72.0f, 40.0f};
constexpr float MENU_ROW = 64.0f;
constexpr float OK_HEIGHT = 56.0f;
// Three choices with gaps of 8 take 3 * 112 + 2 * 8 = 352, which fits the 358 left of a 390 wide
// screen after the side margins.
constexpr engine::Vec2 CHOICE{112.0f, 72.0f};
// The width is 0 because the row is anchored to both sides of its parent: there the size is added
// to the parent's width, so 0 means exactly as wide.
constexpr engine::Vec2 INVEST_ROW{0.0f, 60.0f};
// The same size that ItemIconTemplate gives its own root, so an icon stretched over this box keeps
// its proportions.
constexpr engine::Vec2 PREVIEW{88.0f, 120.0f};
constexpr engine::Vec2 JOB_PREVIEW{66.0f, 88.0f};

using Ctr = PlaceInfoCtr;

// Every tap of the screen goes through a weak handle: the screen may be gone.
template <auto Method>
void Bind(engine::Button& button, Ctr& ctr) {
  // Method is a template argument, so the listener has to capture nothing but the handle. If the
  // controller has gone by the time of the tap, the tap is dropped.
  button.onClick.AddListener([c = engine::Ref<Ctr>(&ctr)] {
    if (Ctr* screen = c.Get()) (screen->*Method)();
  });
}

// A row of the menu: the entry's title, the whole row tappable.
engine::Template PlaceDetailBtnTemplate() {
  return {"placeDetailBtn", [](engine::GameObject& root) {
            // Anchored to the left and right edges with a width of 0, so the row follows its
            // parent's width and keeps a fixed height of 64.
            scene::Anchor(root, {0, 0.5f}, {1, 0.5f}, {0.5f, 0.5f}, {0, MENU_ROW});
            root.AddComponent<engine::Button>();
            auto& btn = root.AddComponent<PlaceDetailBtn>();
            btn.title = &scene::SkinnedText(root, "title");
          }};
}

// A picture over a title, with a badge for a bought development.
void BuildCommonIcon(engine::GameObject& root) {
  // Shared by the invest and hire templates. It adds the parts but sets no size, so the caller has
  // to size the root itself.
  auto& icon = root.AddComponent<CommonIcon>();
  icon.image = &scene::SkinnedPicture(root, "image");
  icon.title = &scene::SkinnedText(root, "title");
  icon.unlockedImg = &scene::SkinnedPicture(root, "unlockedImg");
  // Hidden from the start, so an entry shows no badge until something switches it on.
  icon.unlockedImg->GetGameObject().SetActive(false);
}

// The toggle joins no group here. The group sits on investParent, where BuildInvest also turns off
// switching off.
engine::Template InvestTemplate() {
  return {"invest", [](engine::GameObject& root) {
            scene::Anchor(root, {0, 0.5f}, {1, 0.5f}, {0.5f, 0.5f}, INVEST_ROW);
            root.AddComponent<engine::Toggle>();
            BuildCommonIcon(root);
          }};
}

// Has neither a button nor a toggle: these entries are a preview, and hiring goes through the
// panel's OK button.
engine::Template HireTemplate() {
  return {"job", [](engine::GameObject& root) {
            root.AddComponent<engine::RectTransform>().SetSize(JOB_PREVIEW);
            BuildCommonIcon(root);
          }};
}

// A material the gathering may yield; a tap tells how many are owned.
engine::Template GatherTemplate() {
  return {"material", [](engine::GameObject& root) {
            root.AddComponent<engine::RectTransform>().SetSize(PREVIEW);
            root.AddComponent<engine::Button>();
            engine::GameObject& icon = root.GetScene().Instantiate(ItemIconTemplate(), &root);
            // Ties the icon to the root's box, so resizing the root resizes the icon with it.
            scene::Stretch(icon);
          }};
}

engine::Template ShopTemplate() {
  return {"ware", [](engine::GameObject& root) {
            root.AddComponent<engine::RectTransform>().SetSize(PREVIEW);
            root.AddComponent<engine::Toggle>();
            engine::GameObject& icon = root.GetScene().Instantiate(ItemIconTemplate(), &root);
            // Leaves 4 units free on each side, so the icon is 80 by 112 within the ware's 88 by
            // 120.
            scene::Stretch(icon, 4, 4, 4, 4);
          }};
}

// An activity's panel under the header, with its OK button at the bottom.
engine::GameObject& ActivityPanel(engine::GameObject& screen, const std::string& name,
                                  engine::Ref<engine::GameObject>& field) {
  engine::GameObject& panel = scene::Panel(screen, name, {});
  scene::Stretch(panel, 0, 0, 0, HEADER);
  // Panels start hidden, so opening the place screen does not show all five activities at once.
  panel.SetActive(false);
  // Writes the controller's own field through the reference, which is how the controller gets hold
  // of the panel.
  field = &panel;
  return panel;
}

// Method is the controller member to run on a tap, passed on to Bind. The button stands 16 above
// the panel's bottom and is 56 high, so it covers 16 to 72; the builders place their lower content
// above that.
template <auto Method>
void OkButton(engine::GameObject& panel, Ctr& ctr, const std::string& caption) {
  engine::Button& ok = scene::TextButton(panel, "okBtn", {}, caption);
  scene::Anchor(ok.GetGameObject(), {0, 0}, {1, 0}, {0.5f, 0}, {-32.0f, OK_HEIGHT}, {0, 16});
  // The button's width comes from its anchors, not from the empty size passed at creation, so the
  // caption is stretched to follow the final box.
  if (engine::GameObject* text = ok.GetGameObject().Find("text")) scene::Stretch(*text);
  Bind<Method>(ok, ctr);
}

// A container of a panel, spanning its width from `top` down, `height` high.
engine::GameObject& Band(engine::GameObject& panel, const std::string& name, float top,
                         float height) {
  engine::GameObject& band = scene::Panel(panel, name, {});
  // A width of -32 between side anchors leaves a margin of 16 on each side. Positions count
  // upwards, so `top` is negated to move the band down from the panel's top edge.
  scene::Anchor(band, {0, 1}, {1, 1}, {0.5f, 1}, {-32.0f, height}, {0, -top});
  return band;
}

engine::LayoutGroup& Row(engine::GameObject& object, float spacing) {
  auto& row = object.AddComponent<engine::LayoutGroup>();
  row.SetKind(engine::LayoutKind::Horizontal);
  row.SetSpacing({spacing, 0.0f});
  row.SetChildAlignment(engine::Alignment::Center);
  return row;
}

// Stacks its parts downwards from the top: the difficulty title at 8 to 32, its choices at 36 to
// 108, the time title at 124 to 148, its choices at 152 to 224 and the party text at 240 to 336.
// The offsets are written out by hand, so a taller CHOICE means moving everything below it.
void BuildAdv(engine::GameObject& screen, Ctr& ctr) {
  engine::GameObject& panel = ActivityPanel(screen, "advPanel", ctr.advPanel);
  scene::Text(panel, "difficultyTitle", {200.0f, 24.0f}, 15.0f, "難易度");
  // The lookup can be dereferenced directly because the line above has just created the child.
  scene::Anchor(*panel.Find("difficultyTitle"), {0, 1}, {0, 1}, {0, 1}, {200.0f, 24.0f}, {16, -8});
  engine::GameObject& difficulties = Band(panel, "advDifficultyTgls", 36.0f, CHOICE.y);
  Row(difficulties, 8.0f);
  auto& difficultyGroup = difficulties.AddComponent<engine::ToggleGroup>();
  difficultyGroup.SetAllowSwitchOff(false);
  constexpr std::array<const char*, 3> DIFFICULTIES = {"やさしい", "ふつう", "むずかしい"};
  // Ids start at 1 while arrays start at 0, hence the `id - 1` below. The loop also fills
  // advPowerTxts and advDifficultyTgls in id order, so difficulty 2 is at index 1 in both.
  for (int32_t id = 1; id <= 3; ++id) {
    engine::GameObject& choice = scene::Panel(difficulties, std::to_string(id), CHOICE);
    auto& toggle = choice.AddComponent<engine::Toggle>();
    toggle.SetGroup(&difficultyGroup);
    auto& tgl = choice.AddComponent<AdvDifficultTgl>();
    tgl.id = id;
    tgl.toggle = &toggle;
    scene::SkinnedText(choice, "label", DIFFICULTIES[static_cast<size_t>(id - 1)]);
    engine::Label& power = scene::SkinnedText(choice, "powerTxt");
    ctr.advPowerTxts.emplace_back(&power);
    engine::GameObject& mark = scene::SkinnedText(choice, "isCleared", "★").GetGameObject();
    // The star is hidden until the difficulty is marked as cleared.
    mark.SetActive(false);
    tgl.isCleared = &mark;
    ctr.advDifficultyTgls.emplace_back(&tgl);
  }

  scene::Text(panel, "timeTitle", {200.0f, 24.0f}, 15.0f, "探索時間");
  scene::Anchor(*panel.Find("timeTitle"), {0, 1}, {0, 1}, {0, 1}, {200.0f, 24.0f}, {16, -124});
  engine::GameObject& times = Band(panel, "advTimeTgls", 152.0f, CHOICE.y);
  Row(times, 8.0f);
  auto& timeGroup = times.AddComponent<engine::ToggleGroup>();
  timeGroup.SetAllowSwitchOff(false);
  // The controller has three separate fields for the time labels, so this array of pointers to
  // them lets the loop fill the right one: id 3 writes advTime3Txt.
  const std::array<engine::Ref<engine::Label>*, 3> timeTxts = {&ctr.advTimeTxt, &ctr.advTime2Txt,
                                                               &ctr.advTime3Txt};
  for (int32_t id = 1; id <= 3; ++id) {
    engine::GameObject& choice = scene::Panel(times, std::to_string(id), CHOICE);
    auto& toggle = choice.AddComponent<engine::Toggle>();
    toggle.SetGroup(&timeGroup);
    auto& tgl = choice.AddComponent<AdvTimeTgl>();
    tgl.id = id;
    tgl.toggle = &toggle;
    scene::SkinnedText(choice, "label", "×" + std::to_string(id));
    *timeTxts[static_cast<size_t>(id - 1)] = &scene::SkinnedText(choice, "timeTxt");
    ctr.advTimeTgls.emplace_back(&tgl);
  }
  ctr.advPartyTxt = &scene::Text(panel, "advPartyTxt", {}, 14.0f);
  scene::Anchor(ctr.advPartyTxt->GetGameObject(), {0, 1}, {1, 1}, {0.5f, 1}, {-32.0f, 96.0f},
                {0, -240});
  OkButton<&Ctr::TapAdvOKBtn>(panel, ctr, "探索開始");
}

void BuildInvest(engine::GameObject& screen, Ctr& ctr) {
  engine::GameObject& panel = ActivityPanel(screen, "invenstPanel", ctr.invenstPanel);
  // A place has a handful of developments: the list fits without scrolling.
  engine::GameObject& list = scene::Panel(panel, "investList", {});
  // The bottom inset of 220 keeps the list clear of the detail box, which covers 84 to 212 above
  // the panel's bottom, with the OK button below that.
  scene::Stretch(list, 16, 220, 16, 8);
  engine::GameObject& entries = scene::Panel(list, "investParent", {});
  scene::Anchor(entries, {0, 1}, {1, 1}, {0.5f, 1}, {0, 0});
  auto& column = entries.AddComponent<engine::LayoutGroup>();
  column.SetKind(engine::LayoutKind::Vertical);
  column.SetSpacing({0.0f, 8.0f});
  // Selecting another development replaces the current one, and a tap cannot clear the choice.
  entries.AddComponent<engine::ToggleGroup>().SetAllowSwitchOff(false);
  ctr.investParent = &entries;
  ctr.investPrefab = InvestTemplate();

  engine::GameObject& detail = scene::Panel(panel, "investDetail", {});
  // Within the 128 high box the title takes the top 28, the description 30 to 94, and the points
  // the last 28, from 100 down.
  scene::Anchor(detail, {0, 0}, {1, 0}, {0.5f, 0}, {-32.0f, 128.0f}, {0, 84});
  ctr.investTitle = &scene::Text(detail, "investTitle", {}, 18.0f);
  scene::Anchor(ctr.investTitle->GetGameObject(), {0, 1}, {1, 1}, {0.5f, 1}, {0, 28.0f});
  ctr.investDesc = &scene::Text(detail, "investDesc", {}, 14.0f);
  scene::Anchor(ctr.investDesc->GetGameObject(), {0, 1}, {1, 1}, {0.5f, 1}, {0, 64.0f}, {0, -30});
  ctr.investPoint = &scene::Text(detail, "investPoint", {}, 18.0f);
  ctr.investPoint->SetAlignment(engine::Alignment::Right);
  scene::Anchor(ctr.investPoint->GetGameObject(), {0, 0}, {1, 0}, {0.5f, 0}, {0, 28.0f});
  OkButton<&Ctr::TapInvestOKBtn>(panel, ctr, "開拓する");
}

void BuildGather(engine::GameObject& screen, Ctr& ctr) {
  engine::GameObject& panel = ActivityPanel(screen, "gatherPanel", ctr.gatherPanel);
  engine::Label& hint = scene::Text(panel, "gatherHint", {}, 14.0f, "採れる素材 (タップで所持数)");
  scene::Anchor(hint.GetGameObject(), {0, 1}, {1, 1}, {0.5f, 1}, {-32.0f, 28.0f}, {0, -8});
  // Room for two rows of previews and the gap between them: 120 * 2 + 8 = 248. The 8 repeats the
  // grid's vertical spacing below, so the two must change together.
  engine::GameObject& previews = Band(panel, "gatherParent", 40.0f, PREVIEW.y * 2 + 8.0f);
  auto& grid = previews.AddComponent<engine::LayoutGroup>();
  grid.SetKind(engine::LayoutKind::Grid);
  grid.SetCellSize(PREVIEW);
  grid.SetSpacing({6.0f, 8.0f});
  ctr.gatherParent = &previews;
  ctr.gatherPrefab = GatherTemplate();
  OkButton<&Ctr::TapGatherOKBtn>(panel, ctr, "採集する（1ポイント）");
}

void BuildShop(engine::GameObject& screen, Ctr& ctr) {
  engine::GameObject& panel = ActivityPanel(screen, "shopPanel", ctr.shopPanel);
  engine::GameObject& list = scene::Panel(panel, "shopList", {});
  // Ends 160 above the panel's bottom, leaving space for the description at 92 to 140 and the OK
  // button under it.
  scene::Stretch(list, 16, 160, 16, 8);
  auto& scroll = list.AddComponent<engine::ScrollView>();
  engine::GameObject& wares = scene::Panel(list, "shopParent", {});
  scene::Anchor(wares, {0, 1}, {1, 1}, {0.5f, 1}, {0, 0});
  auto& grid = wares.AddComponent<engine::LayoutGroup>();
  grid.SetKind(engine::LayoutKind::Grid);
  grid.SetCellSize(PREVIEW);
  grid.SetSpacing({6.0f, 8.0f});
  wares.AddComponent<engine::ToggleGroup>().SetAllowSwitchOff(false);
  // The wares scroll inside the list, while the description and OK button are children of the
  // panel and stay in place.
  scroll.SetContent(&wares);
  ctr.shopParent = &wares;
  ctr.shopPrefab = ShopTemplate();
  ctr.shopDesc = &scene::Text(panel, "shopDesc", {}, 16.0f);
  scene::Anchor(ctr.shopDesc->GetGameObject(), {0, 0}, {1, 0}, {0.5f, 0}, {-32.0f, 48.0f}, {0, 92});
  OkButton<&Ctr::TapShopOkBtn>(panel, ctr, "購入する");
}

void BuildHire(engine::GameObject& screen, Ctr& ctr) {
  engine::GameObject& panel = ActivityPanel(screen, "hirePanel", ctr.hirePanel);
  ctr.hireDesc = &scene::Text(panel, "hireDesc", {}, 16.0f);
  scene::Anchor(ctr.hireDesc->GetGameObject(), {0, 1}, {1, 1}, {0.5f, 1}, {-32.0f, 28.0f},
                {0, -12});
  engine::GameObject& jobs = Band(panel, "hireParent", 48.0f, JOB_PREVIEW.y);
  // Five jobs fit on a 390 wide screen: 5 * 66 + 4 * 6 = 354 of the 358 available. A sixth would
  // need 426.
  Row(jobs, 6.0f);
  ctr.hireParent = &jobs;
  ctr.hirePrefab = HireTemplate();
  ctr.hirePrice = &scene::Text(panel, "hirePrice", {}, 22.0f);
  ctr.hirePrice->SetAlignment(engine::Alignment::Center);
  scene::Anchor(ctr.hirePrice->GetGameObject(), {0, 0}, {1, 0}, {0.5f, 0}, {-32.0f, 40.0f},
                {0, 88});
  OkButton<&Ctr::TapHireOkBtn>(panel, ctr, "雇用する");
}

}  // namespace

// Does nothing when the quest panel is not there. Otherwise each call adds a controller and a full
// set of widgets, so it is meant to run once per canvas.
void BuildPlace(engine::GameObject& canvas) {
  engine::GameObject* quest = canvas.Find("MenuCtr/menuPanels/quest");
  if (quest == nullptr) return;
  // The quest map makes the panel, with the place's background.
  engine::GameObject* screen = quest->Find("placeDetailPanel");
  // Either builder may come first: whichever does makes the panel, and the other finds it by this
  // name.
  if (screen == nullptr) {
    screen = &scene::Panel(*quest, "placeDetailPanel", {});
    scene::Stretch(*screen);
    screen->SetActive(false);
  }
  auto& ctr = screen->AddComponent<PlaceInfoCtr>();
  if (engine::GameObject* map = quest->Find("map")) ctr.mapPanel = map;
  // The link goes both ways, so the map can open a place and the place screen can reach the map's
  // controller.
  if (auto* questCtr = quest->GetComponent<QuestCtr>()) {
    questCtr->placeInfoCtr = &ctr;
    ctr.questLink = questCtr;
  }

  engine::GameObject& header = scene::Panel(*screen, "header", {});
  scene::Anchor(header, {0, 1}, {1, 1}, {0.5f, 1}, {0, HEADER});
  engine::Button& back = scene::TextButton(header, "backBtn", BACK, "戻る");
  scene::Anchor(back.GetGameObject(), {0, 0.5f}, {0, 0.5f}, {0, 0.5f}, BACK, {12, 0});
  Bind<&Ctr::TapBackBtn>(back, ctr);
  // Name over points, on the left: the money and stones sit on the right.
  ctr.placeName = &scene::Text(header, "placeName", {}, 18.0f);
  // The text starts at 96, past the back button's left gap of 12, its width of 72 and another 12.
  // The width is reduced by the same 96, so the right edge stays on the header's edge.
  scene::Anchor(ctr.placeName->GetGameObject(), {0, 0.5f}, {1, 1}, {0, 0.5f}, {-(BACK.x + 24), 0},
                {BACK.x + 24, 0});
  ctr.havePointTxt = &scene::Text(header, "havePointTxt", {}, 14.0f);
  scene::Anchor(ctr.havePointTxt->GetGameObject(), {0, 0}, {1, 0.5f}, {0, 0.5f},
                {-(BACK.x + 24), 0}, {BACK.x + 24, 0});

  engine::GameObject& menu = scene::Panel(*screen, "placeDetailBtnParent", {});
  // The top inset is the header's 56 plus a margin of 16, so the first row starts 72 below the
  // screen's top.
  scene::Stretch(menu, 16, 16, 16, HEADER + 16);
  auto& rows = menu.AddComponent<engine::LayoutGroup>();
  rows.SetKind(engine::LayoutKind::Vertical);
  rows.SetSpacing({0.0f, 10.0f});
  ctr.placeDetailBtnParent = &menu;
  // No rows are created here; the controller receives the parent and the template to make them
  // from.
  ctr.placeDetailBtnPrefab = PlaceDetailBtnTemplate();

  // These calls rely on the controller having been added above, since each one writes into its
  // fields.
  BuildAdv(*screen, ctr);
  BuildInvest(*screen, ctr);
  BuildGather(*screen, ctr);
  BuildShop(*screen, ctr);
  BuildHire(*screen, ctr);
}

}  // namespace tabiji
