/*
 * Turns a whole store into one JSON file and back. Export gathers the entries, seals them with a
 * checksum and renames a finished temporary file into place. Import makes its checks on the parsed
 * file first, and only then replaces the store's entries inside one transaction.
 */
#include "engine/save/SaveArchive.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <nlohmann/json.hpp>

#include "engine/save/EntryChecksum.h"
#include "engine/save/SqliteSaveStore.h"

namespace engine {
namespace {

using json = nlohmann::json;
constexpr const char* GAME = "tabiji";

std::string ChecksumOf(int layout, const json& entries) {
  // Sixteen hex digits and the closing null.
  char hex[17];
  // nlohmann's default objects keep their keys sorted, so the entries dump to the same text after
  // a trip through the file.
  std::snprintf(hex, sizeof hex, "%016llx",
                static_cast<unsigned long long>(
                    EntryChecksum::Of(GAME, std::to_string(layout), entries.dump())));
  return hex;
}

[[noreturn]] void Refuse(const std::string& file, const std::string& why,
                         SaveStoreError::Kind kind = SaveStoreError::Kind::Damaged) {
  throw SaveStoreError("save archive " + file + ": " + why, kind);
}

}  // namespace

void SaveArchive::Export(SqliteSaveStore& store, const std::string& file) {
  json entries = json::object();
  for (const std::string& key : store.Keys()) entries[key] = *store.Read(key);
  const int layout = SqliteSaveStore::LAYOUT_VERSION;
  json archive = {{"game", GAME},
                  {"layout", layout},
                  {"entries", entries},
                  {"checksum", ChecksumOf(layout, entries)}};
  const std::string temporary = file + ".part";
  {
    // The enclosing block closes the stream before the rename.
    std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
    out << archive.dump(1) << "\n";
    // Flushing makes a full disk show in the stream's state while the earlier export is still in
    // place.
    out.flush();
    if (!out) Refuse(file, "cannot be written", SaveStoreError::Kind::Unavailable);
  }
  std::error_code ec;
  std::filesystem::rename(temporary, file, ec);
  if (ec) Refuse(file, "cannot be written: " + ec.message(), SaveStoreError::Kind::Unavailable);
}

void SaveArchive::Import(SqliteSaveStore& store, const std::string& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) Refuse(file, "cannot be read", SaveStoreError::Kind::Unavailable);
  std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  // With exceptions off, bad JSON comes back as a discarded value.
  json archive = json::parse(text, nullptr, false);
  if (archive.is_discarded() || !archive.is_object()) Refuse(file, "is not a save file");
  if (archive.value("game", json()) != GAME) Refuse(file, "is not a save of this game");
  const json& layout = archive.value("layout", json());
  const json& entries = archive.value("entries", json());
  if (!layout.is_number_integer() || !entries.is_object()) Refuse(file, "is not a save file");
  const int version = layout.get<int>();
  if (version > SqliteSaveStore::LAYOUT_VERSION) {
    Refuse(file, "was written by a newer version of the game", SaveStoreError::Kind::Newer);
  }
  // Uses the file's own layout number, so an export from an older layout still matches.
  if (archive.value("checksum", json()) != ChecksumOf(version, entries)) {
    Refuse(file, "fails its checksum");
  }
  SaveTransaction replace(store);
  // Deletes and writes queue in order, so a key found in both ends with the file's value.
  for (const std::string& key : store.Keys()) store.Delete(key);
  for (const auto& [key, value] : entries.items()) store.Write(key, value);
  replace.Commit();
}

}  // namespace engine
