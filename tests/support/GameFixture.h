#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/AdService.h"
#include "engine/AudioPlayer.h"
#include "engine/Clock.h"
#include "engine/DateTime.h"
#include "engine/Platform.h"
#include "engine/Random.h"
#include "engine/Scene.h"
#include "engine/save/SaveStore.h"

namespace tabiji::test {

// The real game for a test: the scene built with the shipped content, a save
// store (in memory unless one is given, so two fixtures can share one to play a
// save-and-resume), a fake corrected clock, recording audio, the offline ad
// service, a headless platform, and cryptographic draws replayed from a seed.
// Drive it like a player: run frames, tap widgets by path, read labels and toasts.
class GameFixture {
 public:
  static engine::DateTime DefaultStart() { return engine::DateTime(2026, 12, 23, 9, 0, 0); }

  // `debugPanel`: the scene with the developer panel, as --debug-panel builds it.
  explicit GameFixture(std::shared_ptr<engine::SaveStore> store = nullptr,
                       engine::DateTime start = DefaultStart(), uint32_t seed = 1,
                       bool debugPanel = false);
  ~GameFixture();
  GameFixture(const GameFixture&) = delete;
  GameFixture& operator=(const GameFixture&) = delete;

  engine::Scene& Scene() { return *scene_; }
  const std::shared_ptr<engine::SaveStore>& Store() const { return store_; }
  engine::FakeClock& Clock() { return *clock_; }
  engine::RecordingAudioSystem& Audio() { return *audio_; }
  engine::OfflineAdService& Ads() { return *ads_; }
  engine::HeadlessPlatform& Platform() { return *platform_; }

  // Frames at the game's 30 per second; RunSeconds also moves the wall clock.
  void RunFrames(int count, float seconds = 1.0f / 30.0f);
  void RunSeconds(float seconds);

  engine::GameObject& Find(std::string_view path);
  // Taps the button at `path` as a player would; false when it would not react.
  bool Tap(std::string_view path);
  std::string LabelText(std::string_view path);
  // The messages of the toasts on screen, newest first.
  std::vector<std::string> Toasts();

 private:
  std::shared_ptr<engine::SaveStore> store_;
  std::shared_ptr<engine::FakeClock> clock_;
  std::shared_ptr<engine::RecordingAudioSystem> audio_;
  std::shared_ptr<engine::OfflineAdService> ads_;
  std::shared_ptr<engine::HeadlessPlatform> platform_;
  engine::ScopedClock scopedClock_;
  engine::ScopedAudioSystem scopedAudio_;
  engine::ScopedAdService scopedAds_;
  engine::ScopedPlatform scopedPlatform_;
  engine::ScopedCryptoSeed cryptoSeed_;
  std::unique_ptr<engine::Scene> scene_;
};

}  // namespace tabiji::test
