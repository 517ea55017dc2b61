#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/ServiceSlot.h"

namespace engine {

// One audio channel. A music channel plays one clip at a time, usually looping,
// and is asked what it plays so the same track is not restarted; an effects
// channel plays one-shot clips that overlap freely. Delays before an effect are
// the caller's waits on game time, not the player's. Clips are named by id
// (the sound file's name). Volume is 0 to 1 and applies to everything the player
// plays; values outside are clamped.
class IAudioPlayer {
 public:
  virtual ~IAudioPlayer() = default;

  // Starts `clipId` from its beginning, replacing the clip that was playing.
  virtual void Play(const std::string& clipId, bool loop) = 0;
  // Plays `clipId` once on top of whatever is sounding; does not change CurrentClip().
  virtual void PlayOneShot(const std::string& clipId) = 0;
  // Silences the player, one-shots included.
  virtual void Stop() = 0;
  // Whether the clip started by Play is still sounding.
  virtual bool IsPlaying() const = 0;
  // The clip last started by Play (kept after Stop); empty before any.
  virtual std::string CurrentClip() const = 0;
  virtual float Volume() const = 0;
  virtual void SetVolume(float volume) = 0;

  // [0, 1]; NaN counts as silence.
  static float ClampVolume(float volume);
};

enum class AudioRequestKind { Play, PlayOneShot, Stop, SetVolume };

// One call made to a RecordingAudioPlayer.
struct AudioRequest {
  AudioRequestKind kind = AudioRequestKind::Play;
  std::string clipId;   // empty for Stop and SetVolume
  bool loop = false;    // Play only
  float volume = 1.0f;  // the player's volume once the call was done
  double time = 0.0;    // scaled game time of the call
};

// The headless player: plays nothing and records every call, so tests can read
// which track is on, which effects sounded and when. A looping or not, a played
// clip counts as playing until Stop (headless clips have no length). Keeps the
// most recent MAX_REQUESTS calls, so a long headless run cannot grow without end.
class RecordingAudioPlayer : public IAudioPlayer {
 public:
  static constexpr std::size_t MAX_REQUESTS = 4096;
  // Where call times come from; by default the current scene's scaled time (0
  // without a scene).
  using TimeSource = std::function<double()>;

  explicit RecordingAudioPlayer(std::string name = {}, TimeSource timeSource = {});

  void Play(const std::string& clipId, bool loop) override;
  void PlayOneShot(const std::string& clipId) override;
  void Stop() override;
  bool IsPlaying() const override { return playing_; }
  std::string CurrentClip() const override { return clip_; }
  float Volume() const override { return volume_; }
  void SetVolume(float volume) override;

  const std::string& Name() const { return name_; }
  bool IsLooping() const { return loop_; }
  const std::deque<AudioRequest>& Requests() const { return requests_; }
  // Clip ids of the one-shot plays still recorded, oldest first.
  std::vector<std::string> OneShots() const;
  void ClearRequests() { requests_.clear(); }
  void SetTimeSource(TimeSource timeSource) { timeSource_ = std::move(timeSource); }

 private:
  void Record(AudioRequestKind kind, const std::string& clipId, bool loop);

  std::string name_;
  TimeSource timeSource_;
  std::string clip_;
  bool loop_ = false;
  bool playing_ = false;
  float volume_ = 1.0f;
  std::deque<AudioRequest> requests_;
};

// Makes audio players. `name` says what a player is for ("BGM", "SE"), so a real
// back end can route it and tests can find it.
class IAudioSystem {
 public:
  virtual ~IAudioSystem() = default;
  virtual std::shared_ptr<IAudioPlayer> CreatePlayer(const std::string& name) = 0;
};

// The headless default: makes RecordingAudioPlayers and keeps them, so a test can
// reach the players that the game made.
class RecordingAudioSystem : public IAudioSystem {
 public:
  std::shared_ptr<IAudioPlayer> CreatePlayer(const std::string& name) override;

  const std::vector<std::shared_ptr<RecordingAudioPlayer>>& Players() const { return players_; }
  // The latest player made under `name`, or null.
  std::shared_ptr<RecordingAudioPlayer> Player(std::string_view name) const;

 private:
  std::vector<std::shared_ptr<RecordingAudioPlayer>> players_;
};

// The AudioSystem of the whole program (see ServiceSlot): a RecordingAudioSystem until one is set.
class AudioSystem : public ServiceSlot<IAudioSystem, RecordingAudioSystem> {
 public:
  static std::shared_ptr<IAudioPlayer> CreatePlayer(const std::string& name) {
    return Get()->CreatePlayer(name);
  }
};
using ScopedAudioSystem = AudioSystem::Scoped;

}  // namespace engine
