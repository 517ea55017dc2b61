#pragma once

#include <QUrl>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/AudioPlayer.h"

class QAudioOutput;
class QMediaPlayer;
class QSoundEffect;

namespace tabiji::app {

class QtAudioSystem;

// One audio channel on Qt Multimedia. The clip started by Play streams through a
// QMediaPlayer (looping without end when asked); one-shots play on small
// in-memory QSoundEffect voices, up to VOICES_PER_CLIP of one clip at once, the
// oldest restarting when all are busy, so a burst of hits cannot pile up. The
// player's volume applies to both. Qt objects are made on first use, so a
// player that never sounds costs nothing. Without an audio output it plays
// nothing and keeps its state as the headless player does: a clip started by
// Play counts as playing until Stop. A clip that cannot play (missing file,
// playback error) does not count as playing. Lives on the Qt main thread.
class QtAudioPlayer : public engine::IAudioPlayer {
 public:
  static constexpr int VOICES_PER_CLIP = 4;

  QtAudioPlayer(std::shared_ptr<QtAudioSystem> system, std::string name);
  ~QtAudioPlayer() override;
  QtAudioPlayer(const QtAudioPlayer&) = delete;
  QtAudioPlayer& operator=(const QtAudioPlayer&) = delete;

  void Play(const std::string& clipId, bool loop) override;
  void PlayOneShot(const std::string& clipId) override;
  void Stop() override;
  bool IsPlaying() const override { return playing_; }
  std::string CurrentClip() const override { return clip_; }
  float Volume() const override { return volume_; }
  void SetVolume(float volume) override;

  const std::string& Name() const { return name_; }
  // What reaches the speakers now: the Play clip, and the one-shots sounding.
  bool MusicSounding() const;
  int SoundingOneShots() const;

 private:
  struct Voice {
    QUrl url;
    std::unique_ptr<QSoundEffect> effect;
    std::uint64_t startedAt = 0;
  };

  void MakeMusicPlayer();
  QSoundEffect& FreeVoice(const QUrl& url);

  std::shared_ptr<QtAudioSystem> system_;
  std::string name_;
  std::string clip_;
  bool playing_ = false;
  float volume_ = 1.0f;
  // The output outlives the media player that sends to it.
  std::unique_ptr<QAudioOutput> output_;
  std::unique_ptr<QMediaPlayer> music_;
  std::vector<Voice> voices_;
  std::uint64_t oneShots_ = 0;
};

}  // namespace tabiji::app
