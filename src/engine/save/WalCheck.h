#pragma once

#include <string>

namespace engine {

// Reads a SQLite write-ahead log as its file format lays it out, without
// SQLite. SQLite replays a log only up to its first frame whose checksum fails
// and silently drops everything after it; when a committed transaction follows
// such a frame, opening the database would lose it without a word.
class WalCheck {
 public:
  enum class Verdict {
    None,        // no log, or an empty one
    Sound,       // every frame checks out, or only an unfinished tail does not
    LostCommits  // a damaged header, or a bad frame before a committed one
  };
  static Verdict Inspect(const std::string& walPath);
};

}  // namespace engine
