/*
 * Keeps JSON entries in one SQLite table, each row with a checksum. Opening first copies and
 * inspects a leftover log, then checks the database by reads alone, and only then sets the log
 * mode and upgrades the layout. Writes and deletes become Pending items: inside a transaction they
 * queue in memory, and the outermost commit hands them to Apply, which writes them in one SQLite
 * transaction. Exists and Read search that queue before the table, so an action sees its own
 * changes, while Keys and the backups see only what is in the database.
 */
#include "engine/save/SqliteSaveStore.h"

#include <sqlite3.h>

#include <filesystem>
#include <stdexcept>
#include <vector>

#include "engine/Log.h"
#include "engine/save/EntryChecksum.h"
#include "engine/save/SaveFiles.h"
#include "engine/save/WalCheck.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

// Each step brings the layout from version i to i + 1; the list only grows, and
// each step is tested against a kept database of the version before it.
const std::vector<const char*>& UpgradeSteps() {
  // LAYOUT_VERSION must not exceed the number of steps, as Upgrade indexes this list with at(),
  // which throws past the end.
  static const std::vector<const char*> steps = {
      // 0 -> 1: the entries table.
      "CREATE TABLE IF NOT EXISTS entries ("
      "  file TEXT NOT NULL,"
      "  tag TEXT NOT NULL,"
      "  value TEXT NOT NULL,"
      "  PRIMARY KEY (file, tag)"
      ") WITHOUT ROWID;",
      // 1 -> 2: a checksum per entry, so damage inside a value shows.
      "ALTER TABLE entries ADD COLUMN checksum INTEGER;"
      "UPDATE entries SET checksum = entry_checksum(file, tag, value);",
  };
  return steps;
}

SaveStoreError::Kind KindOf(int code) {
  // The low byte of an extended code is its primary code: SQLITE_READONLY_DIRECTORY, 1544, gives
  // 1544 & 0xff = 8, which is SQLITE_READONLY.
  switch (code & 0xff) {
    case SQLITE_FULL:
      return SaveStoreError::Kind::Full;
    case SQLITE_READONLY:
    case SQLITE_PERM:
    case SQLITE_CANTOPEN:
      return SaveStoreError::Kind::ReadOnly;
    case SQLITE_CORRUPT:
    case SQLITE_NOTADB:
      return SaveStoreError::Kind::Damaged;
    default:
      return SaveStoreError::Kind::Unavailable;
  }
}

// Reads the code and message from the connection, so it must run before another call on db
// replaces them.
[[noreturn]] void Raise(sqlite3* db, const std::string& what = {}) {
  int code = sqlite3_extended_errcode(db);
  std::string message = what.empty() ? sqlite3_errmsg(db) : what + ": " + sqlite3_errmsg(db);
  throw SaveStoreError("save store: " + message, KindOf(code));
}

// A prepared statement that finalizes itself.
class Statement {
 public:
  Statement(sqlite3* db, const char* sql) : db_(db) {
    // A failed prepare leaves stmt_ null, so nothing needs finalizing although the destructor will
    // not run.
    if (sqlite3_prepare_v2(db, sql, -1, &stmt_, nullptr) != SQLITE_OK) Raise(db);
  }
  ~Statement() { sqlite3_finalize(stmt_); }
  Statement(const Statement&) = delete;
  Statement& operator=(const Statement&) = delete;

  void Bind(int index, std::string_view text) {
    // SQLITE_TRANSIENT makes SQLite copy the text, so the caller's string may go away before Step.
    // Parameters count from 1, columns from 0.
    sqlite3_bind_text(stmt_, index, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
  }
  void Bind(int index, int64_t value) { sqlite3_bind_int64(stmt_, index, value); }
  // True while a row is available.
  bool Step() {
    int rc = sqlite3_step(stmt_);
    if (rc == SQLITE_ROW) return true;
    if (rc == SQLITE_DONE) return false;
    // Errors leave as exceptions, so false means the statement finished, not that it failed.
    Raise(db_);
  }
  std::string ColumnText(int index) {
    // The text is fetched before its size, because fetching may convert the value and the size
    // must be that of the converted form.
    const unsigned char* text = sqlite3_column_text(stmt_, index);
    int size = sqlite3_column_bytes(stmt_, index);
    return text != nullptr ? std::string(reinterpret_cast<const char*>(text), size) : std::string();
  }
  int ColumnInt(int index) { return sqlite3_column_int(stmt_, index); }
  bool ColumnIsNull(int index) { return sqlite3_column_type(stmt_, index) == SQLITE_NULL; }
  int64_t ColumnInt64(int index) { return sqlite3_column_int64(stmt_, index); }

 private:
  sqlite3* db_;
  sqlite3_stmt* stmt_ = nullptr;
};

// entry_checksum(file, tag, value) for the layout upgrade.
void ChecksumFunction(sqlite3_context* context, int, sqlite3_value** args) {
  // The views point into SQLite's own values and are used only during this call. A NULL argument
  // is hashed as empty text.
  auto text = [&](int i) {
    const unsigned char* t = sqlite3_value_text(args[i]);
    return std::string_view(t != nullptr ? reinterpret_cast<const char*>(t) : "",
                            static_cast<size_t>(sqlite3_value_bytes(args[i])));
  };
  sqlite3_result_int64(context, EntryChecksum::Of(text(0), text(1), text(2)));
}

// Other paths give a database with no lasting file, for which log mode, checkpoints and backups
// are skipped.
bool IsFile(const std::string& path) {
  return path != ":memory:" && !path.empty();
}

}  // namespace

// Splits at the first marker: in "dd?tag=pl" it is found at 2, so the file is "dd" and the tag
// starts at 2 + 5 = 7. Keys joins the halves again the same way.
SaveKey SaveKey::Parse(std::string_view key) {
  constexpr std::string_view TAG = "?tag=";
  size_t at = key.find(TAG);
  if (at == std::string_view::npos) return {std::string(key), ""};
  return {std::string(key.substr(0, at)), std::string(key.substr(at + TAG.size()))};
}

SqliteSaveStore::SqliteSaveStore(const std::string& path)
    : SqliteSaveStore(path, Syncing::EachCommit) {}

SqliteSaveStore::SqliteSaveStore(const std::string& path, Syncing syncing) : path_(path) {
  if (IsFile(path)) {
    std::error_code ec;
    if (fs::exists(path, ec) && !fs::is_regular_file(path, ec)) {
      throw SaveStoreError("save store: " + path + " is not a file",
                           SaveStoreError::Kind::Unavailable);
    }
    // MakeNew opens its own store with AtClose, so this condition also keeps the two from calling
    // each other without end.
    if (syncing == Syncing::EachCommit && !fs::exists(path, ec) && !ec) MakeNew(path);
    // A log left over from a run that did not end: keep it as it is before
    // SQLite replays it (and drops what it cannot read).
    if (fs::exists(path + "-wal", ec) && fs::file_size(path + "-wal", ec) > 0) {
      opened_.keptAsFound = SaveFiles::CopyAsFound(path);
      // Lost commits do not stop the opening; they are noted in opened_ and the save opens with
      // what SQLite can still read.
      if (WalCheck::Inspect(path + "-wal") == WalCheck::Verdict::LostCommits) {
        opened_.lostRecentCommits = true;
        Log::Error("save",
                   "the save's log is damaged; its latest actions cannot be read (kept in " +
                       *opened_.keptAsFound + ")");
      }
    }
  }
  int rc = sqlite3_open_v2(path.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
  if (rc != SQLITE_OK) {
    // SQLite can hand back a connection even when opening fails. It holds the message and must
    // still be closed; closing null does nothing.
    std::string what = db_ != nullptr ? sqlite3_errmsg(db_) : "cannot open";
    sqlite3_close(db_);
    db_ = nullptr;
    throw SaveStoreError("save store: cannot open " + path + ": " + what, KindOf(rc));
  }
  try {
    Open(syncing);
  } catch (...) {
    // The destructor does not run for an object whose constructor threw, so the connection is
    // closed here.
    sqlite3_close(db_);
    db_ = nullptr;
    throw;
  }
}

// A new save's first writes (its header, its log mode, its table) would each be
// synced through a journal, a first launch waiting on every one. Made whole
// under another name and moved in, it takes two syncs, and a crash on the way
// leaves either no save or the whole new one.
void SqliteSaveStore::MakeNew(const std::string& path) {
  const std::string made = path + ".new";
  std::error_code ec;
  // Leftovers of an interrupted attempt must go, or SQLite would open the half-made file or replay
  // its log.
  for (const char* suffix : {"", "-wal", "-shm", "-journal"}) fs::remove(made + suffix, ec);
  try {
    // The store closes at the end of this block, and SQLite then folds the log into the database,
    // so the file synced and renamed below is whole on its own.
    SqliteSaveStore store(made, Syncing::AtClose);
  } catch (const SaveStoreError& e) {
    throw SaveStoreError("save store: cannot make " + path + " (" + e.what() + ")", e.kind());
  }
  // The bytes are synced before the rename, so the final name cannot outlive a crash without them;
  // syncing the folder afterwards makes the name itself last.
  SaveFiles::SyncFile(made);
  fs::rename(made, path, ec);
  if (ec) throw SaveStoreError("save store: cannot make " + path + ": " + ec.message());
  SaveFiles::SyncFolderOf(path);
}

void SqliteSaveStore::Open(Syncing syncing) {
  // Waits up to two seconds for another connection's lock before a statement fails as busy.
  sqlite3_busy_timeout(db_, 2000);
  // Must be registered before Upgrade, whose second step calls it from SQL.
  sqlite3_create_function(db_, "entry_checksum", 3, SQLITE_UTF8 | SQLITE_DETERMINISTIC, nullptr,
                          &ChecksumFunction, nullptr, nullptr);
  // Comes before the log mode and the upgrade, both of which can write to the file.
  CheckBeforeUse();
  // FULL syncs the log at each commit, so a finished action outlasts a power cut. With OFF,
  // MakeNew does the syncing once the file is complete.
  Exec(syncing == Syncing::EachCommit ? "PRAGMA synchronous=FULL;" : "PRAGMA synchronous=OFF;");
  if (IsFile(path_)) {
    // SQLite may fall back to a read-only connection although read-write was asked for, so the
    // open call succeeding proves nothing here.
    if (sqlite3_db_readonly(db_, "main") == 1) {
      throw SaveStoreError("save store: " + path_ + " can only be read",
                           SaveStoreError::Kind::ReadOnly);
    }
    Exec("PRAGMA journal_mode=WAL;");
  }
  // Taking the write lock shows a folder that cannot be written before play does.
  Exec("BEGIN IMMEDIATE;");
  Exec("COMMIT;");
  Upgrade();
}

// Everything here only reads, so a damaged or newer save is left as it was.
void SqliteSaveStore::CheckBeforeUse() {
  int version = LayoutVersion();
  if (version < 0) {
    throw SaveStoreError(
        "save store: " + path_ + " has an unknown layout version " + std::to_string(version),
        SaveStoreError::Kind::Damaged);
  }
  if (version > LAYOUT_VERSION) {
    throw SaveStoreError("save store: the save at " + path_ +
                             " was written by a newer version of the game (layout " +
                             std::to_string(version) + ")",
                         SaveStoreError::Kind::Newer);
  }
  Statement check(db_, "PRAGMA quick_check;");
  // quick_check answers with the single row "ok" or with rows describing problems, of which the
  // first is reported.
  std::string verdict = check.Step() ? check.ColumnText(0) : "no answer";
  if (verdict != "ok") {
    throw SaveStoreError("save store: " + path_ + " fails its integrity check: " + verdict,
                         SaveStoreError::Kind::Damaged);
  }
}

SqliteSaveStore::~SqliteSaveStore() {
  if (db_ != nullptr) sqlite3_close(db_);
}

void SqliteSaveStore::Fail(const std::string& what, int code) {
  throw SaveStoreError("save store: " + what, KindOf(code));
}

void SqliteSaveStore::Exec(const char* sql) {
  char* error = nullptr;
  if (sqlite3_exec(db_, sql, nullptr, nullptr, &error) != SQLITE_OK) {
    // The text belongs to SQLite, so it is copied and freed before Fail throws.
    std::string what = error != nullptr ? error : "unknown error";
    sqlite3_free(error);
    Fail(what, sqlite3_extended_errcode(db_));
  }
}

int SqliteSaveStore::LayoutVersion() {
  Statement s(db_, "PRAGMA user_version;");
  // A database that was never given a layout answers 0, which is where the first upgrade step
  // starts.
  return s.Step() ? s.ColumnInt(0) : 0;
}

// A write that would grow the database past this limit fails with SQLITE_FULL, which KindOf
// reports as Full.
void SqliteSaveStore::SetMaxPageCount(int pages) {
  std::string sql = "PRAGMA max_page_count=" + std::to_string(pages) + ";";
  Statement s(db_, sql.c_str());
  while (s.Step()) {
  }
}

void SqliteSaveStore::Upgrade() {
  const auto& steps = UpgradeSteps();
  const int from = LayoutVersion();
  if (from >= LAYOUT_VERSION) return;
  // Every step in one transaction: a save is upgraded whole or not at all, and a
  // new one is made with a single write.
  Exec("BEGIN IMMEDIATE;");
  try {
    // With LAYOUT_VERSION at 2, a new database runs both steps and one at layout 1 runs only the
    // second.
    for (int version = from; version < LAYOUT_VERSION; ++version) {
      Exec(steps.at(static_cast<size_t>(version)));
    }
    // The version lives in the database header, so it is committed or rolled back together with
    // the steps.
    std::string bump = "PRAGMA user_version=" + std::to_string(LAYOUT_VERSION) + ";";
    Exec(bump.c_str());
    Exec("COMMIT;");
  } catch (...) {
    // Called directly rather than through Exec, which could throw and hide the first error.
    sqlite3_exec(db_, "ROLLBACK;", nullptr, nullptr, nullptr);
    throw;
  }
  // Logged after the commit, so a rolled-back upgrade is not reported as done.
  for (int version = from; version < LAYOUT_VERSION; ++version) {
    Log::Info("save", "save layout upgraded to version " + std::to_string(version + 1));
  }
}

const SqliteSaveStore::Pending* SqliteSaveStore::FindPending(const SaveKey& key) const {
  // Searched from the newest, as the last write or delete of a key decides. The pointer holds only
  // until the queue changes.
  for (auto it = pending_.rbegin(); it != pending_.rend(); ++it) {
    if (it->key == key) return &*it;
  }
  return nullptr;
}

bool SqliteSaveStore::Exists(std::string_view key) {
  SaveKey k = SaveKey::Parse(key);
  // A queued delete has no text, so the key counts as absent even while its row is still in the
  // table.
  if (const Pending* p = FindPending(k)) return p->text.has_value();
  Statement s(db_, "SELECT 1 FROM entries WHERE file = ?1 AND tag = ?2;");
  s.Bind(1, k.file);
  s.Bind(2, k.tag);
  return s.Step();
}

std::optional<nlohmann::json> SqliteSaveStore::Read(std::string_view key) {
  SaveKey k = SaveKey::Parse(key);
  std::string text;
  if (const Pending* p = FindPending(k)) {
    if (!p->text) return std::nullopt;
    text = *p->text;
  } else {
    Statement s(db_, "SELECT value, checksum FROM entries WHERE file = ?1 AND tag = ?2;");
    s.Bind(1, k.file);
    s.Bind(2, k.tag);
    if (!s.Step()) return std::nullopt;
    text = s.ColumnText(0);
    // A null checksum counts as damage: the upgrade fills the column for old rows, and Apply sets
    // it with each write.
    if (s.ColumnIsNull(1) || s.ColumnInt64(1) != EntryChecksum::Of(k.file, k.tag, text)) {
      Fail("entry " + std::string(key) + " fails its checksum", SQLITE_CORRUPT);
    }
  }
  nlohmann::json value = nlohmann::json::parse(text, nullptr, false);
  if (value.is_discarded())
    Fail("entry " + std::string(key) + " is not valid JSON", SQLITE_CORRUPT);
  return value;
}

void SqliteSaveStore::Write(std::string_view key, const nlohmann::json& value) {
  // Turned into text now, so later changes to the caller's value do not reach the save, and a
  // value that cannot be dumped throws before it is queued.
  Pending p{SaveKey::Parse(key), value.dump()};
  if (depth_ == 0) return Apply({std::move(p)});
  pending_.push_back(std::move(p));
}

void SqliteSaveStore::Delete(std::string_view key) {
  Pending p{SaveKey::Parse(key), std::nullopt};
  if (depth_ == 0) return Apply({std::move(p)});
  pending_.push_back(std::move(p));
}

void SqliteSaveStore::BeginTransaction() {
  // Only the outermost begin resets the queue; inner ones just raise the count.
  if (depth_++ == 0) {
    pending_.clear();
    doomed_ = false;
  }
}

void SqliteSaveStore::CommitTransaction() {
  if (depth_ == 0) throw std::logic_error("save store: commit without a transaction");
  // An inner commit only lowers the count: going from 2 to 1 writes nothing, from 1 to 0 writes
  // the queue.
  if (--depth_ > 0) return;
  // Taken out before anything below can throw, so a failed commit leaves an empty queue at depth 0
  // for the next action.
  std::vector<Pending> batch = std::move(pending_);
  pending_.clear();
  // An inner rollback has dropped part of the action, so whatever was queued after it is dropped
  // too.
  if (std::exchange(doomed_, false)) {
    throw SaveStoreError("save store: part of the action failed, so none of it was saved");
  }
  if (!batch.empty()) Apply(batch);
}

void SqliteSaveStore::RollbackTransaction() {
  if (depth_ == 0) throw std::logic_error("save store: rollback without a transaction");
  pending_.clear();
  // From depth 2 this leaves depth 1 and doomed_ true, so the outer commit throws. From depth 1 it
  // leaves 0 and false.
  doomed_ = --depth_ > 0;
}

// Writes the batch in order, so the last item for a key wins. A full disk earns one more attempt
// with the whole batch; other failures are thrown at once.
void SqliteSaveStore::Apply(const std::vector<Pending>& batch) {
  for (int attempt = 0;; ++attempt) {
    try {
      Exec("BEGIN IMMEDIATE;");
      int index = 0;
      for (const Pending& p : batch) {
        // Called with the item's place in the batch; a non-zero answer is treated as an SQLite
        // error code and takes the same path as a real failure.
        if (writeFault_) {
          if (int code = writeFault_(index)) Fail("write failed (injected)", code);
        }
        ++index;
        if (p.text) {
          Statement s(db_,
                      "INSERT INTO entries (file, tag, value, checksum) VALUES (?1, ?2, ?3, ?4) "
                      "ON CONFLICT (file, tag) DO UPDATE SET value = excluded.value, "
                      "checksum = excluded.checksum;");
          s.Bind(1, p.key.file);
          s.Bind(2, p.key.tag);
          s.Bind(3, *p.text);
          s.Bind(4, EntryChecksum::Of(p.key.file, p.key.tag, *p.text));
          s.Step();
        } else {
          Statement s(db_, "DELETE FROM entries WHERE file = ?1 AND tag = ?2;");
          s.Bind(1, p.key.file);
          s.Bind(2, p.key.tag);
          s.Step();
        }
      }
      Exec("COMMIT;");
      break;
    } catch (const SaveStoreError& e) {
      // SQLite ends the transaction by itself on some errors. Where it is still open, it must be
      // rolled back, or the checkpoint and the next BEGIN would fail.
      if (sqlite3_get_autocommit(db_) == 0)
        sqlite3_exec(db_, "ROLLBACK;", nullptr, nullptr, nullptr);
      if (e.kind() != SaveStoreError::Kind::Full || attempt > 0) throw;
      // The log may be what fills the disk: fold it into the database, once.
      Log::Warning("save",
                   std::string("the disk is full; checkpointing and trying again: ") + e.what());
      Checkpoint();
    }
  }
  Checkpoint();
}

void SqliteSaveStore::Checkpoint() {
  if (!IsFile(path_)) return;
  // TRUNCATE moves the log into the database and cuts it to zero bytes, so the constructor does
  // not take it for a leftover log next time.
  int rc = sqlite3_wal_checkpoint_v2(db_, nullptr, SQLITE_CHECKPOINT_TRUNCATE, nullptr, nullptr);
  // The commit stands either way; the log is only longer until the next one.
  if (rc != SQLITE_OK)
    Log::Warning("save", std::string("checkpoint failed: ") + sqlite3_errmsg(db_));
}

std::optional<std::string> SqliteSaveStore::BackupCopy() {
  if (!IsFile(path_)) return std::nullopt;
  // VACUUM INTO refuses a target that already has content, hence a free name.
  std::string target = SaveFiles::FreeName(path_ + ".backup-");
  // VACUUM INTO writes a consistent copy, the log's contents included.
  Statement s(db_, "VACUUM INTO ?1;");
  s.Bind(1, target);
  s.Step();
  Log::Warning("save", "save copied aside to " + target);
  return target;
}

std::optional<std::string> SqliteSaveStore::MakeBackup() {
  if (!IsFile(path_)) return std::nullopt;
  std::string folder = SaveFiles::BackupFolder(path_);
  std::error_code ec;
  fs::create_directories(folder, ec);
  if (ec) throw SaveStoreError("save store: cannot make " + folder + ": " + ec.message());
  std::string target = SaveFiles::FreeName((fs::path(folder) / "save-").string(), ".db");
  Statement s(db_, "VACUUM INTO ?1;");
  s.Bind(1, target);
  s.Step();
  // Pruned only once the new copy is written, so a failed backup costs no older one.
  SaveFiles::PruneBackups(path_);
  return target;
}

std::vector<std::string> SqliteSaveStore::Keys() {
  std::vector<std::string> keys;
  Statement s(db_, "SELECT file, tag FROM entries ORDER BY file, tag;");
  while (s.Step()) {
    std::string file = s.ColumnText(0);
    std::string tag = s.ColumnText(1);
    // The reverse of SaveKey::Parse, so the result can be passed straight to Read or Delete.
    keys.push_back(tag.empty() ? file : file + "?tag=" + tag);
  }
  return keys;
}

}  // namespace engine
