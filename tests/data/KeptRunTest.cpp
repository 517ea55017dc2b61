/*
 * Checks AddRun, which lets a callback append items to a vector with reserved room and returns a
 * span over what was added. The span points into the vector, so the vector must not reallocate
 * while its runs are in use.
 */
#include <gtest/gtest.h>

#include <vector>

#include "data/KeptRun.h"
#include "engine/Log.h"

namespace tabiji {
namespace {

TEST(KeptRunTest, RunsViewTheirOwnItemsAndStayPut) {
  std::vector<int> kept;
  kept.reserve(5);
  const std::span<const int> first = AddRun(kept, 2, "Record", 1, [](auto& list) {
    list.push_back(1);
    list.push_back(2);
  });
  // Fewer items than the room asked for: the run is what was added.
  const std::span<const int> second =
      AddRun(kept, 3, "Record", 2, [](auto& list) { list.push_back(3); });
  // Read after the second run came in: 2 and 3 fit the 5 reserved, so the first span still holds.
  EXPECT_EQ(std::vector<int>(first.begin(), first.end()), (std::vector<int>{1, 2}));
  EXPECT_EQ(std::vector<int>(second.begin(), second.end()), std::vector<int>{3});
  EXPECT_EQ(first.data(), kept.data());
}

TEST(KeptRunTest, WithoutRoomNothingIsAddedAndTheRecordIsNamed) {
  engine::LogCapture log;
  std::vector<int> kept;
  kept.reserve(1);
  // Takes the one reserved place, so a run of 1 no longer fits.
  kept.push_back(7);
  const int* before = kept.data();
  bool filled = false;
  const std::span<const int> run =
      AddRun(kept, 1, "Hiring offer", 4, [&](auto&) { filled = true; });
  EXPECT_TRUE(run.empty());
  EXPECT_FALSE(filled);
  EXPECT_EQ(kept.data(), before);
  EXPECT_TRUE(log.Contains("Hiring offer 4 has no room kept for its list"));
}

}  // namespace
}  // namespace tabiji
