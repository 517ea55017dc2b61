/*
 * Builds a one-stat block, reading the key from the member because the parameter was moved from.
 */
#include "characters/StatusEffectBase.h"

#include <utility>

namespace tabiji {

StatusEffectBase::StatusEffectBase(std::string effectType, int32_t val, int32_t affectTime)
    : effectType(std::move(effectType)), val(val), affectTime(affectTime) {
  Status::ConvertStatusFromString(status, this->effectType, val);
}

}  // namespace tabiji
