/*
 * Builds the status screen under one StatusCtr: the roster, the chosen character's details, the
 * party slots and the item picker. Fixed parts are created at once and their addresses stored in
 * the controller's fields. Repeated parts, such as roster entries, equipment slots and skill rows,
 * are stored as templates instead, whose functions build a new object's contents on instantiation.
 * Taps go back through an engine::Ref to the controller, the item view or the slot's own
 * component. BuildStatus must add the controller before it calls the other builders, since they
 * all write into it.
 */
#include <array>
#include <string>

#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Toggle.h"
#include "engine/widgets/ToggleGroup.h"
#include "scene/SceneParts.h"
#include "scene/Widgets.h"
#include "ui/BodypartBtn.h"
#include "ui/ItemIcon.h"
#include "ui/ItemView.h"
#include "ui/PlayerTgl.h"
#include "ui/SkillInfoPanel.h"
#include "ui/StatusCtr.h"
#include "ui/TacticsPlayerBtn.h"
#include "ui/TacticsPlayerTgl.h"

// The status screen's parts carry no sizes or places: its skin lays them out
// for the window it has (the roster beside the details when there is room).

namespace tabiji {
namespace {

// Makes `object` a button that calls Tap on `target`. Tap is a template argument, so the listener
// stores only the Ref; a tap does nothing once the Ref yields null. The class is a parameter too
// because the picker's equip button targets an ItemView rather than the StatusCtr.
template <class Ctr, void (Ctr::*Tap)()>
void Bind(engine::GameObject& object, Ctr& target) {
  object.AddComponent<engine::Button>().onClick.AddListener([ref = engine::Ref<Ctr>(&target)] {
    if (Ctr* t = ref.Get()) (t->*Tap)();
  });
}

// With the default empty text this makes a label whose content is written later.
engine::Label& Caption(engine::GameObject& parent, const char* name, const std::string& text = "") {
  return scene::SkinnedText(parent, name, text);
}

// The button sits on the object itself and its caption on a child named "text", so a skin can
// place the two separately.
template <void (StatusCtr::*Tap)()>
void CaptionedButton(engine::GameObject& parent, StatusCtr& status, const char* name,
                     const char* text) {
  engine::GameObject& object = parent.CreateChild(name);
  Bind<StatusCtr, Tap>(object, status);
  Caption(object, "text", text);
}

// A roster entry. Its toggle joins no group here, although the roster object carries one.
engine::Template PlayerTemplate() {
  return {"playerTgl", [](engine::GameObject& root) {
            root.AddComponent<engine::Toggle>();
            auto& tgl = root.AddComponent<PlayerTgl>();
            tgl.image = &scene::SkinnedPicture(root, "image");
            tgl.nameTxt = &Caption(root, "nameTxt");
            tgl.jobTxt = &Caption(root, "jobTxt");
            tgl.lvTxt = &Caption(root, "lvTxt");
            tgl.partyPositionTxt = &Caption(root, "partyPositionTxt");
            // The position label starts hidden, so a new entry shows no party position until
            // something activates it.
            tgl.partyPositionTxt->GetGameObject().SetActive(false);
          }};
}

// An equipment slot that draws its item with the shared item icon, stretched over the whole slot.
engine::Template EquipTemplate() {
  return {"bodypartBtn", [](engine::GameObject& root) {
            auto& slot = root.AddComponent<BodypartBtn>();
            root.AddComponent<engine::Button>().onClick.AddListener(
                [ref = engine::Ref<BodypartBtn>(&slot)] {
                  if (BodypartBtn* s = ref.Get()) s->Tap();
                });
            engine::GameObject& iconObject = root.GetScene().Instantiate(ItemIconTemplate(), &root);
            scene::Stretch(iconObject);
            // The icon must be instantiated before this point, and its root must carry an
            // ItemIcon, as the pointer is used unchecked. The slot then takes over the icon's own
            // name and stats labels, so text written through the slot's fields appears inside the
            // icon.
            auto* icon = iconObject.GetComponent<ItemIcon>();
            slot.itemIcon = icon;
            slot.equipNameTxt = icon->equipNameTxt;
            slot.equipStatsTxt = icon->equipStatsTxt;
          }};
}

// A heading whose label is on the root, not on a child. It serves both "title" and "skillTitle";
// the text is left to whoever instantiates it.
engine::Template TitleTemplate(const char* name) {
  return {name, [](engine::GameObject& root) { root.AddComponent<engine::Label>(); }};
}

// A skill row: the SkillInfoPanel on the root holds the picture and both labels, so a row can be
// filled without searching its children.
engine::Template SkillTemplate() {
  return {"skill", [](engine::GameObject& root) {
            auto& row = root.AddComponent<SkillInfoPanel>();
            row.image = &scene::SkinnedPicture(root, "image");
            row.nameTxt = &Caption(root, "nameTxt");
            row.descriptionTxt = &Caption(root, "descriptionTxt");
          }};
}

// An empty, named container: the function adds nothing to the root.
engine::Template EquippablesTemplate() {
  return {"equippables", [](engine::GameObject&) {}};
}

// No component keeps hold of this picture, so its child name "image" must stay as it is for
// anything that looks it up.
engine::Template EquippableTemplate() {
  return {"equippable", [](engine::GameObject& root) { scene::SkinnedPicture(root, "image"); }};
}

// A companion offered for a party position. It gets a Button and no engine::Toggle, so each click
// calls Tap and no selected state is kept by the widget.
engine::Template CandidateTemplate() {
  return {"candidate", [](engine::GameObject& root) {
            auto& tgl = root.AddComponent<TacticsPlayerTgl>();
            root.AddComponent<engine::Button>().onClick.AddListener(
                [ref = engine::Ref<TacticsPlayerTgl>(&tgl)] {
                  if (TacticsPlayerTgl* t = ref.Get()) t->Tap();
                });
            tgl.image = &scene::SkinnedPicture(root, "image");
            tgl.nameTxt = &Caption(root, "nameTxt");
            tgl.lvTxt = &Caption(root, "lvTxt");
          }};
}

// A labelled number: a caption the skin shows beside the value the screen writes.
engine::Label& Stat(engine::GameObject& parent, const char* name, const char* caption) {
  // The number's label is on the object itself and the caption on a child; the returned label is
  // the number, so writing to it leaves the caption alone.
  engine::GameObject& object = parent.CreateChild(name);
  Caption(object, "caption", caption);
  return object.AddComponent<engine::Label>();
}

void BuildDetails(engine::GameObject& panel, StatusCtr& status) {
  status.infoTxt = &Caption(panel, "infoTxt");
  status.infoTxt2 = &Caption(panel, "infoTxt2");

  engine::GameObject& attributes = panel.CreateChild("attributeTxts");
  // The position in this list is the index in attributeTxts: "VIT" goes to attributeTxts[2].
  // Reordering the names would put values under the wrong captions.
  constexpr std::array<const char*, 5> ATTRIBUTES = {"STR", "MAG", "VIT", "AGI", "LUK"};
  for (size_t i = 0; i < ATTRIBUTES.size(); ++i)
    status.attributeTxts[i] = &Stat(attributes, ATTRIBUTES[i], ATTRIBUTES[i]);

  engine::GameObject& totals = panel.CreateChild("statusTxts");
  constexpr std::array<const char*, 4> TOTALS = {"HP", "ATK", "MATK", "DEF"};
  for (size_t i = 0; i < TOTALS.size(); ++i)
    status.statusTxts[i] = &Stat(totals, TOTALS[i], TOTALS[i]);

  // The fourth of these is not written by the screen; it has no place here.
  engine::GameObject& stats = panel.CreateChild("statsTxts");
  struct Named {
    size_t index;
    const char* name;
    const char* caption;
  };
  // Indices are written out because they skip 3: "evade" is at position 3 of this table but
  // belongs in statsTxts[4]. Using the loop position would shift the last two values.
  constexpr std::array<Named, 5> STATS = {{{0, "critPer", "会心率"},
                                           {1, "critDmg", "会心ダメ"},
                                           {2, "guard", "ガード"},
                                           {4, "evade", "回避"},
                                           {5, "hit", "命中"}}};
  for (const Named& s : STATS) status.statsTxts[s.index] = &Stat(stats, s.name, s.caption);

  status.rightPanelParent = &panel.CreateChild("rightPanelParent");
  // Only the recipes are stored here; no slot, title or skill row exists yet.
  status.equipPrefab = EquipTemplate();
  status.titleIgnoreRayoutPrefab = TitleTemplate("title");

  status.skillParent = &panel.CreateChild("skillParent");
  status.skillPrefab = SkillTemplate();
  status.skillTitlePrefab = TitleTemplate("skillTitle");
  status.equippableParentPrefab = EquippablesTemplate();
  status.equippablePrefab = EquippableTemplate();

  CaptionedButton<&StatusCtr::TapAutoEquipBtn>(panel, status, "autoEquipBtn", "おまかせ装備");
  CaptionedButton<&StatusCtr::TapAllRemoveBtn>(panel, status, "allRemoveBtn", "全て外す");
  CaptionedButton<&StatusCtr::TapDismiss>(panel, status, "dismissBtn", "解雇");
}

// The item picker: the shared item list with an equip and a close button, one
// item picked at a time.
void BuildPicker(engine::GameObject& panel, StatusCtr& status) {
  ItemView& view = BuildItemView(panel);
  // The shared list may come with a multi-selection toggle. It is hidden from the player and also
  // removed from the view's field, so the view no longer holds a switch for picking several items.
  if (engine::Toggle* multi = view.multiSelect.Get()) {
    multi->GetGameObject().SetActive(false);
    view.multiSelect = nullptr;
  }
  status.itemView = &view;
  // Both buttons are children of the item view's object, not of the panel, so they belong to the
  // picker. Equipping is handled by the view itself, closing by the status screen.
  engine::GameObject& equip = view.GetGameObject().CreateChild("equipBtn");
  Bind<ItemView, &ItemView::TapEquip>(equip, view);
  Caption(equip, "text", "装備する");
  CaptionedButton<&StatusCtr::CloseItemView>(view.GetGameObject(), status, "closeBtn", "閉じる");
}

void BuildParty(engine::GameObject& panel, StatusCtr& status) {
  engine::GameObject& party = panel.CreateChild("tacticsPlayerBtns");
  Caption(party, "title", "パーティー");
  // Positions count from 1 to PARTY_MAX inclusive, while the list counts from 0: position 1 is
  // object "pos1", shows "P1" and is the first entry added to tacticsPlayerBtns.
  for (int32_t position = 1; position <= StatusCtr::PARTY_MAX; ++position) {
    engine::GameObject& object = party.CreateChild("pos" + std::to_string(position));
    auto& btn = object.AddComponent<TacticsPlayerBtn>();
    btn.position = position;
    object.AddComponent<engine::Button>().onClick.AddListener(
        [ref = engine::Ref<TacticsPlayerBtn>(&btn)] {
          if (TacticsPlayerBtn* b = ref.Get()) b->Tap();
        });
    Caption(object, "positionTxt", "P" + std::to_string(position));
    // Each slot has two alternative contents, one for a member and one for an empty place. Both
    // are built here and handed to the button component, which can then switch between them.
    engine::GameObject& filled = object.CreateChild("playerParent");
    btn.playerParent = &filled;
    btn.playerImage = &scene::SkinnedPicture(filled, "image");
    btn.desc = &Caption(filled, "desc");
    engine::GameObject& empty = object.CreateChild("nonPlayerParent");
    btn.nonPlayerParent = &empty;
    btn.image = &scene::SkinnedPicture(empty, "image");
    status.tacticsPlayerBtns.emplace_back(&btn);
  }

  engine::GameObject& chooser = panel.CreateChild("tacticsPlayerSelectPanel");
  Caption(chooser, "title", "パーティーに入れる仲間");
  status.tacticsPlayerSelectPanel = &chooser;
  status.tacticsPlayerSelectParent = &chooser.CreateChild("tacticsPlayerSelectParent");
  status.tacticsPlayerSelectBtnPrefab = CandidateTemplate();
  CaptionedButton<&StatusCtr::CloseTacticsPlayerSelect>(chooser, status, "closeBtn", "閉じる");
}

}  // namespace

void BuildStatus(engine::GameObject& panel) {
  auto& status = panel.AddComponent<StatusCtr>();

  engine::GameObject& roster = panel.CreateChild("playerParent");
  auto& group = roster.AddComponent<engine::ToggleGroup>();
  // Once a character is selected, tapping the same entry again must not clear the selection.
  group.SetAllowSwitchOff(false);
  status.playerParent = &roster;
  status.playerPrefab = PlayerTemplate();

  BuildDetails(panel, status);
  BuildParty(panel, status);
  BuildPicker(panel, status);
}

}  // namespace tabiji
