/*
 * Checks how the text of one sheet cell becomes a typed value and how a value turns back into
 * text. Most tests pass a table of cases to ExpectCells, which reads each cell with a fresh log
 * capture and compares both the value and the logged failure. List cells also need a SheetStore,
 * which has to outlive the span that is read. Cases that ExpectCells cannot express, such as a bad
 * piece inside a list, call SheetCell::Read directly.
 */
#include <gtest/gtest.h>

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "data/sheet/SheetCell.h"
#include "engine/Log.h"

namespace tabiji {
namespace {

// One cell, what it should give, and whether it should log a conversion failure.
template <class T>
struct CellCase {
  std::string cell;
  T expected;
  bool fails = false;
};

// A case spells an expected list as a vector while the field read is a span, and the list form of
// Read takes a store as well. ExpectCells therefore has to choose its branch at compile time.
template <class T>
constexpr bool IS_LIST = false;
template <class Item>
constexpr bool IS_LIST<std::vector<Item>> = true;

// Reads every case into a zero field under the column id "_col" (a list into a
// store of its own) and checks the value and the exact failure line.
template <class T>
void ExpectCells(const std::vector<CellCase<T>>& cases, std::string_view type) {
  for (const CellCase<T>& c : cases) {
    SCOPED_TRACE("cell \"" + c.cell + "\"");
    engine::LogCapture capture;
    if constexpr (IS_LIST<T>) {
      SheetStore store;
      std::span<const typename T::value_type> value;
      SheetCell::Read("_col", c.cell, value, store);
      // A span has no comparison of its own, so its items are copied into a vector while the store
      // is still alive.
      EXPECT_EQ(T(value.begin(), value.end()), c.expected);
    } else {
      T value{};
      SheetCell::Read("_col", c.cell, value);
      EXPECT_EQ(value, c.expected);
    }
    const std::string line =
        "Failed To Convert _col string: " + c.cell + " to " + std::string(type);
    // The first count wants the exact line, and the second rules out any further failure line with
    // other wording.
    EXPECT_EQ(capture.Count(line), c.fails ? 1 : 0);
    EXPECT_EQ(capture.Count("Failed To Convert"), c.fails ? 1 : 0);
  }
}

// Commas may stand anywhere after the first digit of the whole part, so "1,0,00" is 1000 but ",5"
// fails. A fraction or exponent is fine as long as the value is whole and fits 32 bits: "2500e-2"
// gives 25, while "3.5" and "1,000.5" fail. The sign comes once, as a leading or trailing mark or
// as parentheses, so "(-5)" and "-5-" fail.
TEST(SheetCellTest, IntAcceptsTheLenientNumberStyle) {
  // The bytes C2 A4 are the UTF-8 currency sign, accepted once before or after the digits. The
  // literals are split after \xA4 because a hex escape would otherwise swallow the digits that
  // follow.
  ExpectCells<int32_t>({{" 12 ", 12},
                        {"1,000", 1000},
                        {"1,0,00", 1000},
                        {"(5)", -5},
                        {"3.0", 3},
                        {"3.5", 0, true},
                        {"+7", 7},
                        {"7-", -7},
                        {"\xC2\xA4"
                         "12",
                         12},
                        {"12\xC2\xA4", 12},
                        {"-\xC2\xA4 12", -12},
                        {"1e3", 1000},
                        {"1.5E1", 15},
                        {"2500e-2", 25},
                        {"0.0", 0},
                        {"-0", 0},
                        {"2147483647", 2147483647},
                        {"-2147483648", -2147483647 - 1},
                        {"2147483648", 0, true},
                        {"1e10", 0, true},
                        {"1e99999999999999999999", 0, true},
                        {"", 0, true},
                        {" ", 0, true},
                        {"abc", 0, true},
                        {"12a", 0, true},
                        {"- 5", 0, true},
                        {"(-5)", 0, true},
                        {"(5", 0, true},
                        {"5)", 0, true},
                        {"-5-", 0, true},
                        {",5", 0, true},
                        {"1,000.5", 0, true},
                        {"1.2.3", 0, true},
                        {"1 000", 0, true},
                        {"1e", 0, true},
                        {"\xC2\xA4\xC2\xA4"
                         "1",
                         0, true}},
                       "int");
}

TEST(SheetCellTest, FloatTakesAnyFraction) {
  // Too small and too large differ: "1e-60" quietly becomes 0, while "1e50" exceeds the float
  // range and is a failure.
  ExpectCells<float>({{"0.8", 0.8f},
                      {" 2.5 ", 2.5f},
                      {"1,234.5", 1234.5f},
                      {"(1.5)", -1.5f},
                      {".5", 0.5f},
                      {"3", 3.0f},
                      {"1e-3", 0.001f},
                      {"1e-60", 0.0f},
                      {"1e50", 0.0f, true},
                      {"0.8s", 0.0f, true},
                      {"", 0.0f, true}},
                     "float");
}

TEST(SheetCellTest, BoolIsTrueOrFalseInAnyCase) {
  ExpectCells<bool>({{"TRUE", true},
                     {" true ", true},
                     {"False", false},
                     {"yes", false, true},
                     {"1", false, true},
                     {"", false, true}},
                    "bool");
}

TEST(SheetCellTest, StringIsTrimmedOfUnicodeWhiteSpace) {
  // Trimming covers the ideographic, em, ogham and narrow no-break spaces, but leaves a blank
  // between characters. The last case starts with a stray continuation byte, which is not white
  // space and stays.
  ExpectCells<std::string_view>({{"  剣 士\t", "剣 士"},
                                 {"\xE3\x80\x80"
                                  "名前"
                                  "\xE3\x80\x80",
                                  "名前"},
                                 {"  ", ""},
                                 {"n1", "n1"},
                                 {"剣士", "剣士"},
                                 {"かな\xE3\x80\x80", "かな"},
                                 {"\xE2\x80\x83カナ\xE2\x80\x83", "カナ"},
                                 {"\xE1\x9A\x80剣", "剣"},
                                 {"剣\xE2\x80\xAF", "剣"},
                                 {"\x80剣", "\x80剣"}},
                                "string");

  // The text is the cell's own, not a copy.
  const std::string cell = " 剣士 ";
  std::string_view value;
  SheetCell::Read("_name", cell, value);
  // One leading blank is skipped, so the view starts at byte 1 of the cell and is valid only as
  // long as the cell's text.
  EXPECT_EQ(value.data(), cell.data() + 1);
}

TEST(SheetCellTest, IntListDropsEmptyPiecesAndZeroesBadOnes) {
  ExpectCells<std::vector<int32_t>>(
      {{"1,,2", {1, 2}}, {"", {}}, {",,", {}}, {" 3 , 4 ", {3, 4}}, {"7", {7}}}, "int");

  engine::LogCapture capture;
  SheetStore store;
  std::span<const int32_t> value;
  SheetCell::Read("_skillIds", "1,x", value, store);
  EXPECT_EQ(std::vector<int32_t>(value.begin(), value.end()), (std::vector<int32_t>{1, 0}));
  // The line names the bad piece x, not the whole cell "1,x" that ExpectCells would look for, so
  // this case is checked by hand.
  EXPECT_EQ(capture.Count("Failed To Convert _skillIds string: x to int"), 1);
  EXPECT_EQ(capture.Entries().size(), 1u);
}

TEST(SheetCellTest, ALongListKeepsEveryPieceInOrderAndLogsEachBadOneOnce) {
  std::string cell;
  std::vector<int32_t> expected;
  for (int32_t i = 1; i <= 40; ++i) {
    const bool bad = i == 3 || i == 30;
    // The doubled comma puts an empty piece between neighbours: 79 pieces in all, of which 40 must
    // remain.
    cell += (i > 1 ? ",," : "") + (bad ? "b" + std::to_string(i) : std::to_string(i));
    expected.push_back(bad ? 0 : i);
  }
  engine::LogCapture capture;
  SheetStore store;
  std::span<const int32_t> value;
  SheetCell::Read("_ids", cell, value, store);
  EXPECT_EQ(std::vector<int32_t>(value.begin(), value.end()), expected);
  ASSERT_EQ(capture.Entries().size(), 2u);
  EXPECT_EQ(capture.Entries()[0].message, "Failed To Convert _ids string: b3 to int");
  EXPECT_EQ(capture.Entries()[1].message, "Failed To Convert _ids string: b30 to int");
}

TEST(SheetCellTest, StringListKeepsBlankPiecesAsEmpty) {
  // A piece is dropped for being empty before it is trimmed: "a| |b" keeps its middle piece as "",
  // while "||" gives no items.
  ExpectCells<std::vector<std::string_view>>(
      {{"a| |b", {"a", "", "b"}}, {"", {}}, {"||", {}}, {" str+5 |atk+3||", {"str+5", "atk+3"}}},
      "string");
}

TEST(SheetCellTest, TextForms) {
  EXPECT_EQ(SheetCell::Text(-12), "-12");
  EXPECT_EQ(SheetCell::Text(true), "True");
  EXPECT_EQ(SheetCell::Text(false), "False");
  EXPECT_EQ(SheetCell::Text(0.8f), "0.8");
  EXPECT_EQ(SheetCell::Text(std::vector<int32_t>{1, -2}), "1,-2");
  // Reading this text back would give two items, since the empty piece between the bars is
  // dropped.
  EXPECT_EQ(SheetCell::Text(std::vector<std::string_view>{"a", "", "b"}), "a||b");
  EXPECT_EQ(SheetCell::Text(std::vector<int32_t>{}), "");
}

}  // namespace
}  // namespace tabiji
