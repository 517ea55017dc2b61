#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Log.h"

namespace tabiji {

// Lists the game database keeps for its records, each record viewing its own run of
// items in one of them (a recipe's materials, a hiring offer's jobs): one allocation
// per list instead of one per record.
//
// AddRun appends to `kept` what `fill(kept)` adds, at most `most` items, and gives a
// view of them. `kept` must have room for `most` more without growing, so that the
// runs viewed before stay put; without that room nothing is added and the run is
// empty, after a log line naming the record (`what` and its `id`).
template <class T, class Fill>
std::span<const T> AddRun(std::vector<T>& kept, size_t most, std::string_view what, int32_t id,
                          Fill fill) {
  if (kept.capacity() - kept.size() < most) {
    engine::Log::Error(
        "data", std::string(what) + " " + std::to_string(id) + " has no room kept for its list");
    return {};
  }
  const size_t first = kept.size();
  fill(kept);
  return std::span<const T>(kept).subspan(first);
}

}  // namespace tabiji
