/*
 * Fills the settings panel with sliders, buttons, labels and the rebirth panel, and hands the
 * parts that change later to a SettingCtr. BuildSetting adds that controller first, because the
 * helpers need it as the target of their listeners. From then on control runs from a widget's
 * event through an engine::Ref to one of the controller's member functions. The rebirth panel is
 * built last, with one toggle per entry of BONUSES.
 */
#include <array>
#include <string>

#include "engine/GameObject.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Slider.h"
#include "engine/widgets/Toggle.h"
#include "engine/widgets/ToggleGroup.h"
#include "scene/SceneParts.h"
#include "ui/RebirthTgl.h"
#include "ui/SettingCtr.h"

// The settings screen's parts carry no sizes or places: its skin lays them out.

namespace tabiji {
namespace {

struct Bonus {
  const char* name;
  const char* label;
  int32_t type;
};

// The type numbers are matched again in BuildRebirthPanel, where each picks the controller field
// for its level label. A new entry needs a branch there too, or its label stays out of the
// controller's reach. The first entry is the one selected at the start.
constexpr std::array<Bonus, 3> BONUSES = {{
    {"exp", "経験値の心得", 0},
    {"money", "お金の心得", 1},
    {"advTime", "探索の心得", 2},
}};

engine::Label& Caption(engine::GameObject& parent, const char* name, std::string text) {
  auto& label = parent.CreateChild(name).AddComponent<engine::Label>();
  label.SetText(std::move(text));
  return label;
}

// A button named `name` with a caption "text" that runs `tap` on the screen.
template <class Tap>
engine::Label& Button(engine::GameObject& parent, SettingCtr& screen, const char* name,
                      const char* text, Tap tap) {
  engine::GameObject& object = parent.CreateChild(name);
  // The listener keeps a Ref, not a bare reference, and looks the screen up at each tap; when
  // Get() yields null, the tap does nothing.
  object.AddComponent<engine::Button>().onClick.AddListener(
      [ref = engine::Ref<SettingCtr>(&screen), tap] {
        if (SettingCtr* s = ref.Get()) (s->*tap)();
      });
  return Caption(object, "text", text);
}

// A slider that runs `release` on the screen when it is let go, not while it is dragged. The
// released value is dropped, since `release` takes no argument.
template <class Release>
engine::Slider& Volume(engine::GameObject& parent, SettingCtr& screen, const char* name,
                       const char* text, Release release) {
  engine::GameObject& object = parent.CreateChild(name);
  auto& slider = object.AddComponent<engine::Slider>();
  slider.SetValueWithoutNotify(1.0f);
  slider.onReleased.AddListener([ref = engine::Ref<SettingCtr>(&screen), release](float) {
    if (SettingCtr* s = ref.Get()) (s->*release)();
  });
  Caption(object, "label", text);
  return slider;
}

void BuildRebirthPanel(engine::GameObject& screen, SettingCtr& setting) {
  engine::GameObject& panel = screen.CreateChild("rebirthPanel");
  setting.rebirthPanel = &panel;
  Caption(panel, "title", "転生");
  Caption(panel, "pointCaption", "転生ポイント");
  setting.rebirthPointTxt = &Caption(panel, "rebirthPointTxt", "0");

  engine::GameObject& tgls = panel.CreateChild("rebirthTgls");
  auto& group = tgls.AddComponent<engine::ToggleGroup>();
  // One bonus has to stay chosen: tapping the selected toggle must not leave the group without a
  // selection.
  group.SetAllowSwitchOff(false);
  for (const Bonus& b : BONUSES) {
    engine::GameObject& object = tgls.CreateChild(b.name);
    auto& toggle = object.AddComponent<engine::Toggle>();
    toggle.SetGroup(&group);
    auto& tgl = object.AddComponent<RebirthTgl>();
    tgl.type = b.type;
    setting.rebirthTgls.emplace_back(&tgl);
    Caption(object, "label", b.label);
    engine::Label& level = Caption(object, "lvTxt", "0");
    // Each level label goes to its own field: "money" has type 1, so its label becomes moneyLvTxt.
    if (b.type == 0) setting.expLvTxt = &level;
    if (b.type == 1) setting.moneyLvTxt = &level;
    if (b.type == 2) setting.advTimeLvTxt = &level;
  }
  // Done after the loop, once the toggles exist and share their group. It turns on "exp", the
  // front entry, without telling listeners; front() is valid because BONUSES is not empty.
  setting.rebirthTgls.front()->GetComponent<engine::Toggle>()->SetIsOnWithoutNotify(true);

  Button(panel, setting, "lvUpBtn", "レベルアップ", &SettingCtr::TapRebirthLvUpBtn);
  Button(panel, setting, "rebirthBtn", "転生する", &SettingCtr::TapRebirthBtn);
  Button(panel, setting, "closeBtn", "閉じる", &SettingCtr::CloseRebirthPanel);
  // The panel starts inactive, so the settings screen first appears without it.
  panel.SetActive(false);
}

}  // namespace

void BuildSetting(engine::GameObject& panel) {
  auto& setting = panel.AddComponent<SettingCtr>();
  setting.bgm = &Volume(panel, setting, "bgm", "BGM", &SettingCtr::PointerUpBGMSlider);
  setting.se = &Volume(panel, setting, "se", "効果音", &SettingCtr::PointerUpSESlider);
  // The screen's buttons, in the order they are listed.
  engine::GameObject& menu = panel.CreateChild("menu");
  // The caption until rebirth is possible: what it is stays a surprise.
  setting.rebirthMenuTxt =
      &Button(menu, setting, "rebirthMenuBtn", "？？？", &SettingCtr::OpenRebirthPanel);
  Button(menu, setting, "allRemoveBtn", "装備品をまとめて破棄", &SettingCtr::AllRemoveEquips);
  Button(menu, setting, "exportBtn", "セーブデータを書き出す", &SettingCtr::TapExportBtn);
  Button(menu, setting, "importBtn", "セーブデータを読み込む", &SettingCtr::TapImportBtn);
  Button(menu, setting, "helpBtn", "ヘルプ", &SettingCtr::Help);
  Button(menu, setting, "quitBtn", "ゲームを終了", &SettingCtr::Quit);
  setting.versionTxt = &Caption(panel, "versionTxt", "");
  BuildRebirthPanel(panel, setting);
}

}  // namespace tabiji
