/*
 * Chooses the save folder from the flag, the environment or a relative fallback, and names the
 * database inside it.
 */
#include "engine/save/SaveLocation.h"

#include <cstdlib>
#include <filesystem>

#include "engine/save/SaveStore.h"

namespace engine {

std::string SaveLocation::ResolveFolder(const std::string& flagValue) {
  std::filesystem::path folder = FolderFor(flagValue);
  std::error_code ec;
  // A folder that already exists is no error.
  std::filesystem::create_directories(folder, ec);
  if (ec)
    throw SaveStoreError("cannot create the save folder " + folder.string() + ": " + ec.message());
  return folder.string();
}

// The first non-empty source wins; a variable set to nothing counts as unset. With only
// XDG_DATA_HOME=/data, the result is /data/tabiji.
std::string SaveLocation::FolderFor(const std::string& flagValue) {
  std::filesystem::path folder;
  if (!flagValue.empty()) {
    folder = flagValue;
  } else if (const char* env = std::getenv("TABIJI_SAVE_DIR"); env != nullptr && *env != '\0') {
    folder = env;
  } else if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg != nullptr && *xdg != '\0') {
    folder = std::filesystem::path(xdg) / "tabiji";
  } else if (const char* home = std::getenv("HOME"); home != nullptr && *home != '\0') {
    folder = std::filesystem::path(home) / ".local" / "share" / "tabiji";
  } else {
    // Relative, so it depends on the working directory.
    folder = "tabiji-save";
  }
  return folder.string();
}

std::string SaveLocation::DatabasePath(const std::string& folder) {
  return (std::filesystem::path(folder) / "save.db").string();
}

}  // namespace engine
