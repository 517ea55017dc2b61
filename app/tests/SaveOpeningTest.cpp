/*
 * Checks how a save is opened, how a failure is told to the player and how the player's answer
 * recovers from it, using real files in a temporary folder. The tests spoil save.db or its folder,
 * get null from Open() and read message() and backupTime(). They then answer with choose(), apply
 * it with CarryOut() and open again.
 */
#include <gtest/gtest.h>
#include <stdlib.h>

#include <QString>
#include <filesystem>
#include <fstream>
#include <future>

#include "engine/Log.h"
#include "engine/save/SaveFiles.h"
#include "engine/save/SqliteSaveStore.h"
#include "runtime/SaveOpening.h"

namespace tabiji::app {
namespace {

namespace fs = std::filesystem;

class SaveOpeningTest : public ::testing::Test {
 protected:
  SaveOpeningTest() {
    // mkdtemp() writes the unique name over the XXXXXX in place, so it needs a string of its own
    // that may be changed.
    std::string pattern = (fs::temp_directory_path() / "tabiji-opening-XXXXXX").string();
    folder_ = ::mkdtemp(pattern.data());
  }
  ~SaveOpeningTest() override { fs::remove_all(folder_); }
  QString Flag() const { return QString::fromStdString((folder_ / "save").string()); }
  fs::path Db() const { return folder_ / "save" / "save.db"; }

  engine::LogCapture log_;
  fs::path folder_;
};

TEST_F(SaveOpeningTest, ADamagedSaveOffersItsBackupAndKeepsTheDamagedFile) {
  SaveOpening opening(Flag());
  {
    // The block ends the store's life, so the file is closed before it is overwritten below.
    auto store = opening.Open();
    ASSERT_NE(store, nullptr);
    store->Write("dd?tag=my", 250);
    ASSERT_TRUE(store->MakeBackup().has_value());
  }
  std::ofstream(Db(), std::ios::trunc) << "no longer a database";
  EXPECT_EQ(opening.Open(), nullptr);
  EXPECT_EQ(opening.message(), "セーブデータが壊れているため、読み込めませんでした。");
  EXPECT_FALSE(opening.backupTime().isEmpty());

  opening.choose("backup");
  EXPECT_TRUE(opening.CarryOut());
  auto store = opening.Open();
  ASSERT_NE(store, nullptr);
  EXPECT_EQ(store->Read("dd?tag=my"), nlohmann::json(250));
  bool kept = false;
  for (const auto& entry : fs::directory_iterator(Db().parent_path())) {
    kept = kept || entry.path().filename().string().find(".damaged-") != std::string::npos;
  }
  EXPECT_TRUE(kept);
}

// The program's first try is made on another thread before the screen exists:
// handed over, it reads as a try made on the spot, with one log line.
TEST_F(SaveOpeningTest, ATryMadeEarlierIsTakenAsItsOwn) {
  SaveOpening opening(Flag());
  auto made = std::async(std::launch::async, SaveOpening::Try, Flag()).get();
  ASSERT_NE(made.store, nullptr);
  made.store->Write("dd?tag=my", 5);
  // Closes the first store, so the 5 read next comes from the file and not from a store still
  // open.
  made.store.reset();
  EXPECT_EQ(opening.Open(SaveOpening::Try(Flag()))->Read("dd?tag=my"), nlohmann::json(5));

  std::ofstream(Db(), std::ios::trunc) << "no longer a database";
  SaveOpening::Attempt damaged = std::async(std::launch::async, SaveOpening::Try, Flag()).get();
  EXPECT_EQ(damaged.store, nullptr);
  EXPECT_EQ(log_.Count("cannot be opened"), 0) << "told when it is taken";
  EXPECT_EQ(opening.Open(std::move(damaged)), nullptr);
  EXPECT_EQ(opening.message(), "セーブデータが壊れているため、読み込めませんでした。");
  EXPECT_EQ(log_.Count("cannot be opened"), 1);
}

TEST_F(SaveOpeningTest, ANewerSaveCanBeSetAsideForANewGame) {
  SaveOpening opening(Flag());
  {
    auto store = opening.Open();
    ASSERT_NE(store, nullptr);
    ASSERT_TRUE(store->MakeBackup().has_value());
  }
  {
    // Written after the backup and straight to the file, so this key marks the newer game's save;
    // a new game must not have it.
    engine::SqliteSaveStore store(Db().string());
    store.Write("dd?tag=st", 1);
  }
  // The version field of the database header (user_version), as a newer game writes it.
  {
    // Opening for both reading and writing keeps the rest of the file; writing alone would empty
    // it.
    std::fstream f(Db(), std::ios::in | std::ios::out | std::ios::binary);
    f.seekp(60);
    // The header field is big-endian, so these bytes read as version 99.
    const char version[4] = {0, 0, 0, 99};
    f.write(version, 4);
  }
  EXPECT_EQ(opening.Open(), nullptr);
  EXPECT_NE(opening.message().indexOf("新しいバージョン"), -1);
  opening.choose("new");
  EXPECT_TRUE(opening.CarryOut());
  auto store = opening.Open();
  ASSERT_NE(store, nullptr);
  EXPECT_FALSE(store->Exists("dd?tag=st"));
  EXPECT_TRUE(opening.backupTime().isEmpty()) << "the old game's copies are set aside";

  opening.choose("quit");
  EXPECT_FALSE(opening.CarryOut());
}

TEST_F(SaveOpeningTest, AFileWhereTheFolderShouldBeIsSetAside) {
  // A plain file now holds the name that the save folder needs, so no database can be made below
  // it.
  std::ofstream(folder_ / "save") << "a file in the way";
  SaveOpening opening(Flag());
  EXPECT_EQ(opening.Open(), nullptr);
  EXPECT_FALSE(opening.message().isEmpty());
  opening.choose("new");
  EXPECT_TRUE(opening.CarryOut());
  EXPECT_NE(opening.Open(), nullptr);
}

}  // namespace
}  // namespace tabiji::app
