/*
 * Builds the developer panel: number fields with a keypad for the selected one, a set of command
 * buttons, and the buttons that open and close it. The fields, keys and commands act on one
 * DebugCtr, through references that the listeners check before use. Its typing member links the
 * parts: selecting a field points it at that field's label. BuildDebug finds other screens by
 * their path on the canvas, so the battle, quest and menu screens have to be built before it.
 */
#include <array>
#include <string>

#include "battle/BattleWatch.h"
#include "debug/DebugCtr.h"
#include "engine/GameObject.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Toggle.h"
#include "engine/widgets/ToggleGroup.h"
#include "scene/SceneParts.h"
#include "town/QuestCtr.h"

// The developer panel's parts carry no sizes or places: its skin lays them out.

namespace tabiji {
namespace {

// One row of the command table: name becomes the button object's name and caption its text. The
// table's length is written out, so a new row needs it raised, while a length above the number of
// rows would leave null pointers here.
struct Command {
  const char* name;
  const char* caption;
  // A plain function pointer, so a row's lambda can capture nothing and has to write its arguments
  // in its body.
  void (*run)(DebugCtr&);
};

// The buttons in panel order, with the arguments fixed here.
const std::array<Command, 18> COMMANDS = {{
    {"QuickQuestAdv", "冒険開始", [](DebugCtr& d) { d.QuickQuestAdv(1); }},
    {"QuickBattle", "即戦闘", [](DebugCtr& d) { d.QuickBattle(1); }},
    {"QuickEndQuestAdv", "即勝利", [](DebugCtr& d) { d.QuickEndQuestAdv(); }},
    {"AllKill", "敵全滅", [](DebugCtr& d) { d.AllKill(); }},
    {"AddMoney", "お金+10000", [](DebugCtr& d) { d.AddMoney(10000); }},
    {"AddExp", "経験値+1000", [](DebugCtr& d) { d.AddExp(1000); }},
    {"AddPoint", "開拓pt+100", [](DebugCtr& d) { d.AddPoint(100); }},
    {"AddRareEquipByRank", "レア装備", [](DebugCtr& d) { d.AddRareEquipByRank(1); }},
    {"AddAllIngs", "素材すべて", [](DebugCtr& d) { d.AddAllIngs(); }},
    {"AddIng1", "素材1+5", [](DebugCtr& d) { d.AddIng1(); }},
    {"AddIng2", "素材2+5", [](DebugCtr& d) { d.AddIng2(); }},
    {"RemoveAllIngs", "素材削除", [](DebugCtr& d) { d.RemoveAllIngs(); }},
    {"HireAll", "全職雇用", [](DebugCtr& d) { d.HireAll(10); }},
    {"RemoveNotPartyPlayers", "控え削除", [](DebugCtr& d) { d.RemoveNotPartyPlayers(); }},
    {"InvestAll", "全開拓", [](DebugCtr& d) { d.InvestAll(); }},
    {"OpenPlace", "全地域", [](DebugCtr& d) { d.OpenPlace(); }},
    {"ShowNortify", "通知", [](DebugCtr& d) { d.ShowNortify(); }},
    {"Rate", "レビュー依頼", [](DebugCtr& d) { d.Rate(); }},
}};

engine::Label& Caption(engine::GameObject& parent, const char* name, std::string text) {
  auto& label = parent.CreateChild(name).AddComponent<engine::Label>();
  label.SetText(std::move(text));
  return label;
}

// The callable's type is a template parameter, so lambdas with different captures all fit. The
// caption becomes a child named "text".
template <class Run>
void CaptionedButton(engine::GameObject& parent, const std::string& name, std::string caption,
                     Run run) {
  engine::GameObject& object = parent.CreateChild(name);
  object.AddComponent<engine::Button>().onClick.AddListener(std::move(run));
  Caption(object, "text", std::move(caption));
}

// A number field: a toggle that makes it the keypad's, its caption and its text.
engine::Label& Field(engine::GameObject& parent, engine::ToggleGroup& group, DebugCtr& debug,
                     const char* name, const char* caption) {
  engine::GameObject& object = parent.CreateChild(name);
  auto& toggle = object.AddComponent<engine::Toggle>();
  toggle.SetGroup(&group);
  Caption(object, "label", caption);
  engine::Label& text = Caption(object, "text", "");
  toggle.onValueChanged.AddListener(
      [ref = engine::Ref<DebugCtr>(&debug), field = engine::Ref<engine::Label>(&text)](bool on) {
        // Only switching on is acted on. When the choice moves, the old field's off event is
        // ignored, so it cannot undo the new field's, whichever comes first.
        if (DebugCtr* d = ref.Get(); d != nullptr && on) d->typing = field;
      });
  return text;
}

}  // namespace

void BuildDebug(engine::GameObject& canvas) {
  engine::GameObject& panel = canvas.CreateChild("DebugCtr");
  auto& debug = panel.AddComponent<DebugCtr>();
  // A failed lookup leaves the member as DebugCtr initialised it, and the panel is still built.
  if (engine::GameObject* battle = canvas.Find("BattleWatch")) {
    debug.watch = battle->GetComponent<BattleWatch>();
  }
  if (engine::GameObject* quest = canvas.Find("MenuCtr/menuPanels/quest")) {
    debug.questMap = quest->GetComponent<QuestCtr>();
  }
  engine::Ref<DebugCtr> ref(&debug);

  engine::GameObject& fields = panel.CreateChild("fields");
  auto& group = fields.AddComponent<engine::ToggleGroup>();
  group.SetAllowSwitchOff(false);
  debug.commonInputField = &Field(fields, group, debug, "commonInputField", "数値");
  debug.difficultInputField = &Field(fields, group, debug, "difficultInputField", "難易度");
  // Selected after Field has added its listener, so the change can reach it and set typing. As the
  // group forbids switching off, tapping the selected field again does not clear it.
  fields.Find("commonInputField")->GetComponent<engine::Toggle>()->SetIsOn(true);

  engine::GameObject& keys = panel.CreateChild("keys");
  // The digits run as on a phone's keypad, with 0 last. For 7 this makes the object key7,
  // captioned 7, which calls TypeDigit(7).
  for (int32_t digit : {1, 2, 3, 4, 5, 6, 7, 8, 9, 0}) {
    CaptionedButton(keys, "key" + std::to_string(digit), std::to_string(digit), [ref, digit] {
      if (DebugCtr* d = ref.Get()) d->TypeDigit(digit);
    });
  }
  CaptionedButton(keys, "clear", "C", [ref] {
    if (DebugCtr* d = ref.Get()) d->ClearField();
  });

  engine::GameObject& commands = panel.CreateChild("commands");
  for (const Command& c : COMMANDS) {
    // The function pointer is copied, so the listener keeps nothing of the loop's reference.
    CaptionedButton(commands, c.name, c.caption, [ref, run = c.run] {
      if (DebugCtr* d = ref.Get()) run(*d);
    });
  }
  CaptionedButton(panel, "closeBtn", "閉じる", [object = engine::Ref<engine::GameObject>(&panel)] {
    if (engine::GameObject* p = object.Get()) p->SetActive(false);
  });
  panel.SetActive(false);

  // Opened from the settings screen's list.
  if (engine::GameObject* menu = canvas.Find("MenuCtr/menuPanels/setting/menu")) {
    // This button sits outside the panel, so it can be tapped while the panel is hidden. Without
    // the settings menu no opener is made.
    CaptionedButton(*menu, "debugBtn", "デバッグ",
                    [object = engine::Ref<engine::GameObject>(&panel)] {
                      if (engine::GameObject* p = object.Get()) p->SetActive(true);
                    });
  }
}

}  // namespace tabiji
