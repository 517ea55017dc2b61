/*
 * Puts players in the game's hands before a sound back end exists, then moves them onto it. Each
 * Player has a pointer to a real player that is null until Attach, and its methods answer from
 * their own fields or from the real player by that pointer. Players still waiting are listed in
 * players_ by weak pointer, so the list keeps none of them alive.
 */
#include "audio/LateAudioSystem.h"

#include <utility>

namespace tabiji::app {

class LateAudioSystem::Player : public engine::IAudioPlayer {
 public:
  explicit Player(std::string name) : name_(std::move(name)) {}

  void Play(const std::string& clipId, bool loop) override {
    clip_ = clipId;
    loop_ = loop;
    playing_ = true;
    if (real_) real_->Play(clipId, loop);
  }
  void PlayOneShot(const std::string& clipId) override {
    if (real_) real_->PlayOneShot(clipId);
  }
  void Stop() override {
    playing_ = false;
    if (real_) real_->Stop();
  }
  bool IsPlaying() const override { return real_ ? real_->IsPlaying() : playing_; }
  std::string CurrentClip() const override { return real_ ? real_->CurrentClip() : clip_; }
  float Volume() const override { return real_ ? real_->Volume() : volume_; }
  void SetVolume(float volume) override {
    volume_ = ClampVolume(volume);
    if (real_) real_->SetVolume(volume);
  }

  void Attach(engine::IAudioSystem& system) {
    real_ = system.CreatePlayer(name_);
    // The volume is set before Play, so that a track carried over does not begin at full loudness.
    real_->SetVolume(volume_);
    if (playing_) real_->Play(clip_, loop_);
  }

 private:
  std::string name_;
  std::shared_ptr<engine::IAudioPlayer> real_;
  std::string clip_;
  bool loop_ = false;
  bool playing_ = false;
  float volume_ = 1.0f;
};

std::shared_ptr<engine::IAudioPlayer> LateAudioSystem::CreatePlayer(const std::string& name) {
  auto player = std::make_shared<Player>(name);
  if (real_) {
    player->Attach(*real_);
  } else {
    // Players dropped before Attach leave expired entries; clearing them at each addition keeps
    // the list from growing without end.
    std::erase_if(players_, [](const auto& p) { return p.expired(); });
    players_.push_back(player);
  }
  return player;
}

void LateAudioSystem::Attach(std::shared_ptr<engine::IAudioSystem> real) {
  if (real_ || !real) return;
  real_ = std::move(real);
  for (const auto& weak : players_) {
    if (auto player = weak.lock()) player->Attach(*real_);
  }
  players_.clear();
}

}  // namespace tabiji::app
