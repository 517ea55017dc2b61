#pragma once

namespace tabiji {

// What the running adventure and its run ask of the quest map that holds it:
// the view's stop, skip and finish buttons hand over to the screen that owns
// the adventure, and the run's rewards show on its money counter.
class IQuestScreen {
 public:
  virtual ~IQuestScreen() = default;

  // Removes the running adventure (its view goes with it).
  virtual void DestroyAdventure() = 0;
  // Offers to finish it now for stones.
  virtual void SkipQuest() = 0;
  // Plays the adventure out.
  virtual void FinishQuest() = 0;
  // Redraws the money counter after a reward.
  virtual void ShowMoney() = 0;
};

}  // namespace tabiji
