/*
 * Checks the game's own sound files against the one format and the lengths they should have,
 * without using Qt. ReadWav turns a file into a WavInfo, and ExpectPlayableWav compares that with
 * the fixed format and a range of seconds. The tests supply the clip ids, with one range for music
 * and another for effects.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <string>
#include <string_view>
#include <vector>

#include "scene/SoundClips.h"

namespace tabiji {
namespace {

struct WavInfo {
  bool ok = false;
  std::string error;
  int format = 0;
  int channels = 0;
  int rate = 0;
  int bits = 0;
  double seconds = 0.0;
};

std::uint32_t Le(const std::vector<char>& b, std::size_t at, int bytes) {
  std::uint32_t v = 0;
  for (int k = bytes - 1; k >= 0; --k) v = (v << 8) | static_cast<unsigned char>(b[at + k]);
  return v;
}

// Reads the header of a RIFF WAVE file and the length of its data.
WavInfo ReadWav(const std::string& path) {
  WavInfo info;
  std::ifstream in(path, std::ios::binary | std::ios::ate);
  // Opened at its end, the stream's position is the file's size. A file that does not open gives
  // an empty buffer, which the length check below turns into an error.
  std::vector<char> b(in ? static_cast<std::size_t>(in.tellg()) : 0);
  in.seekg(0);
  in.read(b.data(), static_cast<std::streamsize>(b.size()));
  if (b.size() < 12 || std::string_view(b.data(), 4) != "RIFF" ||
      std::string_view(b.data() + 8, 4) != "WAVE") {
    info.error = "not a RIFF WAVE file";
    return info;
  }
  std::uint32_t dataBytes = 0;
  bool haveFormat = false;
  bool haveData = false;
  for (std::size_t at = 12; at + 8 <= b.size();) {
    std::string_view id(b.data() + at, 4);
    std::uint32_t size = Le(b, at + 4, 4);
    // Offsets up to 24 from the chunk's start are read below, so the 16 bytes of its body must
    // really be there.
    if (id == "fmt " && size >= 16 && at + 8 + 16 <= b.size()) {
      info.format = static_cast<int>(Le(b, at + 8, 2));
      info.channels = static_cast<int>(Le(b, at + 10, 2));
      info.rate = static_cast<int>(Le(b, at + 12, 4));
      info.bits = static_cast<int>(Le(b, at + 22, 2));
      haveFormat = true;
    } else if (id == "data") {
      dataBytes = size;
      // A file cut short claims more data than it holds and so counts as having none.
      haveData = at + 8 + size <= b.size();
    }
    // A chunk of odd length is followed by one byte of padding.
    at += 8 + size + (size & 1);
  }
  if (!haveFormat || !haveData || info.rate <= 0 || info.channels <= 0 || info.bits <= 0) {
    info.error = "no format or data chunk";
    return info;
  }
  // At 44100 frames a second, one channel and 16 bits, a second takes 88200 bytes, so 882000 bytes
  // last 10 seconds.
  info.seconds = static_cast<double>(dataBytes) / (info.rate * info.channels * info.bits / 8);
  info.ok = true;
  return info;
}

std::string SoundPath(std::string_view id) {
  return std::string(TABIJI_SOUNDS_DIR) + "/" + std::string(id) + ".wav";
}

void ExpectPlayableWav(std::string_view id, double minSeconds, double maxSeconds) {
  WavInfo info = ReadWav(SoundPath(id));
  // Leaves only this helper, so the callers' loops go on and one run names every bad file.
  ASSERT_TRUE(info.ok) << id << ": " << info.error << " (" << SoundPath(id) << ")";
  // Plain 16-bit PCM: what Qt's in-memory effects decode themselves.
  EXPECT_EQ(info.format, 1) << id;
  EXPECT_EQ(info.channels, 1) << id;
  EXPECT_EQ(info.bits, 16) << id;
  EXPECT_EQ(info.rate, 44100) << id;
  EXPECT_GE(info.seconds, minSeconds) << id;
  EXPECT_LE(info.seconds, maxSeconds) << id;
}

TEST(SoundFiles, EveryMusicTrackIsALoopOfTenToThirtySeconds) {
  for (std::string_view id : SoundClips::BGMS) ExpectPlayableWav(id, 10.0, 30.0);
}

TEST(SoundFiles, EveryEffectIsShort) {
  for (std::string_view id :
       {SoundClips::ATTACK, SoundClips::BUTTON, SoundClips::HEAL, SoundClips::DEAD,
        SoundClips::CRIT, SoundClips::GUARD, SoundClips::EVADE, SoundClips::RARE_GET,
        SoundClips::WALKING2, SoundClips::EVENT_SUCCESS, SoundClips::EVENT_FAILED}) {
    ExpectPlayableWav(id, 0.05, 2.0);
  }
}

}  // namespace
}  // namespace tabiji
