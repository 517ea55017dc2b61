#include "data/IdIndex.h"

#include <algorithm>
#include <bit>

namespace tabiji {

IdIndex::IdIndex(size_t records) {
  const size_t slots = std::bit_ceil(std::max<size_t>(2, 2 * records));
  slots_.resize(slots);
  shift_ = 64 - std::countr_zero(slots);
}

size_t IdIndex::Home(int32_t id) const {
  // Fibonacci hashing: the top bits of the product, so that ids in a run spread out.
  const uint64_t key = static_cast<uint32_t>(id);
  return static_cast<size_t>((key * 0x9E3779B97F4A7C15ull) >> shift_);
}

void IdIndex::Insert(int32_t id, size_t position) {
  for (size_t s = Home(id);; s = Next(s)) {
    Slot& slot = slots_[s];
    if (slot.position == EMPTY) {
      slot = {id, position};
      return;
    }
    if (slot.id == id) return;
  }
}

std::optional<size_t> IdIndex::Find(int32_t id) const {
  if (slots_.empty()) return std::nullopt;
  for (size_t s = Home(id);; s = Next(s)) {
    const Slot& slot = slots_[s];
    if (slot.position == EMPTY) return std::nullopt;
    if (slot.id == id) return slot.position;
  }
}

}  // namespace tabiji
