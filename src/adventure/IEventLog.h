#pragma once

#include <string>

namespace tabiji {

// Where the adventure events write their lines: the battle log of the run's
// screen. Kept to the one call the events make, so they do not depend on the
// rest of the battle display.
class IEventLog {
 public:
  virtual ~IEventLog() = default;
  virtual void Push(const std::string& line) = 0;
};

}  // namespace tabiji
