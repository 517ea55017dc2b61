#pragma once

#include <optional>
#include <string>
#include <vector>

namespace engine {

// The files around a save database at `path` (".../save.db"): its log and index
// ("-wal", "-shm"), the copies kept as they were found, and the good backups.
//   <path>.as-found-<stamp>/   the database, log and index copied before opening
//   <path>.damaged-<stamp>     a save moved out of the way (with -wal, -shm)
//   <folder>/backups/save-<stamp>.db   good copies, newest last by name
class SaveFiles {
 public:
  // Few copies: each is a whole save, and the newest good one is what counts.
  static constexpr int KEEP_COPIES = 3;

  // `before` + a stamp + `after`, naming nothing that exists yet: another run of
  // the game may have taken this second's first stamps.
  static std::string FreeName(const std::string& before, const std::string& after = "");

  // Copies the database, its log and index into a new as-found folder, keeping
  // the newest KEEP_COPIES such folders; the folder's path.
  static std::string CopyAsFound(const std::string& path);
  // Moves the database with its log and index aside; the new path of the database
  // (nullopt when there was no database).
  static std::optional<std::string> MoveAside(const std::string& path);

  static std::string BackupFolder(const std::string& path);
  // The good backups, oldest first.
  static std::vector<std::string> Backups(const std::string& path);
  static std::optional<std::string> NewestBackup(const std::string& path);
  // Removes all but the newest KEEP_COPIES backups.
  static void PruneBackups(const std::string& path);
  // Renames the backups folder to "backups-<stamp>", so a new game's copies do not
  // rotate out those of the game before it.
  static void SetBackupsAside(const std::string& path);
  // Puts `backup` in place of the save; the save found there is moved aside first.
  static void RestoreBackup(const std::string& path, const std::string& backup);
  // Waits until the file's bytes, or the folder's list of names, are on the disk.
  // Throws SaveStoreError.
  static void SyncFile(const std::string& path);
  static void SyncFolderOf(const std::string& path);

 private:
  // A stamp of local time that sorts by name ("20261223-090000-001").
  static std::string Stamp();
};

}  // namespace engine
