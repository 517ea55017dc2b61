#include <gtest/gtest.h>

#include "data/sheet/AffixDB.h"
#include "data/sheet/EquipmentDB.h"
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

}  // namespace
}  // namespace tabiji
