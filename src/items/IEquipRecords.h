#pragma once

#include <cstdint>

namespace tabiji {

class Affix;
class EquipBase;

// What rebuilding saved equipment needs from the game database: a template and
// an affix by id. The database answers an unknown id with its first record (and
// a log line); nullptr only when it holds none at all.
class IEquipRecords {
 public:
  virtual ~IEquipRecords() = default;
  virtual const EquipBase* FindEquipBase(int32_t id) const = 0;
  virtual const Affix* FindAffix(int32_t id) const = 0;
};

}  // namespace tabiji
