#pragma once

#include <cstdint>
#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "adventure/AdventureData.h"
#include "adventure/QuestBase.h"
#include "engine/Ref.h"
#include "engine/reactive/Disposable.h"
#include "town/PlaceUnlock.h"

namespace engine {
class Button;
class GameObject;
class Label;
}  // namespace engine

namespace tabiji {

class AdventureEvent;
class Character;
class Enemy;
class Equip;
class IQuestScreen;
class Place;

// The one running adventure: the party at one place, difficulty and length,
// shown as a small view on the quest map with the time left and the stop and
// skip buttons, then a finish button once the time is up. It decides up front
// what the adventure meets: its traps and chests (drawn anew at every Init, so
// a resumed adventure has fresh ones) and, when the battle is prepared, its
// enemy waves. The length is read from the place at every tick.
//
// A record that cannot run as saved is mended in Init and logged: an unknown
// multiplier is clamped to 1..5, a difficulty to the place's levels, a start
// time far ahead of the clock to now. A record without a place is refused.
class QuestAdventure : public QuestBase {
 public:
  static constexpr int32_t MIN_TIME_MULTI = 1;
  static constexpr int32_t MAX_TIME_MULTI = 5;
  // Traps are tried this often per place, each with this chance (percent).
  static constexpr int32_t TRAP_CHANCE = 70;
  // Chests: the chance that one is there, and the base chance that it is rare.
  static constexpr int32_t TREASURE_CHANCE = 10;
  static constexpr int32_t RARE_TREASURE_CHANCE = 5;
  // The clock may have been moved back since the start (that only lengthens
  // the adventure), but no start lies this far ahead of it: such a record comes
  // from a damaged save and starts now instead.
  static constexpr double MAX_START_AHEAD_HOURS = 24.0;
  static constexpr int32_t BOSS_POSITION = 1;
  static constexpr const char* STOP_QUESTION = "冒険を中止しますか?";

  const Place* place = nullptr;
  // From 1: the enemies are of level place->elvs[difficulty - 1].
  int32_t difficulty = 1;
  std::vector<std::shared_ptr<AdventureEvent>> events;

  // The view, wired by the template.
  engine::Ref<engine::Label> remainTimeTxt;
  engine::Ref<engine::Button> stopBtn;
  engine::Ref<engine::Button> skipBtn;
  engine::Ref<engine::Button> finishBtn;
  // Shown while running (stop and skip), and once complete (finish).
  engine::Ref<engine::GameObject> waitPanel;
  engine::Ref<engine::GameObject> activePanel;
  // The quest map the buttons hand over to, set by whoever makes the view; it
  // outlives every adventure.
  IQuestScreen* questScreen = nullptr;

  int32_t Id() const override;
  int32_t FinishTimeMin() const override;
  // Base rewards from the place's unreduced length; the run scales them.
  int32_t Exp() const;
  int32_t Money() const;
  // The enemies' level at this difficulty.
  int32_t EnemyLv() const;

  // Takes the record and the current party, wires the buttons (stop asks
  // first, then drops the save record and the adventure), starts the
  // ticks and draws the events. False (and nothing started) for a record
  // without a place; the caller drops it.
  bool Init(const AdventureData& save);
  std::vector<std::shared_ptr<AdventureEvent>> CalcEvent() const;
  // One list of enemies per wave, the last one led by the boss.
  std::deque<std::vector<std::shared_ptr<Character>>> GenEnemies() const;
  std::vector<std::shared_ptr<Equip>> GenFindings(int32_t num) const;
  // Fully visible, or fully transparent and out of reach of taps; either way
  // it stays where it is and keeps running.
  void ChangeVisible(bool isVisible);
  // "hh:mm:ss" of the time of day part; whole days are not shown.
  void ShowRemainTime(engine::TimeSpan remainTime);
  static std::string FormatRemainTime(engine::TimeSpan remainTime);
  // The sum of val over the bought unlocks of `kind` at this place.
  int32_t UnlockBonus(PlaceUnlock::Kind kind) const;

 private:
  // Mends what the record got wrong; each mend is logged.
  void ClampRecord();
  void WireButtons();
  void ShowComplete();
  std::shared_ptr<Enemy> GenEnemy(const std::vector<std::string>& enemyKinds, int32_t position,
                                  int32_t bossImgId) const;

  engine::Disposable completeSubscription_;
  engine::Disposable timeSubscription_;
};

}  // namespace tabiji
