#include "engine/save/WalCheck.h"

#include <cstdint>
#include <fstream>
#include <iterator>
#include <vector>

namespace engine {
namespace {

constexpr size_t HEADER_SIZE = 32;
constexpr size_t FRAME_HEADER_SIZE = 24;
constexpr uint32_t MAGIC_LITTLE = 0x377f0682;  // checksums over little-endian words
constexpr uint32_t MAGIC_BIG = 0x377f0683;     // over big-endian words

uint32_t Big32(const unsigned char* p) {
  return (uint32_t(p[0]) << 24) | (uint32_t(p[1]) << 16) | (uint32_t(p[2]) << 8) | uint32_t(p[3]);
}

uint32_t Word(const unsigned char* p, bool big) {
  if (big) return Big32(p);
  return (uint32_t(p[3]) << 24) | (uint32_t(p[2]) << 16) | (uint32_t(p[1]) << 8) | uint32_t(p[0]);
}

struct Sum {
  uint32_t s0 = 0;
  uint32_t s1 = 0;
  friend bool operator==(const Sum&, const Sum&) = default;
};

// The log's running checksum: pairs of words, each folded into the other.
Sum Fold(Sum sum, const unsigned char* data, size_t size, bool big) {
  for (size_t i = 0; i + 8 <= size; i += 8) {
    sum.s0 += Word(data + i, big) + sum.s1;
    sum.s1 += Word(data + i + 4, big) + sum.s0;
  }
  return sum;
}

}  // namespace

WalCheck::Verdict WalCheck::Inspect(const std::string& walPath) {
  std::ifstream in(walPath, std::ios::binary);
  if (!in) return Verdict::None;
  std::vector<unsigned char> wal((std::istreambuf_iterator<char>(in)),
                                 std::istreambuf_iterator<char>());
  if (wal.empty()) return Verdict::None;
  if (wal.size() < HEADER_SIZE) return Verdict::LostCommits;
  const unsigned char* h = wal.data();
  uint32_t magic = Big32(h);
  if (magic != MAGIC_LITTLE && magic != MAGIC_BIG) return Verdict::LostCommits;
  const bool big = magic == MAGIC_BIG;
  const uint32_t pageSize = Big32(h + 8);
  const uint32_t salt1 = Big32(h + 16);
  const uint32_t salt2 = Big32(h + 20);
  Sum headerSum = Fold({}, h, 24, big);
  if (headerSum != Sum{Big32(h + 24), Big32(h + 28)}) return Verdict::LostCommits;
  if (pageSize < 512 || pageSize > 65536 || (pageSize & (pageSize - 1)) != 0) {
    return Verdict::LostCommits;
  }

  const size_t frameSize = FRAME_HEADER_SIZE + pageSize;
  Sum running = headerSum;
  bool broken = false;
  for (size_t at = HEADER_SIZE; at + frameSize <= wal.size(); at += frameSize) {
    const unsigned char* f = wal.data() + at;
    // Frames of an earlier generation of the log (other salts) are not replayed.
    if (Big32(f + 8) != salt1 || Big32(f + 12) != salt2) break;
    const Sum stored{Big32(f + 16), Big32(f + 20)};
    Sum sum = Fold(running, f, 8, big);
    sum = Fold(sum, f + FRAME_HEADER_SIZE, pageSize, big);
    const bool commit = Big32(f + 4) != 0;
    if (sum != stored) {
      if (commit) return Verdict::LostCommits;  // the last transaction, damaged
      broken = true;
    } else if (broken && commit) {
      // A frame that checks out against its predecessor's stored sum, and
      // commits, after one that does not: a transaction SQLite would drop.
      return Verdict::LostCommits;
    }
    running = stored;
  }
  return Verdict::Sound;
}

}  // namespace engine
