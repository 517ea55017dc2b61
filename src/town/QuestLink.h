#pragma once

namespace tabiji {

class AdventureData;

// What the place screen needs of the quest map: whether an adventure runs,
// taking over a newly started one, showing newly opened places and redrawing
// the money counter. The quest screen's controller answers it.
class QuestLink {
 public:
  virtual ~QuestLink() = default;
  virtual bool IsAdventureRunning() const = 0;
  virtual void InstantiateAdventure(const AdventureData& advData) = 0;
  virtual void ShowOpenPlaces(bool allOpenDebugMode) = 0;
  virtual void ShowMoney() = 0;
};

}  // namespace tabiji
