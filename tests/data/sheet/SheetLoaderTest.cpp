#include <gtest/gtest.h>
#include <stdlib.h>

#include <algorithm>
#include <fstream>
#include <string>
#include <vector>

#include "data/sheet/AffixDB.h"
#include "data/sheet/EquipmentDB.h"
#include "data/sheet/JobDB.h"
#include "data/sheet/PlayerNameDB.h"
#include "data/sheet/SheetLoader.h"
#include "data/sheet/SkillDB.h"
#include "engine/Log.h"
#include "engine/Scene.h"

namespace tabiji {
namespace {

const std::filesystem::path SHEETS = std::filesystem::path(TABIJI_TEST_FIXTURES_DIR) / "sheets";

// The skill fixture has a reordered header with an extra column, a byte-order mark,
// \r\n line ends, empty and tab-only lines, and one line without its last cell.
TEST(SheetLoaderTest, ReadsColumnsByHeaderAndSkipsEmptyLines) {
  SkillDB table;
  engine::LogCapture capture;
  ASSERT_TRUE(SheetLoader::Load(table, SHEETS));
  EXPECT_TRUE(capture.Entries().empty());
  ASSERT_EQ(table.Rows.size(), 3u);

  const SkillDBRow& first = table.Rows[0];
  EXPECT_EQ(first._uid, 1);
  EXPECT_EQ(first._lv, 1);
  EXPECT_EQ(first._name, "斬撃");
  EXPECT_EQ(first._target, "enemy");
  EXPECT_EQ(first._cd, 2.5f);
  EXPECT_FALSE(first._once);
  EXPECT_EQ(table.Rows[1]._lv, 5);
  EXPECT_EQ(table.Rows[1]._statusType, "");
  const SkillDBRow* last = table.GetRow("ID_3");
  ASSERT_NE(last, nullptr);
  EXPECT_EQ(last->_jobId, 2);
  EXPECT_EQ(last->_cd, 0.8f);
  EXPECT_TRUE(last->_once);
  EXPECT_EQ(last->_buffVal, 10);
  EXPECT_EQ(last->_buffTime, 5);
  EXPECT_EQ(last->_statusType, "atk");
}

TEST(SheetLoaderTest, MissingColumnReadsEmptyWithOneLine) {
  EquipmentDB table;
  engine::LogCapture capture;
  ASSERT_TRUE(SheetLoader::Load(table, SHEETS));
  ASSERT_EQ(table.Rows.size(), 2u);
  EXPECT_EQ(table.Rows[1]._name, "革の盾");
  EXPECT_TRUE(table.Rows[1]._rare);
  EXPECT_EQ(table.Rows[1]._def, 3);
  EXPECT_TRUE(table.Rows[1]._effect.empty());
  ASSERT_EQ(capture.Entries().size(), 1u);
  EXPECT_TRUE(capture.Contains("EquipmentDB.tsv"));
  EXPECT_TRUE(capture.Contains("_effect"));
}

TEST(SheetLoaderTest, MissingFileLeavesTheTableEmpty) {
  AffixDB table;
  table.AddRowGeneric({"ID_1", "1", "1", "atk", "3"});
  engine::LogCapture capture;
  EXPECT_FALSE(SheetLoader::Load(table, SHEETS));
  EXPECT_TRUE(table.Rows.empty());
  ASSERT_EQ(capture.Entries().size(), 1u);
  EXPECT_TRUE(capture.Contains("AffixDB.tsv"));
}

TEST(SheetLoaderTest, LoadAllGivesTheObjectEveryTable) {
  engine::Scene scene;
  engine::GameObject& db = scene.CreateObject("DB");
  SkillDB& own = db.AddComponent<SkillDB>();
  engine::LogCapture capture;

  EXPECT_EQ(SheetLoader::LoadAll(db, SHEETS), 2);
  EXPECT_EQ(db.GetComponents<SheetTableBase>().size(), 14u);
  EXPECT_EQ(db.GetComponent<SkillDB>(), &own);
  EXPECT_EQ(own.Rows.size(), 3u);
  EXPECT_EQ(db.GetComponent<EquipmentDB>()->Rows.size(), 2u);
  EXPECT_TRUE(db.GetComponent<PlayerNameDB>()->Rows.empty());
  EXPECT_EQ(capture.Count("Cannot read sheet"), 12);
}

// However its header names the columns (spaced, with a column the table lacks, with
// one missing), an export gives the rows its cells say: the header need not be the
// exact one for the lines to be read where they stand or matched by the header.
TEST(SheetLoaderTest, HeaderVariantsGiveTheRowsTheirCellsSay) {
  struct Variant {
    std::string header;
    std::string line;
    std::string rows;
    int warnings;
  };
  const std::string row = "{_uid : 7} {_rarity : 2} {_category : atk} {_val : -3} ";
  const std::vector<Variant> variants = {
      {"rowName\t_uid\t_rarity\t_category\t_val", "ID_1\t7\t2\tatk\t-3", row, 0},
      {"rowName\t _uid\t_rarity \t_category\t_val\r", "ID_1\t7\t2\tatk\t-3\r", row, 0},
      {"rowName\t_uid\t_rarity\t_category\t_val\t_note", "ID_1\t7\t2\tatk\t-3\tx", row, 0},
      {"rowName\t_uid\t_rarity\t_category\t\t_val", "ID_1\t7\t2\tatk\tx\t-3", row, 0},
      {"rowName\t_uid\t_rarity\t_category", "ID_1\t7\t2\tatk\t-3",
       "{_uid : 7} {_rarity : 2} {_category : atk} {_val : 0} ", 1},
      {"rowName\t_uid\t_rarity\t_category\t_val\t_uid", "ID_1\t7\t2\tatk\t-3\t8", row, 0},
  };
  char pattern[] = "/tmp/tabiji-sheet-header-XXXXXX";
  const std::filesystem::path folder = mkdtemp(pattern);
  for (const Variant& variant : variants) {
    std::ofstream(folder / "AffixDB.tsv", std::ios::binary) << variant.header << "\n"
                                                            << variant.line << "\n";
    AffixDB table;
    engine::LogCapture capture;
    ASSERT_TRUE(SheetLoader::Load(table, folder)) << variant.header;
    ASSERT_EQ(table.Rows.size(), 1u) << variant.header;
    EXPECT_EQ(table.Rows[0].ToString(), variant.rows) << variant.header;
    EXPECT_EQ(capture.Count("it reads as empty cells"), variant.warnings) << variant.header;
  }
  // A header alone, without even its line end, gives no rows.
  std::ofstream(folder / "AffixDB.tsv", std::ios::binary) << variants[0].header;
  AffixDB table;
  EXPECT_TRUE(SheetLoader::Load(table, folder));
  EXPECT_TRUE(table.Rows.empty());
  std::filesystem::remove_all(folder);
}

// An export longer than its sheet's row names (as a bigger table would be) keeps every
// row, in order.
TEST(SheetLoaderTest, AnExportLongerThanItsRowNamesKeepsEveryRow) {
  char pattern[] = "/tmp/tabiji-sheet-long-XXXXXX";
  const std::filesystem::path folder = mkdtemp(pattern);
  const int rows = static_cast<int>(AffixDB::RowNameList().Names().size()) * 3 + 1;
  {
    std::ofstream out(folder / "AffixDB.tsv", std::ios::binary);
    out << "rowName\t_uid\t_rarity\t_category\t_val\n";
    for (int n = 1; n <= rows; ++n) out << "ID_" << n << '\t' << n << "\t1\tatk\t" << n * 2 << '\n';
  }
  AffixDB table;
  ASSERT_TRUE(SheetLoader::Load(table, folder));
  ASSERT_EQ(table.Rows.size(), static_cast<size_t>(rows));
  for (int n = 1; n <= rows; ++n) {
    EXPECT_EQ(table.Rows[static_cast<size_t>(n - 1)]._uid, n);
    EXPECT_EQ(table.Rows[static_cast<size_t>(n - 1)]._val, n * 2);
  }
  std::filesystem::remove_all(folder);
}

// One line of an export: the row name and the cells in column order (fewer or more
// than the columns), and its line end; or, when `raw`, the line's text as it stands.
struct ExportLine {
  std::vector<std::string> cells;
  std::string end = "\n";
  std::string raw = {};
};

// The same lines written twice: once with the columns in their own order (read where
// they stand) and once with the header and cells reversed (cut into cells and matched
// by the header). Both must give the same rows and the same log lines.
template <class Table>
void ExpectBothReadsAgree(const std::vector<ExportLine>& lines) {
  char pattern[] = "/tmp/tabiji-sheet-order-XXXXXX";
  const std::filesystem::path folder = mkdtemp(pattern);
  const auto ids = Table::RowType::Columns();
  const auto write = [&](const std::filesystem::path& into, bool reversed) {
    std::filesystem::create_directories(into);
    std::ofstream out(into / (std::string(Table::NAME) + ".tsv"), std::ios::binary);
    out << "rowName";
    for (size_t c = 0; c < ids.size(); ++c)
      out << '\t' << ids[reversed ? ids.size() - 1 - c : c].id;
    out << '\n';
    for (const ExportLine& line : lines) {
      if (!line.raw.empty()) {
        out << line.raw;
        continue;
      }
      std::vector<std::string> cells = line.cells;
      if (reversed) {
        // A missing cell reads as an empty one; cells past the columns stay last.
        cells.resize(std::max(cells.size(), ids.size() + 1));
        std::reverse(cells.begin() + 1, cells.begin() + 1 + static_cast<long>(ids.size()));
      }
      for (size_t c = 0; c < cells.size(); ++c) out << (c ? "\t" : "") << cells[c];
      out << line.end;
    }
  };
  const auto read = [](const std::filesystem::path& from) {
    Table table;
    engine::LogCapture capture;
    EXPECT_TRUE(SheetLoader::Load(table, from));
    std::vector<std::string> seen;
    for (const auto& row : table.Rows) seen.push_back("row " + row.ToString());
    for (const engine::LogEntry& entry : capture.Entries()) seen.push_back(entry.message);
    return seen;
  };
  write(folder / "in-order", false);
  write(folder / "reversed", true);
  const std::vector<std::string> inOrder = read(folder / "in-order");
  EXPECT_EQ(inOrder, read(folder / "reversed"));
  EXPECT_FALSE(inOrder.empty());
  std::filesystem::remove_all(folder);
}

TEST(SheetLoaderTest, ColumnsInOrderReadAsWhenMatchedByTheHeader) {
  ExpectBothReadsAgree<SkillDB>({
      {{"ID_1", "1", "2", "3", "斬る", "one", "100", "str", "2.5", "false", "", "0", "0"}},
      {{"ID_2", " 12 ", "(5)", "1,000", " 名 ", "all", "3.0", "mag", "x", "TRUE", "atk", "-7",
        "+8"},
       "\r\n"},
      {{"ID_3", "1234567890", "-", "", "a\rb", "", "3.5", "", "", "yes", "", "12345678901", "5\r"}},
      {{"ID_4", "4", "5"}, "\r\n"},
      {{"ID_5", "5", "6", "7", "長い名前の技", "one", "1", "str", "1", "false", "", "1", "2",
        "余り"}},
      {{}, "", "\n"},
      {{}, "", " \t \r\n"},
      {{}, "", "\t\t\n"},
      {{"ID_6"}, "\r\n"},
      {{"ID_8", "8", "1", "1", "名", "one", "1", "str", "1", "false", "", "1", "zz"}, "\r\n"},
      {{"ID_9", "9", "1", "1", "名", "one", "1", "str", "1", "no"}, "\r\n"},
      // Nine digits, the longest plain int cell, then longer ones, signs, a stray letter
      // and a float of seven digits.
      {{"ID_10", "999999999", "2147483647", "-2147483648", "名", "one", "+8", "str", "1234567",
        "false", "", "12a", "9999999999"}},
      {{"ID_7", "-0", "007", "7\r8", "", "", "", "", "", "", "", "", "1"}, ""},
  });
  // Cells and blank lines longer than the blocks the line ends are looked for in.
  const std::string longName(150, 'x');
  ExpectBothReadsAgree<SkillDB>({
      {{"ID_1", "1", "2", "3", longName, "one", "100", "str", "2.5", "false", "", "0", "0"}},
      {{}, "", std::string(130, ' ') + "\r\n"},
      {{}, "", std::string(64, '\t') + "\n"},
      {{"ID_2", "2", "2", "3", "名", "one", "1", "str", "1", "false", "", "4", "5", longName,
        longName}},
      {{}, "", std::string(63, ' ') + "\n"},
      {{"ID_3", "3", "2", "3", longName + " ", "one", "1", "str", "1", "true", "", "4", "5"}, ""},
  });
  ExpectBothReadsAgree<JobDB>({
      {{"ID_1", "1", "1", "0", "剣士", "1", "0", "sword|heavy", "atk5|def3", "1,10"}},
      {{"ID_2", "2", "1", "1", "僧侶", "1", "0", "| |mace||", "", "1,,x, 2"}, "\r\n"},
      {{"ID_3", "3", "2", "2", "", "1", "0", "light", "hp10", "5"}, ""},
  });
}

}  // namespace
}  // namespace tabiji
