#pragma once

#include <memory>
#include <string>

#include "engine/save/SaveStore.h"

struct sqlite3;

namespace engine {

// The save store as one SQLite database in WAL mode. The database records the
// version of its own layout (user_version): a database written by a newer game is
// refused untouched; an older one is upgraded step by step when opened. Every
// write is its own transaction, synced before it returns.
class SqliteSaveStore : public SaveStore {
 public:
  static constexpr int LAYOUT_VERSION = 1;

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
  std::optional<std::string> BackupCopy() override;

  const std::string& Path() const { return path_; }
  int LayoutVersion();
  // Caps the database at `pages` pages, so tests can meet a full disk.
  void SetMaxPageCount(int pages);

 private:
  void Exec(const char* sql);
  void Upgrade();
  [[noreturn]] void Fail(const std::string& what);

  std::string path_;
  sqlite3* db_ = nullptr;
};

}  // namespace engine
