/*
 * Reaches into a save file from outside the game: it reads back what a store would load, runs raw
 * SQL, and plants texts whose checksum matches. Planting goes through the raw SQL path, which
 * registers the checksum function on its own connection first.
 */
#include "support/SaveProbe.h"

#include <stdexcept>

#include "engine/save/EntryChecksum.h"

namespace tabiji::test {
namespace {

void Checksum(sqlite3_context* context, int, sqlite3_value** args) {
  auto text = [&](int i) {
    // The text is fetched before its byte count, because fetching may convert the value and the
    // count must be that of the converted text. SQL NULL becomes an empty view.
    const unsigned char* t = sqlite3_value_text(args[i]);
    return std::string_view(t != nullptr ? reinterpret_cast<const char*>(t) : "",
                            static_cast<size_t>(sqlite3_value_bytes(args[i])));
  };
  sqlite3_result_int64(context, engine::EntryChecksum::Of(text(0), text(1), text(2)));
}

}  // namespace

std::map<std::string, nlohmann::json> Dump(engine::SqliteSaveStore& store) {
  std::map<std::string, nlohmann::json> out;
  for (const std::string& key : store.Keys()) out[key] = *store.Read(key);
  return out;
}

void RawExec(const std::string& path, const std::string& sql, bool keepLog) {
  sqlite3* db = nullptr;
  if (sqlite3_open(path.c_str(), &db) != SQLITE_OK) throw std::runtime_error("cannot open " + path);
  // Both the checkpoint on close and the automatic one are turned off; either could fold the log
  // into the main file.
  if (keepLog) {
    sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    sqlite3_exec(db, "PRAGMA wal_autocheckpoint=0;", nullptr, nullptr, nullptr);
  }
  sqlite3_create_function(db, "entry_checksum", 3, SQLITE_UTF8, nullptr, &Checksum, nullptr,
                          nullptr);
  char* error = nullptr;
  int rc = sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &error);
  // The message is copied before it is freed, and the connection is closed before the throw below.
  std::string what = error != nullptr ? error : "";
  sqlite3_free(error);
  sqlite3_close(db);
  if (rc != SQLITE_OK) throw std::runtime_error("raw SQL failed: " + what);
}

void PlantEntry(const std::string& path, const std::string& key, const std::string& text) {
  engine::SaveKey where = engine::SaveKey::Parse(key);
  std::string quoted;
  // Doubles each single quote, so that it's becomes it''s and stays inside the SQL literal.
  for (char c : text) quoted += c == '\'' ? std::string("''") : std::string(1, c);
  // An UPDATE changes only an entry that is already there; for an unknown key it touches no row
  // and raises no error.
  RawExec(path, "UPDATE entries SET value = '" + quoted +
                    "', checksum = entry_checksum(file, "
                    "tag, '" +
                    quoted + "') WHERE file = '" + where.file + "' AND tag = '" + where.tag + "';");
}

}  // namespace tabiji::test
