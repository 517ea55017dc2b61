#pragma once

#include <string>

namespace engine {

// The folder that holds the player's save: the --save-dir flag if given, else the
// TABIJI_SAVE_DIR environment variable, else the user's data folder
// ($XDG_DATA_HOME/tabiji or ~/.local/share/tabiji). The folder is created.
class SaveLocation {
 public:
  static std::string ResolveFolder(const std::string& flagValue);
  // The same folder, without creating it.
  static std::string FolderFor(const std::string& flagValue);
  static std::string DatabasePath(const std::string& folder);
};

}  // namespace engine
