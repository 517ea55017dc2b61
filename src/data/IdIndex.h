#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

namespace tabiji {

// Where the first record of each id (or other key) stands in a list of records. A flat
// table of at least twice the list's length, probed from a slot picked by the key, so
// that an index is built in time in proportion to its list and with one allocation.
class IdIndex {
 public:
  IdIndex() = default;
  // Indexes the `id` of every record of `list`; of records sharing an id, the first.
  template <class Record>
  explicit IdIndex(const std::vector<Record>& list)
      : IdIndex(list, [](const Record& record) { return record.id; }) {}
  // The same with each record's key given by `keyOf`.
  template <class Record, class KeyOf>
  IdIndex(const std::vector<Record>& list, KeyOf keyOf) : IdIndex(list.size()) {
    for (size_t i = 0; i < list.size(); ++i) Insert(static_cast<int64_t>(keyOf(list[i])), i);
  }

  // The position of the first record with `key`, or none.
  std::optional<size_t> Find(int64_t key) const;

 private:
  static constexpr size_t EMPTY = SIZE_MAX;
  struct Slot {
    int64_t key = 0;
    size_t position = EMPTY;
  };

  explicit IdIndex(size_t records);
  void Insert(int64_t key, size_t position);
  size_t Home(int64_t key) const;
  size_t Next(size_t slot) const { return (slot + 1) & (slots_.size() - 1); }

  std::vector<Slot> slots_;
  int shift_ = 0;
};

}  // namespace tabiji
