/*
 * Exercises a key-value save kept in one SQLite file, using real files in temporary folders. Keys
 * such as dd?tag=st name a file part and an entry part, and values are JSON stored with a
 * checksum. Many tests close a store by leaving a scope, then alter the file with raw SQL or
 * damage its bytes, because the next open or read is what they check. Injected statement errors
 * and a second connection show what a transaction really leaves on disk. The last test carries a
 * store through a JSON archive and back.
 */
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>

#include "engine/save/EntryChecksum.h"
#include "engine/save/SaveArchive.h"
#include "engine/save/SaveFiles.h"
#include "engine/save/SqliteSaveStore.h"
#include "engine/save/WalCheck.h"
#include "support/SaveProbe.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

// The process id keeps test processes apart, and the counter separates folders made within one
// process. Leftovers under the same name are removed first, so a test starts with an empty folder.
// Declare it before any store, so that the store closes before the folder is deleted.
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
    // A test may have taken away write permission, without which the files could not be removed.
    // The error_code forms report a failure without throwing from the destructor.
    fs::permissions(path_, fs::perms::owner_all, ec);
    fs::remove_all(path_, ec);
  }
  std::string File(const std::string& name) const { return (path_ / name).string(); }
  const fs::path& Path() const { return path_; }

 private:
  static inline int counter_ = 0;
  fs::path path_;
};

using tabiji::test::RawExec;

TEST(SqliteSaveStoreTest, KeysNameAFileAndAnEntry) {
  EXPECT_EQ(SaveKey::Parse("dd?tag=pl"), (SaveKey{"dd", "pl"}));
  EXPECT_EQ(SaveKey::Parse("vl"), (SaveKey{"vl", ""}));
}

TEST(SqliteSaveStoreTest, EntriesAreKeptIndependentlyAndSurviveReopening) {
  TempFolder folder;
  std::string path = folder.File("save.db");
  {
    // The inner scope closes this store, so the checks below read what reached the file and not
    // state held in memory.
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

// A new save is made whole beside its place and moved in: what a crash left of
// an earlier making is replaced, and the save logs its commits as any other.
TEST(SqliteSaveStoreTest, ANewSaveIsMadeWholeBesideItsPlace) {
  TempFolder folder;
  std::string path = folder.File("save.db");
  std::ofstream(path + ".new") << "half a save";
  std::ofstream(path + ".new-journal") << "its journal";
  {
    SqliteSaveStore store(path);
    EXPECT_EQ(store.LayoutVersion(), SqliteSaveStore::LAYOUT_VERSION);
    store.Write("dd?tag=st", 5);
  }
  EXPECT_FALSE(fs::exists(path + ".new"));
  EXPECT_FALSE(fs::exists(path + ".new-journal"));
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr), SQLITE_OK);
  sqlite3_stmt* mode = nullptr;
  sqlite3_prepare_v2(db, "PRAGMA journal_mode;", -1, &mode, nullptr);
  ASSERT_EQ(sqlite3_step(mode), SQLITE_ROW);
  EXPECT_STREQ(reinterpret_cast<const char*>(sqlite3_column_text(mode, 0)), "wal");
  sqlite3_finalize(mode);
  sqlite3_close(db);
  EXPECT_EQ(SqliteSaveStore(path).Read("dd?tag=st"), nlohmann::json(5));
}

TEST(SqliteSaveStoreTest, ADatabaseFromANewerGameIsRefusedUntouched) {
  TempFolder folder;
  std::string path = folder.File("save.db");
  { SqliteSaveStore(path).Write("dd?tag=st", 5); }
  RawExec(path, "PRAGMA user_version=99;");
  // The size is taken after the raw edit, so the comparison covers just the refused open. Setting
  // the version back to 2 then shows that the entry survived.
  auto before = fs::file_size(path);
  EXPECT_THROW(SqliteSaveStore{path}, SaveStoreError);
  EXPECT_EQ(fs::file_size(path), before);
  RawExec(path, "PRAGMA user_version=2;");
  EXPECT_EQ(SqliteSaveStore(path).Read("dd?tag=st"), nlohmann::json(5));
}

TEST(SqliteSaveStoreTest, ADamagedEntryRaisesInsteadOfReadingAsAbsent) {
  TempFolder folder;
  std::string path = folder.File("save.db");
  { SqliteSaveStore(path).Write("dd?tag=pl", 1); }
  // The row stays but its value no longer parses. If Read returned nullopt here, damage would look
  // like an entry that was never saved.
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
  // Both levels are locked: the file cannot be written, and no log or journal can be created
  // beside it. The error may come from opening or from writing, so both are inside the checked
  // block.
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
  // The page limit makes SQLite report a full disk without filling one. At its usual 4096-byte
  // pages, eight pages hold 32768 bytes, far less than the 200000 characters written next.
  store.SetMaxPageCount(8);
  EXPECT_THROW(store.Write("dd?tag=in", std::string(200000, 'x')), SaveStoreError);
  EXPECT_EQ(store.Read("dd?tag=in"), nlohmann::json("small"));
}

TEST(SqliteSaveStoreTest, AnUnopenablePathRaises) {
  EXPECT_THROW(SqliteSaveStore("/nonexistent-folder/x/save.db"), SaveStoreError);
}

}  // namespace
}  // namespace engine

namespace engine {
namespace {

using json = nlohmann::json;

// Another connection's view of the file, as the next start would see it.
std::optional<std::string> RawValue(const std::string& path, const std::string& tag) {
  sqlite3* db = nullptr;
  EXPECT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
  sqlite3_stmt* stmt = nullptr;
  // The file part of the key is ignored, so the tag has to be unique in the database for the
  // answer to mean one entry.
  sqlite3_prepare_v2(db, "SELECT value FROM entries WHERE tag = ?1;", -1, &stmt, nullptr);
  sqlite3_bind_text(stmt, 1, tag.c_str(), -1, SQLITE_TRANSIENT);
  std::optional<std::string> out;
  if (sqlite3_step(stmt) == SQLITE_ROW) {
    // Copied before the statement is finalized, since SQLite's text pointer is not valid after
    // that. With no row, out stays empty.
    out = reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0));
  }
  sqlite3_finalize(stmt);
  sqlite3_close(db);
  return out;
}

TEST(SqliteSaveStoreTest, ATransactionLandsWholeAtItsOutermostEnd) {
  TempFolder folder;
  std::string path = folder.File("save.db");
  SqliteSaveStore store(path);
  store.Write("dd?tag=st", 1);
  {
    SaveTransaction action(store);
    store.Write("dd?tag=st", 2);
    store.Write("dd?tag=my", 50);
    {
      // Closing this inner scope commits nothing; its delete and write wait for the outer one. The
      // delete also cancels the 50 written above, so that entry is not in the file afterwards.
      SaveTransaction inner(store);  // joins the action
      store.Delete("dd?tag=my");
      store.Write("dd?tag=pl", json::array());
    }
    // The action reads its own writes; the file does not have them yet.
    EXPECT_EQ(store.Read("dd?tag=st"), json(2));
    EXPECT_FALSE(store.Exists("dd?tag=my"));
    EXPECT_TRUE(store.Exists("dd?tag=pl"));
    EXPECT_EQ(RawValue(path, "st"), "1");
    EXPECT_EQ(RawValue(path, "pl"), std::nullopt);
  }
  EXPECT_EQ(RawValue(path, "st"), "2");
  EXPECT_EQ(RawValue(path, "pl"), "[]");
  EXPECT_EQ(RawValue(path, "my"), std::nullopt);
}

TEST(SqliteSaveStoreTest, AFailedActionLeavesNothingOfItself) {
  TempFolder folder;
  std::string path = folder.File("save.db");
  SqliteSaveStore store(path);
  store.Write("dd?tag=st", 1);
  // Leaving by an exception rolls back, the inner scope's writes included.
  EXPECT_THROW(
      {
        SaveTransaction action(store);
        store.Write("dd?tag=st", 2);
        SaveTransaction inner(store);
        store.Write("dd?tag=my", 3);
        throw std::runtime_error("the action broke");
      },
      std::runtime_error);
  // An inner scope that failed dooms the action even when its caller carries on.
  EXPECT_THROW(
      {
        SaveTransaction action(store);
        try {
          // The inner scope is destroyed while the exception unwinds, before the catch swallows
          // it. The outer body then carries on normally, yet the action as a whole still raises
          // SaveStoreError.
          SaveTransaction inner(store);
          store.Write("dd?tag=st", 4);
          throw std::runtime_error("inner part broke");
        } catch (const std::runtime_error&) {
        }
        store.Write("dd?tag=my", 5);
      },
      SaveStoreError);
  // A statement that fails inside the commit takes the earlier ones with it.
  store.SetWriteFault([](int statement) { return statement == 1 ? SQLITE_IOERR : 0; });
  EXPECT_THROW(
      {
        SaveTransaction action(store);
        store.Write("dd?tag=st", 6);
        store.Write("dd?tag=my", 7);
      },
      SaveStoreError);
  // After three failed actions the file must still hold the first value. The store is read as
  // well, since a value from a failed action could otherwise linger in its own view.
  EXPECT_EQ(RawValue(path, "st"), "1");
  EXPECT_EQ(RawValue(path, "my"), std::nullopt);
  EXPECT_EQ(store.Read("dd?tag=st"), json(1));
}

TEST(SqliteSaveStoreTest, AFullDiskIsTriedOnceMoreAfterACheckpoint) {
  TempFolder folder;
  std::string path = folder.File("save.db");
  SqliteSaveStore store(path);
  int failures = 1;
  // The first call finds failures at 1 and returns SQLITE_FULL; the next finds 0 and passes, so
  // the second try succeeds. The hook is replaced below while failures, held by reference, is
  // still in scope.
  store.SetWriteFault([&](int) { return failures-- > 0 ? SQLITE_FULL : 0; });
  store.Write("dd?tag=st", 8);
  EXPECT_EQ(RawValue(path, "st"), "8");

  store.SetWriteFault([](int) { return SQLITE_FULL; });
  try {
    store.Write("dd?tag=st", 9);
    ADD_FAILURE() << "a disk that stays full must raise";
  } catch (const SaveStoreError& e) {
    EXPECT_EQ(e.kind(), SaveStoreError::Kind::Full);
  }
  EXPECT_EQ(RawValue(path, "st"), "8");
}

TEST(SqliteSaveStoreTest, EachCommitLeavesTheLogEmpty) {
  TempFolder folder;
  std::string path = folder.File("save.db");
  SqliteSaveStore store(path);
  for (int i = 0; i < 20; ++i) store.Write("dd?tag=in", std::string(5000, 'x'));
  // Checked while the store is open, because SQLite normally deletes the log when the last
  // connection closes.
  EXPECT_EQ(fs::file_size(path + "-wal"), 0u);
}

TEST(SqliteSaveStoreTest, AFlippedByteInAValueReadsAsDamage) {
  TempFolder folder;
  std::string path = folder.File("save.db");
  { SqliteSaveStore(path).Write("dd?tag=my", 1234); }
  // The new text is still valid JSON and the checksum column keeps its old value, so parsing would
  // happily give 1294 and just the checksum can reveal the change.
  RawExec(path, "UPDATE entries SET value = '1294' WHERE tag = 'my';");
  SqliteSaveStore store(path);
  try {
    store.Read("dd?tag=my");
    ADD_FAILURE() << "a changed value must not read as another number";
  } catch (const SaveStoreError& e) {
    EXPECT_EQ(e.kind(), SaveStoreError::Kind::Damaged);
    EXPECT_NE(std::string(e.what()).find("checksum"), std::string::npos);
  }
}

TEST(SqliteSaveStoreTest, SavesThatCannotBeUsedAreRefusedByKind) {
  struct Case {
    const char* name;
    std::function<void(const std::string& path)> spoil;
    SaveStoreError::Kind kind;
  };
  const Case cases[] = {
      {"negative layout", [](const std::string& p) { RawExec(p, "PRAGMA user_version=-3;"); },
       SaveStoreError::Kind::Damaged},
      {"newer layout", [](const std::string& p) { RawExec(p, "PRAGMA user_version=3;"); },
       SaveStoreError::Kind::Newer},
      {"not a database",
       [](const std::string& p) {
         std::ofstream(p, std::ios::trunc) << "this is not a save at all, just text";
       },
       SaveStoreError::Kind::Damaged},
      {"cut short", [](const std::string& p) { fs::resize_file(p, 1500); },
       SaveStoreError::Kind::Damaged},
      {"a folder in its place",
       [](const std::string& p) {
         fs::remove(p);
         fs::create_directory(p);
       },
       SaveStoreError::Kind::Unavailable},
  };
  for (const Case& c : cases) {
    TempFolder folder;
    std::string path = folder.File("save.db");
    {
      SqliteSaveStore store(path);
      // Forty values of 300 characters make about 12000 bytes, so cutting the file to 1500 really
      // removes data.
      for (int i = 0; i < 40; ++i)
        store.Write("dd?tag=e" + std::to_string(i), std::string(300, 'v'));
    }
    c.spoil(path);
    // Measured after the spoiling, so a later difference would mean that the refused open had
    // written to the file. A folder in its place skips that check.
    auto size = fs::is_regular_file(path) ? fs::file_size(path) : 0;
    try {
      SqliteSaveStore store(path);
      ADD_FAILURE() << c.name << ": opened";
    } catch (const SaveStoreError& e) {
      EXPECT_EQ(e.kind(), c.kind) << c.name << ": " << e.what();
    }
    if (fs::is_regular_file(path)) {
      EXPECT_EQ(fs::file_size(path), size) << c.name;
    }
  }
}

// Leaves a log behind as a run that was killed does: transactions committed to
// the log and never folded into the database.
void LeaveLog(const std::string& path, int transactions) {
  { SqliteSaveStore(path).Write("dd?tag=st", 0); }
  // LeaveLog(path, 3) leaves 0 in the database and 3 as the last value in the log. The checksum is
  // computed anew each time, because the store refuses a value whose checksum does not match.
  for (int i = 1; i <= transactions; ++i) {
    std::string v = std::to_string(i);
    RawExec(path,
            "UPDATE entries SET value = '" + v + "', checksum = entry_checksum(file, tag, '" + v +
                "') WHERE tag = 'st';",
            true);
  }
  // A failed ASSERT returns from this helper alone; the calling test goes on.
  ASSERT_GT(fs::file_size(path + "-wal"), 0u);
}

void FlipByte(const std::string& file, std::streamoff at) {
  // Opening for both reading and writing keeps the rest of the file, where output alone would
  // empty it. The second seek returns to the same byte and is needed to switch from reading to
  // writing. XOR with a nonzero value always changes the byte.
  std::fstream f(file, std::ios::in | std::ios::out | std::ios::binary);
  f.seekg(at);
  char c = 0;
  f.get(c);
  f.seekp(at);
  f.put(static_cast<char>(c ^ 0x5a));
}

TEST(SqliteSaveStoreTest, ALeftOverLogIsKeptAsFoundBeforeItIsReplayed) {
  TempFolder folder;
  std::string path = folder.File("save.db");
  LeaveLog(path, 3);
  // Taken before the store opens, since opening replays the log and may empty it.
  auto logBefore = fs::file_size(path + "-wal");
  SqliteSaveStore store(path);
  EXPECT_EQ(store.Read("dd?tag=st"), json(3));
  ASSERT_TRUE(store.Opened().keptAsFound.has_value());
  EXPECT_FALSE(store.Opened().lostRecentCommits);
  fs::path kept(*store.Opened().keptAsFound);
  EXPECT_EQ(fs::file_size(kept / "save.db-wal"), logBefore);
  EXPECT_TRUE(fs::exists(kept / "save.db"));
}

TEST(SqliteSaveStoreTest, ADamagedLogIsToldAndKept) {
  TempFolder folder;
  std::string path = folder.File("save.db");
  LeaveLog(path, 3);
  // A WAL file starts with a 32-byte header and each frame with a 24-byte one, so offset 156 lies
  // 100 bytes into the first page. Each frame's checksum builds on those before it, so this one
  // byte invalidates the later frames too.
  FlipByte(path + "-wal", 32 + 24 + 100);  // inside the first frame's page
  {
    std::string copy = folder.File("probe.db");
    fs::copy_file(path + "-wal", copy + "-wal");
    EXPECT_EQ(WalCheck::Inspect(copy + "-wal"), WalCheck::Verdict::LostCommits);
  }
  auto damaged = fs::file_size(path + "-wal");
  SqliteSaveStore store(path);
  EXPECT_TRUE(store.Opened().lostRecentCommits);
  ASSERT_TRUE(store.Opened().keptAsFound.has_value());
  EXPECT_EQ(fs::file_size(fs::path(*store.Opened().keptAsFound) / "save.db-wal"), damaged);
}

TEST(SqliteSaveStoreTest, BackupsKeepTheNewestFew) {
  TempFolder folder;
  std::string path = folder.File("save.db");
  SqliteSaveStore store(path);
  for (int i = 0; i < 5; ++i) {
    store.Write("dd?tag=st", i);
    ASSERT_TRUE(store.MakeBackup().has_value());
  }
  // The five backups hold 0 to 4. Reading 2 at the front and 4 at the back shows that the list
  // runs from oldest to newest and that 0 and 1 were removed.
  auto backups = SaveFiles::Backups(path);
  ASSERT_EQ(backups.size(), static_cast<size_t>(SaveFiles::KEEP_COPIES));
  EXPECT_EQ(SqliteSaveStore(backups.back()).Read("dd?tag=st"), json(4));
  EXPECT_EQ(SqliteSaveStore(backups.front()).Read("dd?tag=st"), json(2));

  SaveFiles::RestoreBackup(path + ".other", backups.front());
  EXPECT_EQ(SqliteSaveStore(path + ".other").Read("dd?tag=st"), json(2));
}

TEST(SqliteSaveStoreTest, TwoRunsBackingUpInOneSecondKeepBothCopies) {
  TempFolder folder;
  std::string path = folder.File("save.db");
  // The temporary store closes at the end of this statement. A SQLite connection must not be
  // carried across a fork, so this one is gone before the process splits.
  SqliteSaveStore(path).Write("dd?tag=st", 1);
  // The other run starts from the same stamp serial as this one.
  pid_t other = ::fork();
  ASSERT_GE(other, 0);
  if (other == 0) {
    // The child must not return into the test, where the TempFolder destructor would delete the
    // folder the parent still uses. Hence the catch-all and _exit, which runs no destructors or
    // exit handlers. Status 0 means the copy was made.
    bool kept = false;
    try {
      kept = SqliteSaveStore(path).MakeBackup().has_value();
    } catch (...) {
    }
    ::_exit(kept ? 0 : 1);
  }
  int status = 0;
  ASSERT_EQ(::waitpid(other, &status, 0), other);
  ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);

  SqliteSaveStore store(path);
  EXPECT_TRUE(store.MakeBackup().has_value());
  // A count of 1 would mean that both runs chose the same name and one copy replaced the other.
  EXPECT_EQ(SaveFiles::Backups(path).size(), 2u);
}

}  // namespace
}  // namespace engine

namespace engine {
namespace {

TEST(SaveArchiveTest, AnExportImportsWholeAndADamagedOrNewerOneIsRefused) {
  TempFolder folder;
  SqliteSaveStore from(folder.File("a.db"));
  from.Write("dd?tag=pl", nlohmann::json::parse(R"([["セリス",1,0,1,[1,1,2,0,1],[]]])"));
  from.Write("dd?tag=my", 1234);
  from.Write("vl", nlohmann::json::array({0.5, 1.0}));
  std::string file = folder.File("save.json");
  SaveArchive::Export(from, file);

  SqliteSaveStore to(folder.File("b.db"));
  to.Write("dd?tag=qu", 1);  // not in the archive: gone after the import
  SaveArchive::Import(to, file);
  EXPECT_EQ(to.Keys(), from.Keys());
  for (const std::string& key : from.Keys()) EXPECT_EQ(to.Read(key), from.Read(key)) << key;

  std::string text;
  {
    std::ifstream in(file);
    text.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }
  struct Case {
    const char* name;
    std::string text;
    SaveStoreError::Kind kind;
  };
  std::string flipped = text;
  // Turns 1234 into 1334, which is still valid JSON, so parsing alone would accept it.
  flipped[flipped.find("1234") + 1] = '3';
  std::string newer = text;
  // The replaced text is 11 characters long and depends on the exporter's spacing. If it is not
  // found, replace throws std::out_of_range and the test fails.
  newer.replace(newer.find("\"layout\": 2"), 11, "\"layout\": 9");
  const Case cases[] = {
      {"a flipped digit", flipped, SaveStoreError::Kind::Damaged},
      {"cut short", text.substr(0, text.size() / 2), SaveStoreError::Kind::Damaged},
      {"another file", "{\"game\":\"other\"}", SaveStoreError::Kind::Damaged},
      {"a newer layout", newer, SaveStoreError::Kind::Newer},
  };
  // One store serves all the cases, so its single key must survive each refused import. An import
  // that cleared the store before checking the archive would show up here.
  SqliteSaveStore current(folder.File("c.db"));
  current.Write("dd?tag=st", 5);
  for (const Case& c : cases) {
    std::ofstream(folder.File("bad.json"), std::ios::trunc) << c.text;
    try {
      SaveArchive::Import(current, folder.File("bad.json"));
      ADD_FAILURE() << c.name << ": imported";
    } catch (const SaveStoreError& e) {
      EXPECT_EQ(e.kind(), c.kind) << c.name;
    }
    EXPECT_EQ(current.Keys(), std::vector<std::string>{"dd?tag=st"}) << c.name;
  }
}

}  // namespace
}  // namespace engine
