#pragma once

namespace tabiji {

// What the running-adventure view asks of the quest map that holds it: its
// stop, skip and finish buttons hand over to the screen that owns the adventure.
class IQuestScreen {
 public:
  virtual ~IQuestScreen() = default;

  // Removes the running adventure (its view goes with it).
  virtual void DestroyAdventure() = 0;
  // Offers to finish it now for stones.
  virtual void SkipQuest() = 0;
  // Plays the adventure out.
  virtual void FinishQuest() = 0;
};

}  // namespace tabiji
