#pragma once

#include <cstdint>
#include <string_view>

namespace engine {

// The checksum kept beside each saved entry: 64-bit FNV-1a over the entry's
// file, tag and text, so a value moved to another key fails as well as a
// flipped byte. It guards against damage, not against a player editing the file.
class EntryChecksum {
 public:
  static int64_t Of(std::string_view file, std::string_view tag, std::string_view text);
};

}  // namespace engine
