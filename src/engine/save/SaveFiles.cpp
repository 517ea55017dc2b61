/*
 * Looks after the files around a save database: copying or moving it together with its log and
 * index, listing and pruning backups, and syncing to disk. Names carry a local-time stamp, so
 * sorting by name stands in for sorting by age, and pruning drops from the front. Failed copies,
 * moves and syncs raise SaveStoreError, while a failed removal during pruning is passed over.
 */
#include "engine/save/SaveFiles.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <ctime>
#include <filesystem>

#include "engine/Log.h"
#include "engine/save/SaveStore.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

// The flags let the same code sync a file or a folder. The descriptor is closed before a failure
// is thrown.
void Sync(const std::string& path, int flags) {
  const int fd = ::open(path.c_str(), flags | O_CLOEXEC);
  const bool synced = fd >= 0 && ::fsync(fd) == 0;
  if (fd >= 0) ::close(fd);
  if (!synced) throw SaveStoreError("cannot sync " + path, SaveStoreError::Kind::Unavailable);
}

const char* const COMPANIONS[] = {"", "-wal", "-shm"};

// Entries of `folder` whose name starts with `prefix`, sorted by name.
std::vector<fs::path> Named(const fs::path& folder, const std::string& prefix) {
  // A missing folder sets ec and gives an empty list instead of an exception.
  std::vector<fs::path> out;
  std::error_code ec;
  for (const auto& entry : fs::directory_iterator(folder, ec)) {
    if (entry.path().filename().string().rfind(prefix, 0) == 0) out.push_back(entry.path());
  }
  std::sort(out.begin(), out.end());
  return out;
}

// Expects the oldest first: with five paths and keep at 3, the first two go.
void KeepNewest(std::vector<fs::path> paths, int keep) {
  while (static_cast<int>(paths.size()) > keep) {
    std::error_code ec;
    // Works for as-found folders and single backup files alike. The path leaves the list even if
    // removal fails, so the loop ends.
    fs::remove_all(paths.front(), ec);
    paths.erase(paths.begin());
  }
}

void Copy(const fs::path& from, const fs::path& to) {
  std::error_code ec;
  fs::copy_file(from, to, fs::copy_options::overwrite_existing, ec);
  if (ec) throw SaveStoreError("cannot copy " + from.string() + ": " + ec.message());
}

}  // namespace

std::string SaveFiles::Stamp() {
  // Shared by the whole process, so stamps taken within one second differ by serial, -000 then
  // -001.
  static std::atomic<int> counter = 0;
  std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  char stamp[32];
  std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &local);
  char serial[8];
  std::snprintf(serial, sizeof serial, "-%03d", counter++ % 1000);
  return std::string(stamp) + serial;
}

// Tries at most 1000 names, the first and 999 more, and creates nothing itself.
std::string SaveFiles::FreeName(const std::string& before, const std::string& after) {
  std::string name = before + Stamp() + after;
  // A stamp's serial runs to 1000 within a second; past that, the caller's own
  // step reports the clash.
  for (int tries = 1; tries < 1000 && fs::exists(name); ++tries) name = before + Stamp() + after;
  return name;
}

// These are plain file copies, so they must be taken before SQLite opens the database and changes
// its log.
std::string SaveFiles::CopyAsFound(const std::string& path) {
  fs::path db(path);
  std::string prefix = db.filename().string() + ".as-found-";
  fs::path folder = FreeName((db.parent_path() / prefix).string());
  std::error_code ec;
  fs::create_directories(folder, ec);
  if (ec) throw SaveStoreError("cannot keep the save as found: " + ec.message());
  for (const char* suffix : COMPANIONS) {
    fs::path file(path + suffix);
    if (fs::exists(file)) Copy(file, folder / (db.filename().string() + suffix));
  }
  // Runs after the copies succeed, so a failed copy costs no older folder. A bare file name has an
  // empty parent path, hence the ".".
  KeepNewest(Named(db.parent_path().empty() ? "." : db.parent_path(), prefix), KEEP_COPIES);
  Log::Warning("save", "the save as found is kept in " + folder.string());
  return folder.string();
}

// Each suffix stays at the end of the new name, so SQLite still finds the log beside the moved
// database.
std::optional<std::string> SaveFiles::MoveAside(const std::string& path) {
  if (!fs::exists(path)) return std::nullopt;
  std::string target = FreeName(path + ".damaged-");
  for (const char* suffix : COMPANIONS) {
    fs::path file(path + suffix);
    if (!fs::exists(file)) continue;
    std::error_code ec;
    fs::rename(file, target + suffix, ec);
    if (ec) throw SaveStoreError("cannot move " + file.string() + " aside: " + ec.message());
  }
  Log::Warning("save", "the save was moved aside to " + target);
  return target;
}

std::string SaveFiles::BackupFolder(const std::string& path) {
  return (fs::path(path).parent_path() / "backups").string();
}

std::vector<std::string> SaveFiles::Backups(const std::string& path) {
  std::vector<std::string> out;
  for (const fs::path& p : Named(BackupFolder(path), "save-")) out.push_back(p.string());
  return out;
}

std::optional<std::string> SaveFiles::NewestBackup(const std::string& path) {
  std::vector<std::string> all = Backups(path);
  if (all.empty()) return std::nullopt;
  return all.back();
}

void SaveFiles::PruneBackups(const std::string& path) {
  KeepNewest(Named(BackupFolder(path), "save-"), KEEP_COPIES);
}

void SaveFiles::SetBackupsAside(const std::string& path) {
  fs::path folder = BackupFolder(path);
  std::error_code ec;
  if (!fs::exists(folder, ec)) return;
  // Backups looks only in the folder named "backups", so the renamed one is neither listed nor
  // pruned.
  fs::rename(folder, FreeName(folder.string() + "-"), ec);
  if (ec) throw SaveStoreError("cannot set the backups aside: " + ec.message());
}

void SaveFiles::SyncFile(const std::string& path) {
  Sync(path, O_RDONLY);
}

// A rename is sure to outlast a power cut only once the folder holding the name is synced.
void SaveFiles::SyncFolderOf(const std::string& path) {
  const fs::path folder = fs::path(path).parent_path();
  Sync(folder.empty() ? "." : folder.string(), O_RDONLY | O_DIRECTORY);
}

// Moving the old save first takes its log and index along, so SQLite does not pair them with the
// backup. If the move throws, nothing is copied.
void SaveFiles::RestoreBackup(const std::string& path, const std::string& backup) {
  MoveAside(path);
  Copy(backup, path);
  Log::Warning("save", "the save was restored from " + backup);
}

}  // namespace engine
