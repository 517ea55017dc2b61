#pragma once

#include <cstdint>

#include "engine/DateTime.h"

namespace tabiji {

class Place;

// The saved form of the running adventure: where, since when, how long and how hard.
// The place is a record of the game database, shared by pointer.
class AdventureData {
 public:
  AdventureData(const Place* place, engine::DateTime startTime, int32_t timeMulti,
                int32_t difficulty)
      : place(place), startTime(startTime), timeMulti(timeMulti), difficulty(difficulty) {}

  const Place* place;
  engine::DateTime startTime;
  int32_t timeMulti;
  int32_t difficulty;
};

}  // namespace tabiji
