/*
 * Checks how save values turn into JSON and back, and that a value of the wrong shape is refused
 * with SaveDecodeError rather than converted. The cases go from single scalars through dates and
 * fixed-size records to sets and pair lists. The pair readers take the scalar readers as
 * callbacks, so the last case can follow an error from the inside of a pair out to the name of the
 * whole list.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "save/SaveValue.h"

namespace tabiji {
namespace {

using json = nlohmann::json;

TEST(SaveValueTest, Int32IsRangeCheckedAndMustBeAnInteger) {
  EXPECT_EQ(SaveValue::ToInt32(json::parse("2147483647"), "x"), 2147483647);
  EXPECT_EQ(SaveValue::ToInt32(json::parse("-2147483648"), "x"), INT32_MIN);
  // The first two lie one step outside the range and the third is the largest unsigned 64-bit
  // value, which a plain cast would turn into -1. 3.0 is refused too, because the parser keeps it
  // as a floating-point number.
  const char* bad[] = {"2147483648", "-2147483649", "18446744073709551615",
                       "1.5",        "3.0",         "\"3\"",
                       "true",       "null",        "[1]"};
  for (const char* text : bad) {
    EXPECT_THROW(SaveValue::ToInt32(json::parse(text), "x"), SaveDecodeError) << text;
  }
}

TEST(SaveValueTest, ScalarsAcceptOnlyTheirOwnType) {
  EXPECT_TRUE(SaveValue::ToBool(json(true), "b"));
  EXPECT_THROW(SaveValue::ToBool(json(1), "b"), SaveDecodeError);
  EXPECT_FLOAT_EQ(SaveValue::ToFloat(json(0.25f), "f"), 0.25f);
  EXPECT_FLOAT_EQ(SaveValue::ToFloat(json(1), "f"), 1.0f);  // a whole number is still a number
  // 1e300 fits a double but not a float, so it has to be caught before narrowing.
  EXPECT_THROW(SaveValue::ToFloat(json::parse("1e300"), "f"), SaveDecodeError);
  EXPECT_THROW(SaveValue::ToFloat(json("0.5"), "f"), SaveDecodeError);
  EXPECT_THROW(SaveValue::ToFloat(json(nullptr), "f"), SaveDecodeError);  // how NaN is written
  EXPECT_EQ(SaveValue::ToString(json("セリス"), "s"), "セリス");
  EXPECT_THROW(SaveValue::ToString(json(5), "s"), SaveDecodeError);
}

TEST(SaveValueTest, DateTimeIsItsRoundTripText) {
  // The 123 milliseconds give .1230000 and the seven ticks of 100 ns fill the last digit, so
  // losing anything below a millisecond would show.
  engine::DateTime t = engine::DateTime(2024, 2, 29, 23, 59, 58, 123) + engine::TimeSpan(7);
  json saved = SaveValue::FromDateTime(t);
  EXPECT_EQ(saved, json("2024-02-29T23:59:58.1230007"));
  EXPECT_EQ(SaveValue::ToDateTime(saved, "t"), t);
  // 2023 has no 29 February, and a bare number is refused even though it could be read as a tick
  // count.
  for (const char* text : {"\"2023-02-29T00:00:00\"", "\"yesterday\"", "638000000000"}) {
    EXPECT_THROW(SaveValue::ToDateTime(json::parse(text), "t"), SaveDecodeError) << text;
  }
}

TEST(SaveValueTest, RecordsHaveExactlyTheirFieldCount) {
  EXPECT_NO_THROW(SaveValue::Record(json::array({1, 2}), 2, "r"));
  EXPECT_THROW(SaveValue::Record(json::array({1}), 2, "r"), SaveDecodeError);
  EXPECT_THROW(SaveValue::Record(json::array({1, 2, 3}), 2, "r"), SaveDecodeError);
  EXPECT_THROW(SaveValue::Record(json::object(), 2, "r"), SaveDecodeError);
}

TEST(SaveValueTest, SetsAreSortedListsAndMapsArePairsInOrder) {
  EXPECT_EQ(SaveValue::FromInt32Set({5, 1, 3}), json::parse("[1,3,5]"));
  // Unsorted and repeated input is accepted on reading: the second 3 collapses into the first.
  EXPECT_EQ(SaveValue::ToInt32Set(json::parse("[3,1,3]"), "s"), (std::set<int32_t>{1, 3}));
  std::vector<std::pair<int32_t, bool>> pairs{{7, true}, {2, false}};
  // The keys go in as 7 then 2, so sorting them anywhere on the way would fail the comparison.
  json saved = SaveValue::FromPairs(
      pairs, [](int32_t k) { return json(k); }, [](bool v) { return json(v); });
  EXPECT_EQ(saved, json::parse("[[7,true],[2,false]]"));
  auto read = SaveValue::ToPairs(
      saved, "m", [](const json& k) { return SaveValue::ToInt32(k, "k"); },
      [](const json& v) { return SaveValue::ToBool(v, "v"); });
  EXPECT_EQ(read, pairs);
}

TEST(SaveValueTest, AFaultNamesWhereItIs) {
  try {
    SaveValue::ToPairs(
        json::parse("[[1,2],[3]]"), "counts",
        [](const json& k) { return SaveValue::ToInt32(k, "k"); },
        [](const json& v) { return SaveValue::ToInt32(v, "v"); });
    FAIL() << "a short pair must not decode";
  } catch (const SaveDecodeError& e) {
    // The index counts from 0, so [1] is the second pair, [3], which has one field where two are
    // needed.
    EXPECT_EQ(std::string(e.what()), "counts[1]: pair: expected 2 fields, got 1");
  }
}

}  // namespace
}  // namespace tabiji
