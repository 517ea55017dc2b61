#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/save/SaveStore.h"

struct sqlite3;

namespace engine {

// The save store as one SQLite database in WAL mode. The database records the
// version of its own layout (user_version): a database written by a newer game
// is refused untouched, an older one is upgraded step by step when opened, and
// a negative or otherwise unknown one is damage. Each entry carries a checksum
// of its key and text, so a flipped byte reads as a damaged entry rather than
// as another value.
//
// Opening looks before it writes: a log left over by a run that did not end is
// copied aside with the database before SQLite replays it (and said so when it
// holds commits SQLite would drop), and a database that fails quick_check is
// refused. Writes are gathered per transaction and applied in one
// BEGIN IMMEDIATE ... COMMIT, synced before it returns; on a full disk the log
// is checkpointed and the commit tried once more. After each commit the log is
// checkpointed and truncated, so it stays short.
class SqliteSaveStore : public SaveStore {
 public:
  static constexpr int LAYOUT_VERSION = 2;

  // What opening found, for the start-up to tell the player.
  struct OpenReport {
    // The copy of the database and its log as found, when a log was left over.
    std::optional<std::string> keptAsFound;
    // The left-over log held committed transactions past damage: they are lost.
    bool lostRecentCommits = false;
  };

  // Opens or creates the database at `path` (":memory:" for a store that lives
  // only as long as this object). Throws SaveStoreError.
  explicit SqliteSaveStore(const std::string& path);
  ~SqliteSaveStore() override;
  SqliteSaveStore(const SqliteSaveStore&) = delete;
  SqliteSaveStore& operator=(const SqliteSaveStore&) = delete;

  bool Exists(std::string_view key) override;
  std::optional<nlohmann::json> Read(std::string_view key) override;
  void Write(std::string_view key, const nlohmann::json& value) override;
  void Delete(std::string_view key) override;
  void BeginTransaction() override;
  void CommitTransaction() override;
  void RollbackTransaction() override;
  std::optional<std::string> BackupCopy() override;

  // A good copy into the backups folder, keeping the newest few; nullopt for a
  // store without a file.
  std::optional<std::string> MakeBackup() override;
  bool LostRecentCommits() const override { return opened_.lostRecentCommits; }
  // Every stored key, in key order ("dd?tag=pl", "vl").
  std::vector<std::string> Keys();

  const std::string& Path() const { return path_; }
  const OpenReport& Opened() const { return opened_; }
  int LayoutVersion();
  // Caps the database at `pages` pages, so tests can meet a full disk.
  void SetMaxPageCount(int pages);
  // Tests only: called before each statement of a commit with its index in the
  // commit; a non-zero SQLite result code makes that statement fail with it.
  void SetWriteFault(std::function<int(int statement)> fault) { writeFault_ = std::move(fault); }

 private:
  struct Pending {
    SaveKey key;
    std::optional<std::string> text;  // nullopt: delete
  };

  // How a store's commits reach the disk: synced each time, or only when the
  // store is closed (a new save made whole before it is moved into place).
  enum class Syncing { EachCommit, AtClose };
  SqliteSaveStore(const std::string& path, Syncing syncing);
  // Makes the save at `path`, which does not exist yet, in one piece beside it.
  static void MakeNew(const std::string& path);

  void Open(Syncing syncing);
  void CheckBeforeUse();
  void Exec(const char* sql);
  void Upgrade();
  void Apply(const std::vector<Pending>& batch);
  void Checkpoint();
  const Pending* FindPending(const SaveKey& key) const;
  [[noreturn]] void Fail(const std::string& what, int code);

  std::string path_;
  sqlite3* db_ = nullptr;
  OpenReport opened_;
  int depth_ = 0;
  bool doomed_ = false;
  std::vector<Pending> pending_;
  std::function<int(int)> writeFault_;
};

}  // namespace engine
