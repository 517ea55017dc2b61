#include "engine/save/SqliteSaveStore.h"

#include <sqlite3.h>

#include <chrono>
#include <ctime>
#include <filesystem>
#include <functional>
#include <vector>

#include "engine/Log.h"

namespace engine {
namespace {

// Each step brings the layout from version i to i + 1; the list only grows, and
// each step is tested against a kept database of the version before it.
const std::vector<const char*>& UpgradeSteps() {
  static const std::vector<const char*> steps = {
      // 0 -> 1: the entries table.
      "CREATE TABLE IF NOT EXISTS entries ("
      "  file TEXT NOT NULL,"
      "  tag TEXT NOT NULL,"
      "  value TEXT NOT NULL,"
      "  PRIMARY KEY (file, tag)"
      ") WITHOUT ROWID;",
  };
  return steps;
}

// A prepared statement that finalizes itself.
class Statement {
 public:
  Statement(sqlite3* db, const char* sql) : db_(db) {
    if (sqlite3_prepare_v2(db, sql, -1, &stmt_, nullptr) != SQLITE_OK) {
      throw SaveStoreError(std::string("save store: ") + sqlite3_errmsg(db));
    }
  }
  ~Statement() { sqlite3_finalize(stmt_); }
  Statement(const Statement&) = delete;
  Statement& operator=(const Statement&) = delete;

  void Bind(int index, std::string_view text) {
    sqlite3_bind_text(stmt_, index, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
  }
  // True while a row is available.
  bool Step() {
    int rc = sqlite3_step(stmt_);
    if (rc == SQLITE_ROW) return true;
    if (rc == SQLITE_DONE) return false;
    throw SaveStoreError(std::string("save store: ") + sqlite3_errmsg(db_));
  }
  std::string ColumnText(int index) {
    const unsigned char* text = sqlite3_column_text(stmt_, index);
    int size = sqlite3_column_bytes(stmt_, index);
    return text != nullptr ? std::string(reinterpret_cast<const char*>(text), size) : std::string();
  }
  int ColumnInt(int index) { return sqlite3_column_int(stmt_, index); }

 private:
  sqlite3* db_;
  sqlite3_stmt* stmt_ = nullptr;
};

}  // namespace

SaveKey SaveKey::Parse(std::string_view key) {
  constexpr std::string_view TAG = "?tag=";
  size_t at = key.find(TAG);
  if (at == std::string_view::npos) return {std::string(key), ""};
  return {std::string(key.substr(0, at)), std::string(key.substr(at + TAG.size()))};
}

SqliteSaveStore::SqliteSaveStore(const std::string& path) : path_(path) {
  int rc = sqlite3_open_v2(path.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
  if (rc != SQLITE_OK) {
    std::string what = db_ != nullptr ? sqlite3_errmsg(db_) : "cannot open";
    sqlite3_close(db_);
    db_ = nullptr;
    throw SaveStoreError("save store: cannot open " + path + ": " + what);
  }
  sqlite3_busy_timeout(db_, 2000);
  try {
    int version = LayoutVersion();
    if (version > LAYOUT_VERSION) {
      Fail("the save at " + path + " was written by a newer version of the game (layout " +
           std::to_string(version) + ")");
    }
    if (path != ":memory:") Exec("PRAGMA journal_mode=WAL;");
    Exec("PRAGMA synchronous=FULL;");
    Upgrade();
  } catch (...) {
    sqlite3_close(db_);
    db_ = nullptr;
    throw;
  }
}

SqliteSaveStore::~SqliteSaveStore() {
  if (db_ != nullptr) sqlite3_close(db_);
}

void SqliteSaveStore::Fail(const std::string& what) {
  throw SaveStoreError("save store: " + what);
}

void SqliteSaveStore::Exec(const char* sql) {
  char* error = nullptr;
  if (sqlite3_exec(db_, sql, nullptr, nullptr, &error) != SQLITE_OK) {
    std::string what = error != nullptr ? error : "unknown error";
    sqlite3_free(error);
    Fail(what);
  }
}

int SqliteSaveStore::LayoutVersion() {
  Statement s(db_, "PRAGMA user_version;");
  return s.Step() ? s.ColumnInt(0) : 0;
}

void SqliteSaveStore::SetMaxPageCount(int pages) {
  std::string sql = "PRAGMA max_page_count=" + std::to_string(pages) + ";";
  Statement s(db_, sql.c_str());
  while (s.Step()) {
  }
}

void SqliteSaveStore::Upgrade() {
  const auto& steps = UpgradeSteps();
  for (int version = LayoutVersion(); version < LAYOUT_VERSION; ++version) {
    Exec("BEGIN IMMEDIATE;");
    try {
      Exec(steps[static_cast<size_t>(version)]);
      std::string bump = "PRAGMA user_version=" + std::to_string(version + 1) + ";";
      Exec(bump.c_str());
      Exec("COMMIT;");
    } catch (...) {
      sqlite3_exec(db_, "ROLLBACK;", nullptr, nullptr, nullptr);
      throw;
    }
    Log::Info("save", "save layout upgraded to version " + std::to_string(version + 1));
  }
}

bool SqliteSaveStore::Exists(std::string_view key) {
  SaveKey k = SaveKey::Parse(key);
  Statement s(db_, "SELECT 1 FROM entries WHERE file = ?1 AND tag = ?2;");
  s.Bind(1, k.file);
  s.Bind(2, k.tag);
  return s.Step();
}

std::optional<nlohmann::json> SqliteSaveStore::Read(std::string_view key) {
  SaveKey k = SaveKey::Parse(key);
  Statement s(db_, "SELECT value FROM entries WHERE file = ?1 AND tag = ?2;");
  s.Bind(1, k.file);
  s.Bind(2, k.tag);
  if (!s.Step()) return std::nullopt;
  std::string text = s.ColumnText(0);
  nlohmann::json value = nlohmann::json::parse(text, nullptr, false);
  if (value.is_discarded()) Fail("entry " + std::string(key) + " is not valid JSON");
  return value;
}

void SqliteSaveStore::Write(std::string_view key, const nlohmann::json& value) {
  SaveKey k = SaveKey::Parse(key);
  std::string text = value.dump();
  // One statement is one transaction in SQLite; with synchronous=FULL it is on
  // disk when this returns.
  Statement s(db_,
              "INSERT INTO entries (file, tag, value) VALUES (?1, ?2, ?3) "
              "ON CONFLICT (file, tag) DO UPDATE SET value = excluded.value;");
  s.Bind(1, k.file);
  s.Bind(2, k.tag);
  s.Bind(3, text);
  s.Step();
}

void SqliteSaveStore::Delete(std::string_view key) {
  SaveKey k = SaveKey::Parse(key);
  Statement s(db_, "DELETE FROM entries WHERE file = ?1 AND tag = ?2;");
  s.Bind(1, k.file);
  s.Bind(2, k.tag);
  s.Step();
}

std::optional<std::string> SqliteSaveStore::BackupCopy() {
  if (path_ == ":memory:" || path_.empty()) return std::nullopt;
  std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  char stamp[32];
  std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &local);
  std::string target = path_ + ".backup-" + stamp;
  for (int n = 2; std::filesystem::exists(target); ++n) {
    target = path_ + ".backup-" + stamp + "-" + std::to_string(n);
  }
  // VACUUM INTO writes a consistent copy, WAL contents included.
  Statement s(db_, "VACUUM INTO ?1;");
  s.Bind(1, target);
  s.Step();
  Log::Warning("save", "save copied aside to " + target);
  return target;
}

}  // namespace engine
