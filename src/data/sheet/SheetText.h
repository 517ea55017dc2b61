#pragma once

#include <cstddef>
#include <cstring>
#include <memory>
#include <string_view>

namespace tabiji {

// The bytes of a sheet file as read, in memory that is not filled with zeros before
// the file's bytes overwrite it (as a std::string's would be on resize). The bytes
// stay where they are until the text grows or goes, so views of them stay valid.
class SheetText {
 public:
  const char* data() const { return bytes_.get(); }
  char* data() { return bytes_.get(); }
  size_t size() const { return size_; }
  std::string_view View() const { return {bytes_.get(), size_}; }

  // Makes the text `size` bytes long, keeping the bytes it had; new bytes are left as
  // they are found, for the caller to write.
  void resize(size_t size) {
    if (size > capacity_) {
      auto bytes = std::make_unique_for_overwrite<char[]>(size);
      if (size_ != 0) std::memcpy(bytes.get(), bytes_.get(), size_);
      bytes_ = std::move(bytes);
      capacity_ = size;
    }
    size_ = size;
  }

 private:
  std::unique_ptr<char[]> bytes_;
  size_t size_ = 0;
  size_t capacity_ = 0;
};

}  // namespace tabiji
