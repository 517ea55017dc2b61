#pragma once

#include "adventure/AdventureData.h"

namespace tabiji {

class Place;

// What the settings and debug screens ask of the quest map, which owns the one
// running adventure. The scene hands the quest map in where it has one; without
// it the saved record of the adventure is all there is to remove.
class IQuestMap {
 public:
  virtual ~IQuestMap() = default;

  virtual bool HasAdventure() const = 0;
  // Removes the running adventure (its view goes with it).
  virtual void DestroyAdventure() = 0;
  // Makes `data` the running adventure; saving it is the caller's.
  virtual void InstantiateAdventure(const AdventureData& data) = 0;
  // Plays the running adventure out at once.
  virtual void FinishQuest() = 0;
  // Marks every event of the running adventure as passed.
  virtual void SucceedAllEvents() = 0;
  // Ends the running adventure's battle as won or lost, without fighting.
  virtual void BattleEnd(bool isWin) = 0;
  // Shows the place buttons the unlocks opened (every one of 0..99 when `all`).
  virtual void ShowOpenPlaces(bool all) = 0;
  virtual void ShowMoney() = 0;
  // The place the place screen shows, or none.
  virtual const Place* SelectedPlace() const = 0;
};

}  // namespace tabiji
