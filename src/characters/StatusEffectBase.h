#pragma once

#include <cstdint>
#include <string>

#include "characters/Status.h"

namespace tabiji {

// The status effect a skill applies: one stat (named by a stat-string key) set
// to a value, for a number of seconds. A duration of 0 marks a passive effect,
// a lasting bonus rather than something put on a target. Immutable once built.
class StatusEffectBase {
 public:
  // The one field `effectType` names, set to `val`; empty for an unknown key.
  Status status;
  std::string effectType;
  int32_t val = 0;
  int32_t affectTime = 0;

  // An unknown key is logged and leaves the block empty.
  StatusEffectBase(std::string effectType, int32_t val, int32_t affectTime);
};

}  // namespace tabiji
