#include <gtest/gtest.h>
#include <sqlite3.h>
#include <unistd.h>

#include <filesystem>

#include "engine/save/SqliteSaveStore.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

class TempFolder {
 public:
  TempFolder() {
    path_ = fs::temp_directory_path() /
            ("tabiji-store-" + std::to_string(::getpid()) + "-" + std::to_string(counter_++));
    fs::remove_all(path_);
    fs::create_directories(path_);
  }
  ~TempFolder() {
    std::error_code ec;
    fs::permissions(path_, fs::perms::owner_all, ec);
    fs::remove_all(path_, ec);
  }
  std::string File(const std::string& name) const { return (path_ / name).string(); }
  const fs::path& Path() const { return path_; }

 private:
  static inline int counter_ = 0;
  fs::path path_;
};

void RawExec(const std::string& path, const std::string& sql) {
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
  ASSERT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK);
  sqlite3_close(db);
}

TEST(SqliteSaveStoreTest, KeysNameAFileAndAnEntry) {
  EXPECT_EQ(SaveKey::Parse("dd?tag=pl"), (SaveKey{"dd", "pl"}));
  EXPECT_EQ(SaveKey::Parse("vl"), (SaveKey{"vl", ""}));
}

TEST(SqliteSaveStoreTest, EntriesAreKeptIndependentlyAndSurviveReopening) {
  TempFolder folder;
  std::string path = folder.File("save.db");
  {
    SqliteSaveStore store(path);
    EXPECT_FALSE(store.Exists("dd?tag=pl"));
    EXPECT_EQ(store.Read("dd?tag=pl"), std::nullopt);
    store.Write("dd?tag=pl", nlohmann::json::array({1, 2}));
    store.Write("dd?tag=st", 100);
    store.Write("dd?tag=st", 90);  // replaces
    store.Write("vl", nlohmann::json::array({0.5, 1.0}));
    store.Delete("dd?tag=pl");
    store.Delete("dd?tag=qu");  // missing: nothing happens
  }
  SqliteSaveStore again(path);
  EXPECT_FALSE(again.Exists("dd?tag=pl"));
  EXPECT_EQ(again.Read("dd?tag=st"), nlohmann::json(90));
  EXPECT_EQ(again.Read("vl"), nlohmann::json::array({0.5, 1.0}));
  EXPECT_EQ(again.LayoutVersion(), SqliteSaveStore::LAYOUT_VERSION);
}

TEST(SqliteSaveStoreTest, ADatabaseFromANewerGameIsRefusedUntouched) {
  TempFolder folder;
  std::string path = folder.File("save.db");
  { SqliteSaveStore(path).Write("dd?tag=st", 5); }
  RawExec(path, "PRAGMA user_version=99;");
  auto before = fs::file_size(path);
  EXPECT_THROW(SqliteSaveStore{path}, SaveStoreError);
  EXPECT_EQ(fs::file_size(path), before);
  RawExec(path, "PRAGMA user_version=1;");
  EXPECT_EQ(SqliteSaveStore(path).Read("dd?tag=st"), nlohmann::json(5));
}

TEST(SqliteSaveStoreTest, ADamagedEntryRaisesInsteadOfReadingAsAbsent) {
  TempFolder folder;
  std::string path = folder.File("save.db");
  { SqliteSaveStore(path).Write("dd?tag=pl", 1); }
  RawExec(path, "UPDATE entries SET value = '{broken' WHERE tag = 'pl';");
  SqliteSaveStore store(path);
  EXPECT_TRUE(store.Exists("dd?tag=pl"));
  EXPECT_THROW(store.Read("dd?tag=pl"), SaveStoreError);
}

TEST(SqliteSaveStoreTest, BackupCopyHoldsTheWholeStore) {
  TempFolder folder;
  SqliteSaveStore store(folder.File("save.db"));
  store.Write("dd?tag=my", 1234);
  auto copy = store.BackupCopy();
  ASSERT_TRUE(copy.has_value());
  EXPECT_NE(*copy, store.Path());
  EXPECT_EQ(SqliteSaveStore(*copy).Read("dd?tag=my"), nlohmann::json(1234));
  EXPECT_EQ(SqliteSaveStore(":memory:").BackupCopy(), std::nullopt);
}

TEST(SqliteSaveStoreTest, AStoreThatCannotBeWrittenRaises) {
  if (::geteuid() == 0) GTEST_SKIP() << "root ignores file permissions";
  TempFolder folder;
  std::string path = folder.File("save.db");
  { SqliteSaveStore(path).Write("dd?tag=st", 1); }
  fs::permissions(path, fs::perms::owner_read, fs::perm_options::replace);
  fs::permissions(folder.Path(), fs::perms::owner_read | fs::perms::owner_exec,
                  fs::perm_options::replace);
  EXPECT_THROW(
      {
        SqliteSaveStore store(path);
        store.Write("dd?tag=st", 2);
      },
      SaveStoreError);
}

TEST(SqliteSaveStoreTest, AFullDiskRaisesAndKeepsThePreviousValue) {
  TempFolder folder;
  SqliteSaveStore store(folder.File("save.db"));
  store.Write("dd?tag=in", "small");
  store.SetMaxPageCount(8);
  EXPECT_THROW(store.Write("dd?tag=in", std::string(200000, 'x')), SaveStoreError);
  EXPECT_EQ(store.Read("dd?tag=in"), nlohmann::json("small"));
}

TEST(SqliteSaveStoreTest, AnUnopenablePathRaises) {
  EXPECT_THROW(SqliteSaveStore("/nonexistent-folder/x/save.db"), SaveStoreError);
}

}  // namespace
}  // namespace engine
