/*
 * Stands in for real sound by turning each call on a player into a timed entry in a bounded log.
 * Play, Stop and SetVolume update the player's state first and then call Record, which copies the
 * current volume and time into the entry. The audio system keeps a shared pointer to each player
 * it makes, so players can be looked up by name later.
 */
#include "engine/AudioPlayer.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/Scene.h"

namespace engine {

namespace {

double CurrentSceneTime() {
  const Scene* scene = Scene::Current();
  return scene != nullptr ? scene->GetTime().time : 0.0;
}

}  // namespace

float IAudioPlayer::ClampVolume(float volume) {
  // Tested first because NaN compares false with both bounds, so clamp would hand it back
  // unchanged.
  if (std::isnan(volume)) return 0.0f;
  return std::clamp(volume, 0.0f, 1.0f);
}

RecordingAudioPlayer::RecordingAudioPlayer(std::string name, TimeSource timeSource)
    : name_(std::move(name)), timeSource_(std::move(timeSource)) {}

void RecordingAudioPlayer::Play(const std::string& clipId, bool loop) {
  clip_ = clipId;
  loop_ = loop;
  playing_ = true;
  Record(AudioRequestKind::Play, clipId, loop);
}

void RecordingAudioPlayer::PlayOneShot(const std::string& clipId) {
  Record(AudioRequestKind::PlayOneShot, clipId, false);
}

void RecordingAudioPlayer::Stop() {
  playing_ = false;
  Record(AudioRequestKind::Stop, {}, false);
}

void RecordingAudioPlayer::SetVolume(float volume) {
  // Stored before recording, so the entry carries the new clamped volume: a call with 1.5 is
  // logged as 1.0.
  volume_ = ClampVolume(volume);
  Record(AudioRequestKind::SetVolume, {}, false);
}

std::vector<std::string> RecordingAudioPlayer::OneShots() const {
  std::vector<std::string> clips;
  for (const AudioRequest& r : requests_) {
    if (r.kind == AudioRequestKind::PlayOneShot) clips.push_back(r.clipId);
  }
  return clips;
}

void RecordingAudioPlayer::Record(AudioRequestKind kind, const std::string& clipId, bool loop) {
  double time = timeSource_ ? timeSource_() : CurrentSceneTime();
  if (requests_.size() >= MAX_REQUESTS) requests_.pop_front();
  requests_.push_back(AudioRequest{kind, clipId, loop, volume_, time});
}

std::shared_ptr<IAudioPlayer> RecordingAudioSystem::CreatePlayer(const std::string& name) {
  auto player = std::make_shared<RecordingAudioPlayer>(name);
  players_.push_back(player);
  return player;
}

std::shared_ptr<RecordingAudioPlayer> RecordingAudioSystem::Player(std::string_view name) const {
  // Names may repeat, so the search runs from the newest player backwards.
  for (auto it = players_.rbegin(); it != players_.rend(); ++it) {
    if ((*it)->Name() == name) return *it;
  }
  return nullptr;
}

}  // namespace engine
