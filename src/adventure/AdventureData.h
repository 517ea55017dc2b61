#pragma once

#include <cstdint>

#include "engine/DateTime.h"

namespace tabiji {

class Place;
class QuestAdventure;

// The saved form of the running adventure: where, since when, how long and how hard.
// The place is a record of the game database, shared by pointer.
class AdventureData {
 public:
  AdventureData(const Place* place, engine::DateTime startTime, int32_t timeMulti,
                int32_t difficulty)
      : place(place), startTime(startTime), timeMulti(timeMulti), difficulty(difficulty) {}
  // The record of a running adventure.
  explicit AdventureData(const QuestAdventure& q);
  // The same adventure started at `time` (a retry).
  AdventureData(const QuestAdventure& q, engine::DateTime time);

  const Place* place;
  engine::DateTime startTime;
  int32_t timeMulti;
  int32_t difficulty;
};

}  // namespace tabiji
