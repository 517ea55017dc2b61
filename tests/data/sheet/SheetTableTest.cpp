/*
 * Checks the sheet tables: rows are added from text cells, looked up by row name or position, and
 * read back as text. Lookups rest on the sheet's fixed list of row names, where a name's place in
 * the list is the position of its row, so rows have to be added in that order. SkillInput and
 * FillByName supply valid skill rows, which single tests shorten, lengthen or spoil. The log is
 * captured wherever a lookup or a cell is meant to fail.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/sheet/AffixDB.h"
#include "data/sheet/EnemyDB.h"
#include "data/sheet/EquipmentDB.h"
#include "data/sheet/GatherDB.h"
#include "data/sheet/HireDB.h"
#include "data/sheet/IngredientDB.h"
#include "data/sheet/JobDB.h"
#include "data/sheet/LvDB.h"
#include "data/sheet/PlaceDB.h"
#include "data/sheet/PlaceLvDB.h"
#include "data/sheet/PlayerNameDB.h"
#include "data/sheet/RecipeDB.h"
#include "data/sheet/ShopDB.h"
#include "data/sheet/SkillDB.h"
#include "engine/Log.h"

namespace tabiji {
namespace {

// A skill row's cells after its row name, in column order.
std::vector<std::string> SkillInput(const std::string& rowName, const std::string& uid) {
  // Thirteen cells: the row name and twelve columns. Tests change cells by index, where 4 is _name
  // because index 0 is the row name.
  return {rowName, uid, "1", "3", "斬撃", "enemy", "120", "str", "2.5", "TRUE", "", "0", "0"};
}

// A skill table with one row per row name, each row's _uid the number in its name.
void FillByName(SkillDB& table) {
  // Going through rowNames in order puts each row at the position of its name. substr(3) drops
  // "ID_", so "ID_56" gets the _uid 56 although it is at position 54.
  for (const std::string& name : table.rowNames)
    table.AddRowGeneric(SkillInput(name, name.substr(3)));
}

struct SheetShape {
  std::string_view name;
  size_t rows;
  int32_t length;
  std::string_view firstColumn;
  std::string_view lastColumn;
  std::string lastRowName;
  // Lets one EXPECT_EQ compare the whole shape, so a difference in any field fails the sheet.
  bool operator==(const SheetShape&) const = default;
};

template <class Table>
SheetShape ShapeOf() {
  // The table is made just to reach its row names and stays without rows. lastRowName is a string
  // of its own, so it does not depend on this local table.
  Table table;
  const auto columns = Table::RowType::Columns();
  return {Table::NAME,        table.rowNames.size(), Table::RowType::Length(),
          columns.front().id, columns.back().id,     table.rowNames.back()};
}

TEST(SheetTableTest, EverySheetHasItsRowNamesAndColumns) {
  const std::vector<SheetShape> actual = {
      ShapeOf<AffixDB>(), ShapeOf<EnemyDB>(),      ShapeOf<EquipmentDB>(),  ShapeOf<GatherDB>(),
      ShapeOf<HireDB>(),  ShapeOf<IngredientDB>(), ShapeOf<JobDB>(),        ShapeOf<LvDB>(),
      ShapeOf<PlaceDB>(), ShapeOf<PlaceLvDB>(),    ShapeOf<PlayerNameDB>(), ShapeOf<RecipeDB>(),
      ShapeOf<ShopDB>(),  ShapeOf<SkillDB>()};
  // Must list the sheets in the same order as above, since they are compared by index. The length
  // counts columns without the row name. SkillDB has 112 names yet ends at ID_118, because six ids
  // are left out.
  const std::vector<SheetShape> expected = {{"AffixDB", 55, 4, "_uid", "_val", "ID_55"},
                                            {"EnemyDB", 16, 7, "_uid", "_effects", "ID_16"},
                                            {"EquipmentDB", 149, 10, "_uid", "_effect", "ID_149"},
                                            {"GatherDB", 25, 4, "_uid", "_ingredients", "ID_25"},
                                            {"HireDB", 13, 6, "_uid", "_jobIds", "ID_13"},
                                            {"IngredientDB", 49, 6, "_uid", "_imgId", "ID_49"},
                                            {"JobDB", 23, 9, "_uid", "_effectLvs", "ID_23"},
                                            {"LvDB", 200, 2, "_lv", "_totalExp", "ID_200"},
                                            {"PlaceDB", 25, 18, "_uid", "_bgm", "ID_25"},
                                            {"PlaceLvDB", 131, 8, "_uid", "_val", "ID_131"},
                                            {"PlayerNameDB", 177, 2, "_uid", "_name", "ID_177"},
                                            {"RecipeDB", 130, 6, "_uid", "_ingNums", "ID_130"},
                                            {"ShopDB", 14, 7, "_uid", "_price", "ID_14"},
                                            {"SkillDB", 112, 12, "_uid", "_buffTime", "ID_118"}};
  ASSERT_EQ(actual.size(), expected.size());
  for (size_t i = 0; i < expected.size(); ++i)
    EXPECT_EQ(actual[i], expected[i]) << expected[i].name;
}

TEST(SheetTableTest, SkillRowNamesSkipTheMissingIds) {
  SkillDB table;
  // Without ID_55, later names move up by one, so ID_56 is at 54. Without ID_108 to ID_112 they
  // move up by five more, so ID_113 is at 106, right after ID_107.
  EXPECT_EQ(table.rowNames[53], "ID_54");
  EXPECT_EQ(table.rowNames[54], "ID_56");
  EXPECT_EQ(table.rowNames[105], "ID_107");
  EXPECT_EQ(table.rowNames[106], "ID_113");
  // A rowIds value holds the position, not the number in the name, so code must not build one from
  // the 56 in "ID_56".
  EXPECT_EQ(SkillDB::rowIds::Parse("ID_56"), SkillDB::rowIds(54));
  EXPECT_EQ(SkillDB::rowIds(54).Name(), "ID_56");
  // Covers both gaps, the numbers just outside the range, a wrong case, a missing prefix and empty
  // text.
  for (const char* missing : {"ID_55", "ID_108", "ID_112", "ID_0", "ID_119", "id_56", "56", ""}) {
    EXPECT_FALSE(SkillDB::rowIds::Parse(missing)) << missing;
  }
}

TEST(SheetTableTest, GetRowByNameTakesThePositionOfTheName) {
  SkillDB table;
  FillByName(table);
  ASSERT_EQ(table.Rows.size(), 112u);

  const SkillDBRow* row = table.GetRow("ID_56");
  ASSERT_NE(row, nullptr);
  EXPECT_EQ(row, &table.Rows[54]);
  EXPECT_EQ(row->_uid, 56);
  EXPECT_EQ(table.GetRow(SkillDB::rowIds(54)), row);
  EXPECT_EQ(table.GetGenRow("ID_56"), row);
  EXPECT_EQ(table.GetGenRow(SkillDB::rowIds(54)), row);
  // Through the interface the row's type is not known, so the value is fetched as text by its
  // column id.
  const ISheetTable& generic = table;
  EXPECT_EQ(generic.GetGenRow("ID_118")->GetStringData("_uid"), "118");

  engine::LogCapture capture;
  EXPECT_EQ(table.GetRow("ID_55"), nullptr);
  EXPECT_EQ(table.GetGenRow("ID_55"), nullptr);
  EXPECT_EQ(capture.Count("ID_55 is not a member of the rowIds enumeration."), 2);
}

TEST(SheetTableTest, LookupsOfPositionsWithoutRowsLogAndReturnNothing) {
  SkillDB table;
  table.AddRowGeneric(SkillInput("ID_1", "1"));

  engine::LogCapture capture;
  // ID_2 is a valid name, but the table has just one row. Looking it up by name logs the same line
  // as an unknown name, while looking up its position logs "not found".
  EXPECT_EQ(table.GetRow("ID_2"), nullptr);
  EXPECT_TRUE(capture.Contains("ID_2 is not a member of the rowIds enumeration."));
  EXPECT_EQ(table.GetRow(SkillDB::rowIds(1)), nullptr);
  EXPECT_TRUE(capture.Contains("ID_2 not found: "));
  // A position outside the name list has no name to print, so the log line shows the number
  // itself.
  EXPECT_EQ(table.GetGenRow(SkillDB::rowIds(-1)), nullptr);
  EXPECT_TRUE(capture.Contains("-1 not found: "));
  EXPECT_EQ(table.GetRow(SkillDB::rowIds(500)), nullptr);
  EXPECT_TRUE(capture.Contains("500 not found: "));
  EXPECT_EQ(capture.Entries().size(), 4u);
  EXPECT_NE(table.GetRow(SkillDB::rowIds(0)), nullptr);
}

TEST(SheetTableTest, RowReadsBackAsText) {
  const std::vector<std::string> input = SkillInput("ID_5", "5");
  // These are views into input, which therefore has to outlive them.
  const std::vector<std::string_view> cells(input.begin(), input.end());
  SheetStore store;
  const SkillDBRow row = SkillDBRow::FromCells(cells, store);
  // The text shows converted values, not the cells as written: "TRUE" comes back as "True". A
  // blank follows each pair, including the last one.
  EXPECT_EQ(row.ToString(),
            "{_uid : 5} {_jobId : 1} {_lv : 3} {_name : 斬撃} {_target : enemy} {_val : 120} "
            "{_valBase : str} {_cd : 2.5} {_once : True} {_statusType : } {_buffVal : 0} "
            "{_buffTime : 0} ");
  EXPECT_EQ(row.Length(), 12);
  EXPECT_EQ(row.GetStringDataByIndex(0), "5");
  EXPECT_EQ(row[7], "2.5");
  EXPECT_EQ(row.GetStringDataByIndex(11), "0");
  // An index below 0 or equal to the length gives empty text and not an error, so a caller cannot
  // tell it from an empty cell.
  EXPECT_EQ(row.GetStringDataByIndex(-1), "");
  EXPECT_EQ(row.GetStringDataByIndex(row.Length()), "");
  EXPECT_EQ(row.GetStringData("_name"), "斬撃");
  // Column ids must match exactly, with the underscore and the same case; otherwise the result is
  // empty.
  EXPECT_EQ(row.GetStringData("name"), "");
  EXPECT_EQ(row.GetStringData("_Name"), "");

  const std::vector<std::string_view> enemyCells = {"ID_1", "1", "n1",  "10",
                                                    "5",    "6", "1,2", "atk+1|def+2"};
  const EnemyDBRow enemy = EnemyDBRow::FromCells(enemyCells, store);
  // Lists are joined again with the separator of their kind, a comma for numbers and a bar for
  // texts.
  EXPECT_EQ(enemy.ToString(),
            "{_uid : 1} {_kind : n1} {_exp : 10} {_str : 5} {_vit : 6} {_skillIds : 1,2} "
            "{_effects : atk+1|def+2} ");
}

TEST(SheetTableTest, AddRowKeepsDuplicatesAndRefusesShortInput) {
  SkillDB table;
  engine::LogCapture capture;
  table.AddRowGeneric(SkillInput("ID_1", "7"));
  // The same _uid twice is accepted: adding a row does not check for duplicates.
  table.AddRowGeneric(SkillInput("ID_2", "7"));
  std::vector<std::string> longer = SkillInput("ID_3", "8");
  longer.push_back("ignored");
  table.AddRowGeneric(longer);
  ASSERT_EQ(table.Rows.size(), 3u);
  EXPECT_EQ(table.Rows[0]._uid, 7);
  EXPECT_EQ(table.Rows[1]._uid, 7);
  EXPECT_EQ(table.Rows[2]._uid, 8);
  EXPECT_TRUE(capture.Entries().empty());

  std::vector<std::string> shorter = SkillInput("ID_4", "9");
  // Leaves 12 cells with the row name, one fewer than the 13 needed, so the row is refused as a
  // whole and not filled up with empty cells.
  shorter.pop_back();
  table.AddRowGeneric(shorter);
  // With no cells there is not even a row name to report, yet this is also refused and accounts
  // for the second log line.
  table.AddRowGeneric({});
  EXPECT_EQ(table.Rows.size(), 3u);
  EXPECT_EQ(capture.Count("SkillDB: row ID_4 has 12 cells but needs 13"), 1);
  EXPECT_EQ(capture.Entries().size(), 2u);

  table.Clear();
  EXPECT_TRUE(table.Rows.empty());
  // Clearing drops the rows but not the names, which belong to the sheet and not to what was
  // loaded.
  EXPECT_EQ(table.rowNames.size(), 112u);
}

TEST(SheetTableTest, AnAddedRowKeepsItsOwnCopyOfTheTexts) {
  SkillDB table;
  const std::string name(40, 'x');  // longer than any text kept inside a string
  {
    std::vector<std::string> input = SkillInput("ID_1", "1");
    input[4] = name;
    table.AddRowGeneric(input);
    // The new text has the same length and overwrites the old one in place, so a row that merely
    // viewed the input would now show y's.
    input[4].assign(name.size(), 'y');
  }
  std::vector<std::string> more = SkillInput("ID_2", "2");
  const std::vector<std::string_view> cells(more.begin(), more.end());
  table.AddRow(cells);
  // AddRow was given views, so this change would show in the row if the table had not copied the
  // text.
  more[4] = "changed";
  ASSERT_EQ(table.Rows.size(), 2u);
  EXPECT_EQ(table.Rows[0]._name, name);
  EXPECT_EQ(table.Rows[1]._name, "斬撃");

  // Lists too: their items stay with the table.
  EnemyDB enemies;
  {
    const std::vector<std::string> input = {"ID_1", "1", "n1", "10", "5", "6", "3,4", "a1|b2"};
    enemies.AddRowGeneric(input);
  }
  ASSERT_EQ(enemies.Rows.size(), 1u);
  // The input is gone by now, so these lists can be read only if the table keeps the items itself.
  EXPECT_EQ(SheetCell::Text(enemies.Rows[0]._skillIds), "3,4");
  EXPECT_EQ(SheetCell::Text(enemies.Rows[0]._effects), "a1|b2");
}

TEST(SheetTableTest, BadCellsLeaveZeroesAndTheRowIsStillAdded) {
  SkillDB table;
  engine::LogCapture capture;
  table.AddRowGeneric(
      {"ID_1", "3.5", "x", "1", "名", "enemy", "10", "str", "fast", "yes", "", "1", "2"});
  ASSERT_EQ(table.Rows.size(), 1u);
  const SkillDBRow& row = table.Rows[0];
  EXPECT_EQ(row._uid, 0);
  EXPECT_EQ(row._jobId, 0);
  EXPECT_EQ(row._cd, 0.0f);
  EXPECT_FALSE(row._once);
  // This cell comes after the four bad ones, so a failed conversion does not stop the rest of the
  // row from being read.
  EXPECT_EQ(row._buffTime, 2);
  EXPECT_TRUE(capture.Contains("Failed To Convert _uid string: 3.5 to int"));
  EXPECT_TRUE(capture.Contains("Failed To Convert _jobId string: x to int"));
  EXPECT_TRUE(capture.Contains("Failed To Convert _cd string: fast to float"));
  EXPECT_TRUE(capture.Contains("Failed To Convert _once string: yes to bool"));
  EXPECT_EQ(capture.Entries().size(), 4u);
}

}  // namespace
}  // namespace tabiji
