#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace tabiji {

// The folder the sheet exports are read from, opened once so that each file in it
// is opened by its name alone, without the folder's path being walked again, and
// read whole with one call for its size and one for its bytes.
class SheetFolder {
 public:
  // A folder that cannot be opened makes every read of it fail with the reason.
  explicit SheetFolder(const std::filesystem::path& path);
  ~SheetFolder();
  SheetFolder(const SheetFolder&) = delete;
  SheetFolder& operator=(const SheetFolder&) = delete;

  const std::filesystem::path& Path() const { return path_; }

  // Replaces `text` with the whole of the file `name` of the folder. False, with
  // `reason` said, when the file cannot be opened or read.
  bool ReadWhole(const std::string& name, std::string& text, std::string& reason) const;

 private:
  std::filesystem::path path_;
  int descriptor_ = -1;
  int openError_ = 0;
};

}  // namespace tabiji
