#pragma once

namespace tabiji {

// What the battle asks of whoever runs it: the quest screen in the game, a
// stand-in until adventures exist. The host builds the waves, plays each wave's
// adventure events and shows the outcome; the battle only tells it when.
class IBattleHost {
 public:
  virtual ~IBattleHost() = default;

  // The last wave is over (or the party has fallen): the battle is won when
  // every enemy of that wave is dead.
  virtual void BattleEnd(bool isWin) = 0;
  // A wave was beaten and the next one is current: play its events, then call
  // BattleWatch::StartBattle.
  virtual void DoAdventure() = 0;
  // The player confirmed the flight: close the battle screen, stop the pending
  // routines of the run and of the battle, and discard the adventure.
  virtual void TapEscapeBtn() = 0;
};

}  // namespace tabiji
