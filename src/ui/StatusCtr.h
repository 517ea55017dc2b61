#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "core/SingletonComponent.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/Template.h"
#include "engine/widgets/Label.h"
#include "items/Bodypart.h"
#include "ui/ItemView.h"
#include "ui/PlayerTgl.h"

namespace tabiji {

class Equip;
class Player;
class TacticsPlayerBtn;
class TacticsPlayerTgl;

// The status screen: the roster, strongest first, and for the selected
// adventurer the name, job, level, attributes, stats, skills and six slots;
// equipping slot by slot (through the item picker) or automatically, taking all
// off, dismissal, and the party's five positions with the chooser of an
// adventurer for an empty one. Every change is saved as one action; when the
// save fails, the roster goes back to what the save holds and the player is told.
//
// The selection follows the adventurer: a rebuild selects the one selected
// before, and after a dismissal the one just above the dismissed one.
class StatusCtr : public SingletonComponent<StatusCtr> {
 public:
  static constexpr std::string_view IN_PARTY_REFUSED = "Partyに入っている人は解雇不可";
  static constexpr std::string_view LAST_ONE_REFUSED = "最低一人必要です";
  static constexpr std::string_view ADVENTURING_REFUSED = "探索中は変更不可";
  static constexpr std::string_view PARTY_FULL_REFUSED = "パーティー上限は5人";
  static constexpr std::string_view NOTHING_FITS = "装備できるアイテムがありません";
  static constexpr std::string_view SAVE_FAILED = "保存できなかったため、変更を取り消しました";
  static constexpr int32_t PARTY_MAX = 5;

  // One roster entry: a root with a Toggle and a PlayerTgl.
  engine::Template playerPrefab;
  // Holds the entries and carries their ToggleGroup.
  engine::Ref<engine::GameObject> playerParent;
  engine::Ref<engine::Label> infoTxt;
  engine::Ref<engine::Label> infoTxt2;
  // STR, MAG, VIT, AGI, LUK.
  std::array<engine::Ref<engine::Label>, 5> attributeTxts;
  // HP, ATK, MATK, DEF.
  std::array<engine::Ref<engine::Label>, 4> statusTxts;
  // Critical rate, critical damage, guard, (kept as the scene wrote it), evade, hit.
  std::array<engine::Ref<engine::Label>, 6> statsTxts;
  // The equipment column, rebuilt at every draw.
  engine::Ref<engine::GameObject> rightPanelParent;
  // One slot: a root with a BodypartBtn.
  engine::Template equipPrefab;
  // A heading (a root with a Label, or a Label below it) that the slots' layout ignores.
  engine::Template titleIgnoreRayoutPrefab;
  engine::Ref<engine::GameObject> skillParent;
  // One skill row: a root with a SkillInfoPanel.
  engine::Template skillPrefab;
  engine::Template skillTitlePrefab;
  // A row of category icons, and one icon (a root with an Image).
  engine::Template equippableParentPrefab;
  engine::Template equippablePrefab;
  // The item picker; hidden until a slot is tapped.
  engine::Ref<ItemView> itemView;
  std::vector<engine::Ref<TacticsPlayerBtn>> tacticsPlayerBtns;
  engine::Ref<engine::GameObject> tacticsPlayerSelectPanel;
  engine::Ref<engine::GameObject> tacticsPlayerSelectParent;
  // One candidate: a root with a TacticsPlayerTgl.
  engine::Template tacticsPlayerSelectBtnPrefab;
  int32_t selectedTacticsPos = 0;
  engine::Ref<PlayerTgl> currentPlayerTgl;
  Bodypart currentBodypart = Bodypart::unknown;
  // The entry selected when the list is rebuilt and the adventurer selected
  // before is gone.
  int32_t currentPlayerTglPointer = 0;

  void Open() { GenPlayerTgls(); }
  void GenPlayerTgls();
  void TapPlayerTgl(PlayerTgl& playerTgl);
  void ShowStatusAndEquipImgs();
  void TapBodypartBtn(Bodypart bp);
  void TapEquipBtn(std::shared_ptr<Equip> equip);
  void TapAutoEquipBtn();
  void TapAllRemoveBtn();
  void TapShowSKillBtn();
  void TapDismiss();
  void ShowPartyPosition();
  void ShowAllPlayersBtn(TacticsPlayerBtn& btn);
  void TapTacticsChangeBtn(TacticsPlayerTgl& tgl);
  void CloseItemView();
  void CloseTacticsPlayerSelect();

  // The selected adventurer, or nullptr.
  std::shared_ptr<Player> CurrentPlayer() const;

 protected:
  void Start() override;

 private:
  struct RosterUndo;

  // Saves the roster as one action; on failure puts `undo` back, redraws and
  // tells the player. True when saved.
  bool SavePlayersOrUndo(const RosterUndo& undo);
  void Dismiss(const std::shared_ptr<Player>& p);
  void ShowEquipment(const Player& p);
  void AddTitle(engine::GameObject& parent, const engine::Template& prefab, const char* text);
  static bool AdventureRunning();

  std::weak_ptr<Player> selected_;
};

}  // namespace tabiji
