#include "data/IdIndex.h"

#include <algorithm>
#include <bit>

namespace tabiji {

void IdIndex::Reserve(size_t records) {
  const size_t slots = std::bit_ceil(std::max<size_t>(2, 2 * records));
  slots_.resize(slots);
  shift_ = 64 - std::countr_zero(slots);
}

size_t IdIndex::Home(int64_t key) const {
  // Fibonacci hashing: the top bits of the product, so that keys in a run spread out.
  return static_cast<size_t>((static_cast<uint64_t>(key) * 0x9E3779B97F4A7C15ull) >> shift_);
}

void IdIndex::Insert(int64_t key, size_t position) {
  for (size_t s = Home(key);; s = Next(s)) {
    Slot& slot = slots_[s];
    if (slot.position == EMPTY) {
      slot = {key, position};
      return;
    }
    if (slot.key == key) return;
  }
}

size_t IdIndex::Probe(int64_t key) const {
  if (slots_.empty()) return NONE;
  for (size_t s = Home(key);; s = Next(s)) {
    const Slot& slot = slots_[s];
    if (slot.position == EMPTY || slot.key == key) return slot.position;
  }
}

}  // namespace tabiji
