#pragma once

#include <memory>
#include <string>
#include <vector>

#include "adventure/QuestResultTemplate.h"
#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/Template.h"

namespace engine {
class CanvasGroup;
class GameObject;
class Image;
class Label;
}  // namespace engine

namespace tabiji {

class AdventureEventCtr;
class BattleWatch;
class DB;
class Equip;
class GameMgr;
class IQuestScreen;
class QuestAdventure;
class SaveMgr;

// Plays a finished adventure out on the run's screen: for each wave its traps
// and chests, then its battle; at the end the outcome and, for a win, the
// rewards: the cleared mark, place points, experience and money with their
// bonuses, and one piece of equipment per opened chest. A lost (or fled)
// adventure grants nothing. From the moment the run opens the adventure lives
// only in memory: its save record is gone.
class AdventureCtr : public engine::Component {
 public:
  static constexpr float FADEIN = 0.5f;
  static constexpr float REWARD_RANDOM_MIN = 0.7f;
  static constexpr float REWARD_RANDOM_MAX = 1.2f;
  // Each rebirth level of experience or money adds this many percent.
  static constexpr int32_t REBIRTH_BONUS_PERCENT = 10;
  static constexpr const char* WIN = "WIN";
  static constexpr const char* LOSE = "LOSE";

  // Wired by the scene.
  engine::Ref<engine::Label> placeTitleTxt;
  engine::Ref<engine::Label> endTxt;
  engine::Ref<engine::CanvasGroup> battleDisplayPanel;
  engine::Ref<engine::GameObject> mapPanel;
  engine::Ref<engine::GameObject> winBgPanel;
  engine::Ref<engine::GameObject> resultPanel;
  engine::Ref<engine::GameObject> resultParent;
  engine::Template resultTitlePrefab;
  engine::Template resultPanelPrefab;
  engine::Template resultPanelOneStringPrefab;
  engine::Template resultIconPrefab;
  engine::Template acquireEquipPrefab;
  engine::Ref<engine::Image> bgImg;
  engine::Ref<engine::Image> bgImgOverray;
  engine::Ref<engine::Image> eventBgImg;
  engine::Ref<AdventureEventCtr> advEventCtr;
  // The battle the run closes with; the events write to its log.
  engine::Ref<BattleWatch> watch;
  // The quest map, for its money counter and to remove the finished adventure;
  // set by the scene, it outlives every run.
  IQuestScreen* questScreen = nullptr;
  // The entries now on the result panel.
  std::vector<engine::Ref<engine::GameObject>> panelParts;

  // Opens the run's screen, drops the save record, heals the party and
  // prepares the battle.
  void Init(QuestAdventure& adv);
  // The current wave's events, then its battle. Start it on this component.
  engine::Routine DoEvent(engine::Ref<QuestAdventure> adventure);
  void BattleEnd(bool isWin, QuestAdventure& adventure);
  void CalcBattleEnd(QuestAdventure& adventure);
  void TapAcquiredEquip(const Equip& e);
  // The party fled: back to the map.
  void EscapeFromBattle();
  // The result panel's close button: the finished adventure goes with it, so
  // another one can start.
  void TapCloseResult();

  // "300", or "300 (+25%)" when a bonus applied.
  static std::string WithBonus(int32_t value, int32_t bonusPercent);

 private:
  void GenResultPanel(const std::vector<QuestResultTemplate>& templates);
  const engine::Template& EntryTemplate(QuestResultTemplate::Kind kind) const;
  // Grants and saves each reward in turn; the entries that show them.
  std::vector<QuestResultTemplate> GrantRewards(QuestAdventure& adventure, GameMgr& game, DB& db,
                                                SaveMgr& save);
};

}  // namespace tabiji
