#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/SingletonComponent.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Slider.h"
#include "ui/RebirthTgl.h"

namespace tabiji {

class IQuestMap;

// The settings screen: the music and effect volumes (saved when a slider is let
// go), the help page, quitting, the discard of all spare equipment, the save's
// export and import, and rebirth. Once the place with id 45 is cleared, the
// player may start over with the first party, keeping materials, craft counts,
// stones and the rebirth values, and spends the rebirth points each rebirth
// earns on three bonuses whose price rises with their level. Every change is
// saved as one action; a failed save puts the game back.
class SettingCtr : public SingletonComponent<SettingCtr> {
 public:
  static constexpr int32_t REBIRTH_PLACE_ID = 45;
  static constexpr std::string_view VERSION = "v0.05";
  static constexpr std::string_view REBIRTH_CAPTION = "転生";
  static constexpr std::string_view NEED_CLEAR = "嘆きの間のクリアが必要";
  static constexpr std::string_view NOT_ENOUGH_POINT = "転生ポイントが足りません";
  static constexpr std::string_view LEVEL_AT_END = "これ以上レベルを上げられません";
  static constexpr std::string_view REBIRTH_DONE = "転生しました\nゲームを再起動してください";
  // A second rebirth before the restart would pay its points again for the same clear.
  static constexpr std::string_view RESTART_FIRST = "ゲームを再起動してください";
  // The export sits in the save's own folder under this name; the import reads it back.
  static constexpr std::string_view EXPORT_FILE = "tabiji-export.json";

  engine::Ref<engine::Label> rebirthMenuTxt;
  engine::Ref<engine::Label> expLvTxt;
  engine::Ref<engine::Label> moneyLvTxt;
  engine::Ref<engine::Label> advTimeLvTxt;
  engine::Ref<engine::Label> rebirthPointTxt;
  engine::Ref<engine::GameObject> rebirthPanel;
  // One exclusive group; each object carries a Toggle.
  std::vector<engine::Ref<RebirthTgl>> rebirthTgls;
  engine::Ref<engine::Slider> bgm;
  engine::Ref<engine::Slider> se;
  engine::Ref<engine::Label> versionTxt;
  // The quest map holding the running adventure; none until the scene has one.
  IQuestMap* questMap = nullptr;

  // The bottom menu calls it when this screen's tab turns on.
  void Open();
  void OpenRebirthPanel();
  void CloseRebirthPanel();
  void TapRebirthBtn();
  void TapRebirthLvUpBtn();
  void PointerUpBGMSlider();
  void PointerUpSESlider();
  void Quit();
  void AllRemoveEquips();
  void Help();
  void TapExportBtn();
  void TapImportBtn();

  // The price of bonus level `nextLv`.
  static int64_t NeedLvUpPoint(int32_t nextLv) { return static_cast<int64_t>(nextLv) * 5; }
  // Where the export goes: beside the save, or empty for a save without a file.
  std::string ExportPath();

 protected:
  void Start() override;

 private:
  bool CanRebirth() const;
  void InitRebirthLvs();
  void ShowRebirthPoint();
  void Rebirth();
  void AfterRebirth();
  void LvUp(int32_t type, int64_t price);
  void SaveVolumes();

  // Set by a rebirth; the clears it deleted from the save stay in memory until the restart.
  bool reborn_ = false;
  void Import(const std::string& path);
};

}  // namespace tabiji
