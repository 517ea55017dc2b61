/*
 * Assembles the battle screen's object tree and leaves it hidden, wired to the components that run
 * it. BuildBattle makes the root, then BuildView and BuildLog fill it and return their components,
 * which are handed to BattleWatch. Avatars, act bars, status icons, damage texts and log lines are
 * not made here: each is stored as a template, a function that dresses an empty object when a copy
 * is wanted. Taps travel back from the toggles and the escape button through listeners to the view
 * or the watch.
 */
#include <array>
#include <string>

#include "battle/Act.h"
#include "battle/BattleAvatar.h"
#include "battle/BattleLogCtr.h"
#include "battle/BattleView.h"
#include "battle/BattleWatch.h"
#include "characters/StatusEffect.h"
#include "debug/PracticeBattle.h"
#include "engine/Scene.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/CanvasGroup.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/LayoutGroup.h"
#include "engine/widgets/RectTransform.h"
#include "engine/widgets/ScrollView.h"
#include "engine/widgets/Toggle.h"
#include "engine/widgets/Wobble.h"
#include "scene/SceneParts.h"
#include "scene/Widgets.h"

namespace tabiji {
namespace {

// The battle screen fills the phone below the advert banner.
constexpr float BANNER = 50.0f;
// A party slot. The player's parts stack downwards to 100 + 40 = 140, so a part that moves or
// grows in PlayerAvatarTemplate has 10 to spare.
constexpr engine::Vec2 SLOT{62.0f, 150.0f};
// An enemy's box, also used for its placeholder. With the places below, the outermost box reaches
// 118 + 48 = 166 from the centre, within half of the 390 wide screen (195).
constexpr engine::Vec2 ENEMY{96.0f, 116.0f};
constexpr engine::Vec2 BAR{54.0f, 4.0f};
constexpr engine::Vec2 ICON{18.0f, 18.0f};
// Where the five enemies of a wave stand, from the centre of the enemy area (y
// up): the first in front, two at its flanks, two behind.
constexpr std::array<engine::Vec2, 5> ENEMY_PLACES = {
    {{0.0f, -60.0f}, {-118.0f, -30.0f}, {118.0f, -30.0f}, {-60.0f, 62.0f}, {60.0f, 62.0f}}};
// The hit effects, in the order of the sprite map's effect list: slash, claw,
// blow, magic, combo (the jobs' and the enemies' attacks), support and heal.
constexpr int32_t HIT_EFFECTS = 7;

// The horizontal fill lets a value show as a fraction of the width, so the rect itself keeps its
// size.
engine::Image& Bar(engine::GameObject& parent, const std::string& name, engine::Vec2 size,
                   engine::Color color) {
  engine::Image& bar = scene::Picture(parent, name, size);
  bar.SetColor(color);
  bar.SetFillMethod(engine::FillMethod::Horizontal);
  return bar;
}

// The layout places the children, side by side or stacked according to kind. The spacing is given
// to both axes, so it holds for either kind.
engine::GameObject& Row(engine::GameObject& parent, const std::string& name, engine::Vec2 size,
                        engine::LayoutKind kind, float spacing) {
  engine::GameObject& row = scene::Panel(parent, name, size);
  auto& layout = row.AddComponent<engine::LayoutGroup>();
  layout.SetKind(kind);
  layout.SetSpacing({spacing, spacing});
  return row;
}

// The parts both kinds of avatar share; the caller places them.
BattleAvatar& AvatarParts(engine::GameObject& root, engine::Vec2 picture, float barWidth) {
  // The component goes on the root and keeps pointers to the children made below. Later children
  // are drawn over earlier ones, so the status icons can overlap the portrait. Only the player
  // template adds a nameTxt.
  auto& avatar = root.AddComponent<BattleAvatar>();
  avatar.portrait = &scene::Picture(root, "portrait", picture);
  avatar.hpBar = &Bar(root, "hpBar", {barWidth, 5.0f}, {0.3f, 0.85f, 0.4f, 1.0f});
  avatar.hpTxt = &scene::Text(root, "hpTxt", {barWidth + 8, 14.0f}, 11.0f);
  avatar.hpTxt->SetAlignment(engine::Alignment::Center);
  // A provisional height: the templates set it through Top afterwards, to 40 for a player and 12
  // for an enemy.
  avatar.actParent = &Row(root, "actParent", {barWidth, 26.0f}, engine::LayoutKind::Vertical, 2.0f);
  avatar.statusEffectIconParent = &Row(root, "statusEffectIconParent", {picture.x, ICON.y},
                                       engine::LayoutKind::Horizontal, 1.0f);
  return avatar;
}

// Hangs an object by its top centre from the parent's top centre. Since y points up, fromTop is
// negated: 58 puts the upper edge 58 below the parent's, while -20 lifts it 20 above.
void Top(engine::GameObject& g, engine::Vec2 size, float fromTop) {
  scene::Anchor(g, {0.5f, 1}, {0.5f, 1}, {0.5f, 1}, size, {0, -fromTop});
}

engine::Template PlayerAvatarTemplate() {
  return {"playerAvatar", [](engine::GameObject& root) {
            root.AddComponent<engine::RectTransform>().SetSize(SLOT);
            root.AddComponent<engine::CanvasGroup>();
            BattleAvatar& a = AvatarParts(root, {52.0f, 52.0f}, BAR.x);
            a.nameTxt = &scene::Text(root, "nameTxt", {SLOT.x, 16.0f}, 12.0f);
            a.nameTxt->SetAlignment(engine::Alignment::Center);
            Top(a.portrait->GetGameObject(), {52.0f, 52.0f}, 4);
            Top(a.nameTxt->GetGameObject(), {SLOT.x, 16.0f}, 58);
            Top(a.hpBar->GetGameObject(), {BAR.x, 5.0f}, 76);
            Top(a.hpTxt->GetGameObject(), {SLOT.x, 14.0f}, 83);
            // Act bars are 4 high with gaps of 2, so a height of 40 takes seven of them: 7 × 4 + 6
            // × 2 = 40.
            Top(*a.actParent, {BAR.x, 40.0f}, 100);
            // The same offset as the portrait's, which lays the icons over its upper edge.
            Top(*a.statusEffectIconParent, {52.0f, ICON.y}, 4);
          }};
}

engine::Template EnemyAvatarTemplate() {
  return {"enemyAvatar", [](engine::GameObject& root) {
            root.AddComponent<engine::RectTransform>().SetSize(ENEMY);
            BattleAvatar& a = AvatarParts(root, {80.0f, 80.0f}, 72.0f);
            a.portrait->GetGameObject().AddComponent<engine::Wobble>();
            Top(a.portrait->GetGameObject(), {80.0f, 80.0f}, 0);
            Top(a.hpBar->GetGameObject(), {72.0f, 5.0f}, 84);
            Top(a.hpTxt->GetGameObject(), {ENEMY.x, 14.0f}, 90);
            // Two act bars fit here: 4 + 2 + 4 = 10, ending at 115 of the box's 116.
            Top(*a.actParent, {72.0f, 12.0f}, 105);
            Top(*a.statusEffectIconParent, {80.0f, ICON.y}, 0);
          }};
}

engine::Template ActTemplate() {
  return {"act", [](engine::GameObject& root) {
            root.AddComponent<engine::RectTransform>().SetSize(BAR);
            auto& bar = root.AddComponent<engine::Image>();
            bar.SetColor({0.35f, 0.62f, 1.0f, 1.0f});
            bar.SetFillMethod(engine::FillMethod::Horizontal);
            // Act is given the image on its own object, so the bar goes away together with the
            // act.
            root.AddComponent<Act>().bar = &bar;
          }};
}

engine::Template StatusEffectTemplate() {
  return {"statusEffect", [](engine::GameObject& root) {
            root.AddComponent<engine::RectTransform>().SetSize(ICON);
            auto& effect = root.AddComponent<StatusEffect>();
            effect.icon = &scene::Picture(root, "icon", ICON);
            effect.remainTimeMask = &scene::Picture(root, "remainTimeMask", ICON);
            effect.remainTimeMask->SetColor({0, 0, 0, 0.0f});
            effect.value = &scene::Text(root, "value", ICON, 9.0f);
            effect.value->SetAlignment(engine::Alignment::Right);
          }};
}

engine::Template DamageTextTemplate() {
  return {"damageTxt", [](engine::GameObject& root) {
            auto& label = root.AddComponent<engine::Label>();
            label.SetFontSize(12.0f);
            label.SetAlignment(engine::Alignment::Center);
            // The negative offset sets the upper edge 6 above the parent's top.
            Top(root, {120.0f, 52.0f}, -6);
          }};
}

engine::Template SkillPopupTemplate() {
  return {
      "skillPopup", [](engine::GameObject& root) {
        root.AddComponent<engine::CanvasGroup>();
        // Starts 20 above the parent's top and is 22 high, so it overlaps the parent by 2.
        Top(root, {70.0f, 22.0f}, -20);
        scene::Text(root, "text", {70.0f, 22.0f}, 11.0f).SetAlignment(engine::Alignment::Center);
      }};
}

engine::Template HitEffectTemplate(int32_t index) {
  // The index is captured by value because the template can run after BuildView's loop variable is
  // gone.
  return {"hitEffect" + std::to_string(index), [index](engine::GameObject& root) {
            root.AddComponent<engine::RectTransform>().SetSize({48.0f, 48.0f});
            auto& image = root.AddComponent<engine::Image>();
            image.SetSprite({"damageEffects", index});
            // Keeps the picture out of hit testing, so a tap goes to what lies beneath it.
            image.SetRaycastTarget(false);
          }};
}

engine::Template LogLineTemplate() {
  return {"line", [](engine::GameObject& root) {
            auto& label = root.AddComponent<engine::Label>();
            label.SetFontSize(12.0f);
            root.AddComponent<engine::RectTransform>().SetSize({340.0f, 17.0f});
          }};
}

// Sits in the parent's bottom right corner, 14 up, with its right edge fromRight in from the side.
// A second toggle to the left of one at 14 goes to 14 + 64 + 8 = 86, which leaves a gap of 8
// between them.
engine::Toggle& ToggleAt(engine::GameObject& parent, const std::string& name, const char* caption,
                         float fromRight) {
  engine::GameObject& g = scene::Panel(parent, name, {64.0f, 48.0f});
  scene::Anchor(g, {1, 0}, {1, 0}, {1, 0}, {64.0f, 48.0f}, {-fromRight, 14});
  auto& toggle = g.AddComponent<engine::Toggle>();
  scene::Text(g, "text", {64.0f, 48.0f}, 15.0f, caption).SetAlignment(engine::Alignment::Center);
  return toggle;
}

BattleView& BuildView(engine::GameObject& root) {
  // 794 is the 844 high screen less the banner's 50.
  engine::GameObject& g = scene::Panel(root, "view", {390.0f, 794.0f});
  scene::Stretch(g);
  auto& view = g.AddComponent<BattleView>();

  view.waveTxt = &scene::Text(g, "waveTxt", {200.0f, 26.0f}, 18.0f, "Wave 1");
  view.waveTxt->SetAlignment(engine::Alignment::Center);
  Top(view.waveTxt->GetGameObject(), {200.0f, 26.0f}, 6);

  // The placeholders and the enemies share one rect, so a placeholder's
  // position is the enemy's.
  engine::GameObject& places = scene::Panel(g, "enemyPositions", {0, 330.0f});
  scene::Anchor(places, {0, 1}, {1, 1}, {0.5f, 1}, {0, 330.0f}, {0, -36});
  for (size_t i = 0; i < ENEMY_PLACES.size(); ++i) {
    engine::GameObject& p = scene::Panel(places, std::to_string(i), ENEMY);
    p.GetComponent<engine::RectTransform>()->SetLocalPosition(
        {ENEMY_PLACES[i].x, ENEMY_PLACES[i].y, 0});
    // Filled in the order of ENEMY_PLACES, so index 0 is the front place.
    view.enemyPositions.emplace_back(&p);
  }
  engine::GameObject& enemies = scene::Panel(g, "enemyAvatarParent", {0, 330.0f});
  // These anchors, the height and the offset must stay equal to those of enemyPositions; changing
  // one panel alone shifts the enemies off their places.
  scene::Anchor(enemies, {0, 1}, {1, 1}, {0.5f, 1}, {0, 330.0f}, {0, -36});
  view.enemyAvatarParent = &enemies;

  engine::GameObject& party =
      Row(g, "playerAvatarParent", {0, SLOT.y}, engine::LayoutKind::Horizontal, 2.0f);
  // With side anchors the width is added to the parent's, so -6 gives 390 - 6 = 384. Six slots of
  // 62 and five gaps of 2 take 382 of it. The row starts at 374, 8 below the enemy area's end at
  // 36 + 330 = 366.
  scene::Anchor(party, {0, 1}, {1, 1}, {0.5f, 1}, {-6, SLOT.y}, {0, -374});
  party.GetComponent<engine::LayoutGroup>()->SetChildAlignment(engine::Alignment::Top);
  view.playerAvatarParent = &party;

  view.speedTgl = &ToggleAt(g, "speedTgl", "×3", 86);
  view.stopTgl = &ToggleAt(g, "stopTgl", "Ⅱ", 14);
  // The new state is passed on for both directions, so the view also hears when a toggle is
  // switched off.
  view.speedTgl->onValueChanged.AddListener(
      view, [v = engine::Ref<BattleView>(&view)](bool isOn) { v->OnSpeedTglChanged(isOn); });
  view.stopTgl->onValueChanged.AddListener(
      view, [v = engine::Ref<BattleView>(&view)](bool isOn) { v->OVCStopTgl(isOn); });

  view.playerAvatarPrefab = PlayerAvatarTemplate();
  view.enemyAvatarPrefab = EnemyAvatarTemplate();
  view.actPrefab = ActTemplate();
  view.statusEffectPrefab = StatusEffectTemplate();
  view.damageTxtPrefab = DamageTextTemplate();
  view.skillPopupPrefab = SkillPopupTemplate();
  // Pushed in index order, so hitEffects[i] shows sprite i of the list.
  for (int32_t i = 0; i < HIT_EFFECTS; ++i) view.hitEffects.push_back(HitEffectTemplate(i));
  return view;
}

BattleLogCtr& BuildLog(engine::GameObject& root) {
  engine::GameObject& g = scene::Panel(root, "logCtr", {0, 190.0f});
  // Measured from the bottom: 72 clears the toggles and the escape button, which end at 14 + 48 =
  // 62. The upper edge is 262 up, or 532 from the top, 8 below the party row's end at 374 + 150 =
  // 524.
  scene::Anchor(g, {0, 0}, {1, 0}, {0.5f, 0}, {-16, 190.0f}, {0, 72});
  auto& log = g.AddComponent<BattleLogCtr>();
  engine::GameObject& scroll = scene::Panel(g, "scrollRect", {0, 0});
  scene::Stretch(scroll, 6, 4, 6, 4);
  auto& view = scroll.AddComponent<engine::ScrollView>();
  engine::GameObject& lines = Row(scroll, "parent", {0, 0}, engine::LayoutKind::Vertical, 1.0f);
  // Pinned to the top of the scroll area at full width, so more lines extend the content
  // downwards. At 17 each with gaps of 1, ten lines take 179 of the visible 190 - 4 - 4 = 182.
  scene::Anchor(lines, {0, 1}, {1, 1}, {0.5f, 1}, {0, 0});
  view.SetContent(&lines);
  log.scrollRect = &view;
  log.parent = &lines;
  log.lineTemplate = LogLineTemplate();
  return log;
}

}  // namespace

void BuildBattle(engine::Scene& scene, engine::GameObject& canvas) {
  // BuildDebug looks this object up by its name, so a rename here would leave the developer panel
  // without its watch.
  engine::GameObject& root = scene::Panel(canvas, "BattleWatch", {390.0f, 794.0f});
  scene::Stretch(root, 0, 0, 0, BANNER);
  root.AddComponent<engine::Image>().SetColor({0.07f, 0.08f, 0.11f, 1.0f});
  auto& watch = root.AddComponent<BattleWatch>();
  BattleView& view = BuildView(root);
  watch.view = &view;
  // The watch and the view hold the same toggle, so a change to it is seen by both.
  watch.stopTgl = view.stopTgl;
  watch.logCtr = &BuildLog(root);

  engine::Button& escape =
      scene::TextButton(view.GetGameObject(), "escapeBtn", {96.0f, 48.0f}, "逃げる");
  scene::Anchor(escape.GetGameObject(), {0, 0}, {0, 0}, {0, 0}, {96.0f, 48.0f}, {14, 14});
  escape.onClick.AddListener(watch, [w = engine::Ref<BattleWatch>(&watch)] { w->TapEscapeBtn(); });

  // Until the quest screen runs the battles, the practice battle hosts them.
  engine::GameObject& practiceObject = scene.CreateObject("PracticeBattle");
  // It sits on an object outside the canvas, so hiding the battle screen does not switch it off,
  // and it still holds the root.
  auto& practice = practiceObject.AddComponent<PracticeBattle>();
  practice.battleWatch = &watch;
  practice.screen = &root;
  watch.host = &practice;
  // Hides the view, the log and the escape button together, as all of them lie under the root.
  root.SetActive(false);
}

}  // namespace tabiji
