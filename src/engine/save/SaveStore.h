#pragma once

#include <nlohmann/json.hpp>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace engine {

// Raised when the store cannot be read or written. The kind says what the
// player can do about it: a damaged or newer save needs another file, a
// read-only folder or a full disk needs the device seen to.
class SaveStoreError : public std::runtime_error {
 public:
  enum class Kind { Damaged, Newer, ReadOnly, Full, Unavailable };

  explicit SaveStoreError(const std::string& what, Kind kind = Kind::Unavailable)
      : std::runtime_error(what), kind_(kind) {}
  Kind kind() const { return kind_; }

 private:
  Kind kind_;
};

// Where a key lives: "dd?tag=pl" is entry "pl" of store file "dd"; a key without
// "?tag=" ("vl") is a store file of its own holding one value (entry "").
struct SaveKey {
  std::string file;
  std::string tag;
  static SaveKey Parse(std::string_view key);
  friend bool operator==(const SaveKey&, const SaveKey&) = default;
};

// A keyed store of JSON values. Writes and deletes between BeginTransaction and
// the matching CommitTransaction land together or not at all; transactions
// nest, and only the outermost commit writes. Outside a transaction every write
// and delete is one of its own. Use SaveTransaction rather than the three calls.
class SaveStore {
 public:
  virtual ~SaveStore() = default;
  virtual bool Exists(std::string_view key) = 0;
  // The stored value, or nullopt when there is none. A stored text that is not
  // valid JSON raises SaveStoreError, so a damaged entry is never read as absent
  // by accident.
  virtual std::optional<nlohmann::json> Read(std::string_view key) = 0;
  virtual void Write(std::string_view key, const nlohmann::json& value) = 0;
  // Deleting a missing entry does nothing.
  virtual void Delete(std::string_view key) = 0;

  virtual void BeginTransaction() = 0;
  // Raises SaveStoreError when the outermost commit fails; the store then holds
  // what it held before the transaction began.
  virtual void CommitTransaction() = 0;
  // Drops every write since the outermost begin; an enclosing commit then raises.
  virtual void RollbackTransaction() = 0;

  // Copies the store aside (a timestamped file beside it) before anything risky
  // is written; the path of the copy, or nullopt when the store has no file.
  virtual std::optional<std::string> BackupCopy() = 0;
  // A good copy among the store's rotating backups; nullopt when it keeps none.
  virtual std::optional<std::string> MakeBackup() { return std::nullopt; }
  // Opening found that the latest actions before it could not be read back.
  virtual bool LostRecentCommits() const { return false; }
};

// One player action's saving: every write made while it lives lands in one
// transaction.
//
//   auto scope = SaveMgr::Instance()->BeginAction();
//   ... change the game, call the Save operations ...
//   // leaving the block commits; a failure raises SaveStoreError
//
// Scopes nest: an inner one joins the outer, and the outer one commits. Leaving
// by an exception rolls the whole action back. The commit happens in the
// destructor (which may throw); call Commit() to have it at a chosen moment.
class SaveTransaction {
 public:
  explicit SaveTransaction(SaveStore& store);
  ~SaveTransaction() noexcept(false);
  SaveTransaction(SaveTransaction&& other) noexcept;
  SaveTransaction(const SaveTransaction&) = delete;
  SaveTransaction& operator=(const SaveTransaction&) = delete;
  SaveTransaction& operator=(SaveTransaction&&) = delete;

  void Commit();
  void Rollback();

 private:
  SaveStore* store_;
  int exceptionsAtStart_;
};

}  // namespace engine
