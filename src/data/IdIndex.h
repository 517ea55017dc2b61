#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

namespace tabiji {

// Where the first record of each id (or other key) stands in a list of records, built
// in time in proportion to its list and with one allocation. Keys within a short run
// (ids 1 to n, as tables number their rows) are looked up directly by their distance
// from the smallest; any others in a flat table of at least twice the list's length,
// probed from a slot picked by the key.
class IdIndex {
 public:
  IdIndex() = default;
  // Indexes the `id` of every record of `list`; of records sharing an id, the first.
  template <class Record>
  explicit IdIndex(const std::vector<Record>& list)
      : IdIndex(list, [](const Record& record) { return record.id; }) {}
  // The same with each record's key given by `keyOf`.
  template <class Record, class KeyOf>
  IdIndex(const std::vector<Record>& list, KeyOf keyOf) {
    if (list.empty()) return;
    int64_t lowest = keyOf(list.front());
    int64_t highest = lowest;
    for (const Record& record : list) {
      lowest = std::min<int64_t>(lowest, keyOf(record));
      highest = std::max<int64_t>(highest, keyOf(record));
    }
    if (static_cast<uint64_t>(highest) - static_cast<uint64_t>(lowest) < DenseSpan(list.size())) {
      lowest_ = lowest;
      run_.assign(
          static_cast<size_t>(static_cast<uint64_t>(highest) - static_cast<uint64_t>(lowest)) + 1,
          EMPTY_RUN);
      for (size_t i = 0; i < list.size(); ++i) {
        uint32_t& at = run_[Distance(keyOf(list[i]))];
        if (at == EMPTY_RUN) at = static_cast<uint32_t>(i);
      }
      return;
    }
    Reserve(list.size());
    for (size_t i = 0; i < list.size(); ++i) Insert(static_cast<int64_t>(keyOf(list[i])), i);
  }

  // The position of the first record with `key`, or none.
  std::optional<size_t> Find(int64_t key) const {
    const size_t at = At(key);
    if (at == NONE) return std::nullopt;
    return at;
  }
  // The same as a position, NONE when there is none. Written here so that the
  // direct lookup, which most tables use, costs a caller a few instructions.
  static constexpr size_t NONE = SIZE_MAX;
  size_t At(int64_t key) const {
    if (!run_.empty()) {
      const size_t at = Distance(key);
      return at < run_.size() && run_[at] != EMPTY_RUN ? run_[at] : NONE;
    }
    return Probe(key);
  }

 private:
  static constexpr size_t EMPTY = NONE;
  struct Slot {
    int64_t key = 0;
    size_t position = EMPTY;
  };

  static constexpr uint32_t EMPTY_RUN = UINT32_MAX;
  // How far apart the keys of `records` records may lie to be looked up directly: a
  // run with gaps, at a few entries per record.
  static uint64_t DenseSpan(size_t records) { return 4 * static_cast<uint64_t>(records) + 64; }
  size_t Distance(int64_t key) const {
    return static_cast<size_t>(static_cast<uint64_t>(key) - static_cast<uint64_t>(lowest_));
  }

  void Reserve(size_t records);
  void Insert(int64_t key, size_t position);
  size_t Home(int64_t key) const;
  size_t Probe(int64_t key) const;
  size_t Next(size_t slot) const { return (slot + 1) & (slots_.size() - 1); }

  // Direct lookup: the position of key lowest_ + i at i.
  std::vector<uint32_t> run_;
  int64_t lowest_ = 0;
  // Probed lookup.
  std::vector<Slot> slots_;
  int shift_ = 0;
};

}  // namespace tabiji
