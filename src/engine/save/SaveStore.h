#pragma once

#include <nlohmann/json.hpp>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace engine {

// Raised when the store cannot be read or written (a read-only folder, a full
// disk, a damaged or too new database). Save operations let it reach their caller.
class SaveStoreError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Where a key lives: "dd?tag=pl" is entry "pl" of store file "dd"; a key without
// "?tag=" ("vl") is a store file of its own holding one value (entry "").
struct SaveKey {
  std::string file;
  std::string tag;
  static SaveKey Parse(std::string_view key);
  friend bool operator==(const SaveKey&, const SaveKey&) = default;
};

// A keyed store of JSON values. Every write and delete is one transaction: it
// either lands whole or leaves the previous value in place.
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
  // Copies the store aside (a timestamped file beside it) before anything risky
  // is written; the path of the copy, or nullopt when the store has no file.
  virtual std::optional<std::string> BackupCopy() = 0;
};

}  // namespace engine
