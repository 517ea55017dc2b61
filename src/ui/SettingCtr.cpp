/*
 * Handles the taps and sliders of the settings screen and passes the work to the game, sound and
 * save singletons. Risky steps go through Ask, which shows the dialog and runs the step only on
 * OK. Level-ups and the equipment discard remember the old values, change the game inside a save
 * action and put the values back when the store throws. Rebirth instead hands a callback to
 * GameMgr and finishes the screen's part there. A successful import ends the game, because what is
 * in memory no longer matches the save.
 */
#include "ui/SettingCtr.h"

#include <algorithm>
#include <filesystem>
#include <limits>
#include <memory>

#include "characters/PartyMgr.h"
#include "core/AppSettings.h"
#include "core/GameMgr.h"
#include "engine/Log.h"
#include "engine/Platform.h"
#include "engine/save/SaveArchive.h"
#include "engine/save/SqliteSaveStore.h"
#include "engine/widgets/Toggle.h"
#include "items/InventoryMgr.h"
#include "save/SaveMgr.h"
#include "town/IQuestMap.h"
#include "ui/NortifyMgr.h"
#include "ui/SoundMgr.h"

namespace tabiji {
namespace {

constexpr const char* CHANNEL = "ui";

// Returns a reference into the game, so LvUp can raise the level and restore it in place. A type
// other than 0 or 1 falls to the adventure time, and LabelOf must keep the same mapping.
int32_t& LevelOf(GameMgr& game, int32_t type) {
  if (type == 0) return game.expLv;
  if (type == 1) return game.moneyLv;
  return game.advTimeLv;
}

const char* LabelOf(int32_t type) {
  if (type == 0) return "経験値の心得: Lv";
  if (type == 1) return "お金の心得: Lv";
  return "探索の心得: Lv";
}

void Toast(std::string_view text) {
  if (NortifyMgr* nortify = NortifyMgr::Instance()) nortify->Do(std::string(text));
}

// Runs `onOk` when the player answers OK to `question`.
template <class OnOk>
void Ask(std::string question, SettingCtr* self, OnOk onOk) {
  // Does nothing more when there is no dialog or no OK button, so `onOk` then does not run. The
  // listener is added after the one that hides the panel, which means the dialog is already closed
  // when `onOk` starts. The screen is held by handle, as it may be gone by the time of the answer.
  NortifyMgr* nortify = NortifyMgr::Instance();
  engine::Ref<Confirm> confirm =
      nortify != nullptr ? nortify->Confirm(std::move(question)) : engine::Ref<Confirm>();
  if (!confirm || !confirm->ok) return;
  confirm->ok->onClick.AddListener([screen = engine::Ref<SettingCtr>(self), onOk] {
    if (SettingCtr* s = screen.Get()) onOk(*s);
  });
}

}  // namespace

void SettingCtr::Start() {
  SoundMgr* sound = SoundMgr::Instance();
  // Set without notifying, so showing the current volume does not count as the player moving the
  // slider.
  if (engine::Slider* slider = bgm.Get()) slider->SetValueWithoutNotify(sound->BGMVolume());
  if (engine::Slider* slider = se.Get()) slider->SetValueWithoutNotify(sound->SEVolume());
  if (engine::Label* label = versionTxt.Get()) label->SetText(std::string(VERSION));
}

void SettingCtr::Open() {
  // Until the needed place is cleared, the caption stays as the scene set it.
  if (!CanRebirth()) return;
  if (engine::Label* label = rebirthMenuTxt.Get()) label->SetText(std::string(REBIRTH_CAPTION));
}

bool SettingCtr::CanRebirth() const {
  const auto& cleared = GameMgr::Instance()->cleardDataList;
  return std::any_of(cleared.begin(), cleared.end(),
                     [](const ClearData& c) { return c.placeId == REBIRTH_PLACE_ID; });
}

void SettingCtr::OpenRebirthPanel() {
  if (!CanRebirth()) {
    Toast(NEED_CLEAR);
    return;
  }
  if (engine::GameObject* panel = rebirthPanel.Get()) panel->SetActive(true);
  // The numbers are read afresh at each opening, since levels and points may have changed while
  // the panel was closed.
  InitRebirthLvs();
}

void SettingCtr::CloseRebirthPanel() {
  if (engine::GameObject* panel = rebirthPanel.Get()) panel->SetActive(false);
}

void SettingCtr::InitRebirthLvs() {
  const GameMgr& game = *GameMgr::Instance();
  if (engine::Label* label = expLvTxt.Get()) label->SetText(std::to_string(game.expLv));
  if (engine::Label* label = moneyLvTxt.Get()) label->SetText(std::to_string(game.moneyLv));
  if (engine::Label* label = advTimeLvTxt.Get()) label->SetText(std::to_string(game.advTimeLv));
  ShowRebirthPoint();
}

void SettingCtr::ShowRebirthPoint() {
  if (engine::Label* label = rebirthPointTxt.Get()) {
    label->SetText(std::to_string(GameMgr::Instance()->rebirthPoint));
  }
}

void SettingCtr::TapRebirthBtn() {
  if (reborn_) {
    Toast(RESTART_FIRST);
    return;
  }
  Ask("転生しますか？\n引き継ぎ可能:素材、製造回数、スキップ石\n入手転生ポイント5\n*"
      "ゲームの再起動が必要です",
      this, [](SettingCtr& s) { s.Rebirth(); });
}

void SettingCtr::Rebirth() {
  // TapRebirthBtn tested the flag before asking; this tests it again at the moment of the answer.
  if (reborn_) return;
  // On a failed save the game is as it was and the player is offered a retry;
  // the rest follows once the rebirth is saved, by the retry too.
  GameMgr::Instance()->Rebirth([self = engine::Ref<SettingCtr>(this)] {
    if (SettingCtr* s = self.Get()) s->AfterRebirth();
  });
}

void SettingCtr::AfterRebirth() {
  // Reached only through the callback, so a rebirth that has not gone through leaves the flag
  // clear and the button usable.
  reborn_ = true;
  // The save no longer holds the running adventure; the map lets go of it too.
  GameMgr::Instance()->resumedAdventure.reset();
  if (questMap != nullptr && questMap->HasAdventure()) questMap->DestroyAdventure();
  // The panel may still be open with the old numbers, so they are drawn again.
  InitRebirthLvs();
  Toast(REBIRTH_DONE);
}

// Takes the first toggle that is on, refuses at the level cap, and otherwise asks with the next
// level and its price. Whether the points suffice is checked in LvUp, after OK, so the question
// appears even when the player cannot pay.
void SettingCtr::TapRebirthLvUpBtn() {
  const RebirthTgl* chosen = nullptr;
  for (const auto& ref : rebirthTgls) {
    const RebirthTgl* tgl = ref.Get();
    const auto* toggle = tgl != nullptr ? tgl->GetComponent<engine::Toggle>() : nullptr;
    if (toggle != nullptr && toggle->IsOn()) {
      chosen = tgl;
      break;
    }
  }
  if (chosen == nullptr) return;
  const int32_t type = chosen->type;
  const int32_t level = LevelOf(*GameMgr::Instance(), type);
  // A level whose next one the counters cannot hold is the last.
  if (level >= std::numeric_limits<int32_t>::max() / 5 - 1) {
    engine::Log::Warning(CHANNEL, "Rebirth bonus " + std::to_string(type) +
                                      " is at its last level " + std::to_string(level));
    Toast(LEVEL_AT_END);
    return;
  }
  // The price belongs to the level being bought: going from 3 to 4 costs 4 * 5 = 20 points.
  const int64_t price = NeedLvUpPoint(level + 1);
  Ask(std::string(LabelOf(type)) + std::to_string(level + 1) +
          "\n必要転生ポイント:" + std::to_string(price),
      this, [type, price](SettingCtr& s) { s.LvUp(type, price); });
}

// Pays `price` and raises the bonus by one, as a pair: either both changes are saved or both are
// undone. The price is the one shown in the question, so the player pays what was agreed.
void SettingCtr::LvUp(int32_t type, int64_t price) {
  GameMgr* game = GameMgr::Instance();
  if (game->rebirthPoint < price) {
    Toast(NOT_ENOUGH_POINT);
    return;
  }
  int32_t& level = LevelOf(*game, type);
  // Copied before the action starts, because `level` is a reference and would otherwise give back
  // the raised value.
  const int32_t oldPoint = game->rebirthPoint;
  const int32_t oldLevel = level;
  try {
    // The action lives only inside the try block, so it has ended by the time the catch restores
    // the numbers.
    auto action = SaveMgr::Instance()->BeginAction();
    game->rebirthPoint -= static_cast<int32_t>(price);
    ++level;
    SaveMgr::Instance()->SaveRebirthPoints();
  } catch (const engine::SaveStoreError&) {
    game->rebirthPoint = oldPoint;
    level = oldLevel;
  }
  // Runs after success and after failure, so the panel shows the values the game really holds.
  InitRebirthLvs();
}

void SettingCtr::PointerUpBGMSlider() {
  if (engine::Slider* slider = bgm.Get()) SoundMgr::Instance()->SetBGMVolume(slider->Value());
  SaveVolumes();
}

void SettingCtr::PointerUpSESlider() {
  if (engine::Slider* slider = se.Get()) SoundMgr::Instance()->SetSEVolume(slider->Value());
  SaveVolumes();
}

void SettingCtr::SaveVolumes() {
  try {
    auto action = SaveMgr::Instance()->BeginAction();
    SaveMgr::Instance()->SaveVol();
  } catch (const engine::SaveStoreError&) {
    // The player was told; the volume stays as heard, and the retry saves it.
  }
}

void SettingCtr::Quit() {
  engine::Platform::Get()->Quit();
}

void SettingCtr::Help() {
  engine::Platform::Get()->OpenURL(AppSettings::Current().helpPageUrl);
}

void SettingCtr::AllRemoveEquips() {
  Ask("所持装備品をまとめて破棄しますか?\n(お気に入り、装備済み、素材は除く)", this,
      [](SettingCtr&) {
        InventoryMgr* inventory = GameMgr::Instance()->inventoryMgr;
        // A copy of the whole list, taken before anything is removed; the catch puts it back if
        // the discard cannot be saved.
        const auto before = inventory->items;
        try {
          auto action = SaveMgr::Instance()->BeginAction();
          inventory->AllRemoveNotFavAndNotEquipedEquips();
          SaveMgr::Instance()->SaveEquips();
        } catch (const engine::SaveStoreError&) {
          inventory->items = before;
        }
      });
}

// Only an SQLite save with a real file has a folder to use; any other store, an empty path or an
// in-memory database gives an empty string. A save at data/game.db gives data/tabiji-export.json,
// and a bare file name gives just the export's name, relative to the working directory.
std::string SettingCtr::ExportPath() {
  auto* store = dynamic_cast<engine::SqliteSaveStore*>(&SaveMgr::Instance()->Store());
  if (store == nullptr || store->Path().empty() || store->Path() == ":memory:") return {};
  return (std::filesystem::path(store->Path()).parent_path() / EXPORT_FILE).string();
}

void SettingCtr::TapExportBtn() {
  const std::string path = ExportPath();
  auto* store = dynamic_cast<engine::SqliteSaveStore*>(&SaveMgr::Instance()->Store());
  if (path.empty() || store == nullptr) {
    engine::Log::Warning(CHANNEL, "This save has no folder to export to");
    Toast("このセーブデータは書き出せません");
    return;
  }
  try {
    engine::SaveArchive::Export(*store, path);
  } catch (const engine::SaveStoreError& e) {
    engine::Log::Error(CHANNEL, std::string("The export failed: ") + e.what());
    Toast("書き出せませんでした");
    return;
  }
  Toast("セーブデータを書き出しました\n" + std::string(EXPORT_FILE));
}

void SettingCtr::TapImportBtn() {
  const std::string path = ExportPath();
  if (path.empty() || !std::filesystem::exists(path)) {
    Toast("読み込むファイルがありません\n" + std::string(EXPORT_FILE));
    return;
  }
  // The path is captured by value, so the import reads the same file that was looked for before
  // the question.
  Ask("書き出したファイルでセーブデータを置き換えますか?\n*ゲームは終了します", this,
      [path](SettingCtr& s) { s.Import(path); });
}

// Replaces the save with the file's content. A refused import tells the player why, by the error's
// kind, and returns with the game still running; only success goes on to quit.
void SettingCtr::Import(const std::string& path) {
  auto* store = dynamic_cast<engine::SqliteSaveStore*>(&SaveMgr::Instance()->Store());
  if (store == nullptr) return;
  try {
    engine::SaveArchive::Import(*store, path);
  } catch (const engine::SaveStoreError& e) {
    engine::Log::Warning(CHANNEL, std::string("The import was refused: ") + e.what());
    switch (e.kind()) {
      case engine::SaveStoreError::Kind::Newer:
        Toast("新しいバージョンのファイルのため読み込めません");
        break;
      case engine::SaveStoreError::Kind::Damaged:
        Toast("ファイルが壊れているため読み込めません");
        break;
      default:
        Toast("読み込めませんでした");
    }
    return;
  }
  // The game in memory is the old one; it must not write over the new save.
  engine::Log::Info(CHANNEL, "The save was replaced by " + path + "; quitting");
  engine::Platform::Get()->Quit();
}

}  // namespace tabiji
