#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

namespace tabiji {

// Where the first record of each id stands in a list of records. A flat table of at
// least twice the list's length, probed from a slot picked by the id, so that an
// index is built in time in proportion to its list and with one allocation.
class IdIndex {
 public:
  IdIndex() = default;
  // Indexes the `id` of every record of `list`; of records sharing an id, the first.
  template <class Record>
  explicit IdIndex(const std::vector<Record>& list) : IdIndex(list.size()) {
    for (size_t i = 0; i < list.size(); ++i) Insert(list[i].id, i);
  }

  // The position of the first record with `id`, or none.
  std::optional<size_t> Find(int32_t id) const;

 private:
  static constexpr size_t EMPTY = SIZE_MAX;
  struct Slot {
    int32_t id = 0;
    size_t position = EMPTY;
  };

  explicit IdIndex(size_t records);
  void Insert(int32_t id, size_t position);
  size_t Home(int32_t id) const;
  size_t Next(size_t slot) const { return (slot + 1) & (slots_.size() - 1); }

  std::vector<Slot> slots_;
  int shift_ = 0;
};

}  // namespace tabiji
