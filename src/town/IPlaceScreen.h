#pragma once

namespace tabiji {

class Place;

// The place screen as the quest map opens it: a tapped place shows its
// activities and development there.
class IPlaceScreen {
 public:
  virtual ~IPlaceScreen() = default;
  virtual void Init(Place& place) = 0;
};

}  // namespace tabiji
