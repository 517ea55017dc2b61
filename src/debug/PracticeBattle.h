#pragma once

#include <cstdint>
#include <deque>
#include <optional>

#include "battle/BattleWatch.h"
#include "battle/IBattleHost.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"

namespace tabiji {

class Place;

// A battle without an adventure, for development and tests: it shows the
// battle screen, prepares the battle, starts each wave at once (there are no
// events to play) and keeps the outcome. Until the quest screen runs battles,
// it is the battle's host in the scene.
class PracticeBattle : public engine::Component, public IBattleHost {
 public:
  // The adventure's wait between opening the finished adventure and wave 1.
  static constexpr float FIRST_WAVE_DELAY = 0.8f;

  engine::Ref<BattleWatch> battleWatch;
  // The battle screen's root, shown for the battle.
  engine::Ref<engine::GameObject> screen;

  // Set once the battle is over: true won, false lost; unset while it runs.
  std::optional<bool> result;
  bool fled = false;
  // How many waves have been started.
  int32_t wavesStarted = 0;

  // Heals the party and starts a battle against `waves`.
  void Begin(BattleWatch::Side party, std::deque<BattleWatch::Side> waves);
  // The waves a place sends: three enemies a wave, and in the last wave the
  // place's boss with its escort, at the place's level for `difficulty` (1..).
  static std::deque<BattleWatch::Side> WavesOf(const Place& place, int32_t difficulty);
  // The first party against the waves of the place with `placeId`; false (and a
  // log line) when there is no such place or no party.
  bool BeginAtPlace(int32_t placeId, int32_t difficulty = 1);
  // Hides the battle screen and puts the game's speed back to normal.
  void Close();

  void BattleEnd(bool isWin) override;
  void DoAdventure() override;
  void TapEscapeBtn() override;

 private:
  engine::Routine FirstWave();
};

}  // namespace tabiji
