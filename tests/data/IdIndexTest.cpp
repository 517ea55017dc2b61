/*
 * Checks that an index built over a list of records gives the position of the first record with an
 * id, and an empty result for an id that no record has. The lists differ in shape: scattered ids
 * with both int limits, a short run, 64-bit keys, no records, and a long mixture.
 */
#include <gtest/gtest.h>

#include <climits>
#include <initializer_list>
#include <vector>

#include "data/IdIndex.h"

namespace tabiji {
namespace {

struct Record {
  int32_t id;
};

TEST(IdIndexTest, FindsTheFirstRecordOfEachId) {
  const std::vector<Record> list = {{5}, {-3}, {5}, {0}, {INT_MAX}, {INT_MIN}, {-3}};
  const IdIndex index(list);
  // Position 0 is a hit, so it must stay distinct from the empty result that absent ids give.
  EXPECT_EQ(index.Find(5), 0u);
  EXPECT_EQ(index.Find(-3), 1u);
  EXPECT_EQ(index.Find(0), 3u);
  EXPECT_EQ(index.Find(INT_MAX), 4u);
  EXPECT_EQ(index.Find(INT_MIN), 5u);
  for (int32_t absent : {1, 4, 6, -1, INT_MAX - 1}) EXPECT_FALSE(index.Find(absent)) << absent;
}

TEST(IdIndexTest, IdsInAShortRunAreFoundDirectly) {
  const std::vector<Record> list = {{3}, {1}, {2}, {3}, {9}, {-2}};
  const IdIndex index(list);
  EXPECT_EQ(index.Find(3), 0u);
  EXPECT_EQ(index.Find(1), 1u);
  EXPECT_EQ(index.Find(9), 4u);
  EXPECT_EQ(index.Find(-2), 5u);
  for (int64_t absent : std::initializer_list<int64_t>{-3, -1, 0, 4, 8, 10, INT64_MAX, INT64_MIN}) {
    EXPECT_FALSE(index.Find(absent)) << absent;
  }
}

TEST(IdIndexTest, KeysMayComeFromAFunctionAndUseAll64Bits) {
  const std::vector<Record> list = {{1}, {2}, {1}};
  // These keys have 32 zero low bits, so cutting them to 32 bits would make 1 and 2 collide.
  const IdIndex index(list, [](const Record& r) { return int64_t{r.id} << 40; });
  EXPECT_EQ(index.Find(int64_t{1} << 40), 0u);
  EXPECT_EQ(index.Find(int64_t{2} << 40), 1u);
  EXPECT_FALSE(index.Find(1));
  EXPECT_FALSE(index.Find(int64_t{3} << 40));
}

TEST(IdIndexTest, EmptyListsFindNothing) {
  EXPECT_FALSE(IdIndex().Find(1));
  EXPECT_FALSE(IdIndex(std::vector<Record>()).Find(0));
}

TEST(IdIndexTest, EveryIdOfALongListIsFound) {
  // Runs, the spaced ids of scaled tables, and multiples of a large power of two.
  std::vector<Record> list;
  for (int32_t id = 1; id <= 1000; ++id) list.push_back({id});
  for (int32_t k = 1; k <= 1000; ++k) list.push_back({k * 100000 + 7});
  for (int32_t k = 1; k <= 500; ++k) list.push_back({k << 21});
  const IdIndex index(list);
  // The three groups share no id, so the first position of an id is its own i.
  for (size_t i = 0; i < list.size(); ++i) EXPECT_EQ(index.Find(list[i].id), i) << list[i].id;
  EXPECT_FALSE(index.Find(1001));
  EXPECT_FALSE(index.Find(100000 + 8));
}

}  // namespace
}  // namespace tabiji
