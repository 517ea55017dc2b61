#pragma once

#include <string>

namespace engine {

class SqliteSaveStore;

// The whole save as one text file, to carry it to another device or keep it:
//   {"game": "tabiji", "layout": 2, "entries": {"dd?tag=pl": ..., ...},
//    "checksum": "<16 hex digits>"}
// The checksum covers the layout and the entries, so a file damaged on the way
// is refused rather than read as other progress.
class SaveArchive {
 public:
  // Writes every entry of `store` to `file` (through a temporary file, so a
  // failure leaves any earlier export whole). Throws SaveStoreError.
  static void Export(SqliteSaveStore& store, const std::string& file);
  // Replaces the whole save with the file's, in one transaction. A file that is
  // not a save of this game, fails its checksum or comes from a newer layout is
  // refused (SaveStoreError, Damaged or Newer) with the store untouched.
  static void Import(SqliteSaveStore& store, const std::string& file);
};

}  // namespace engine
