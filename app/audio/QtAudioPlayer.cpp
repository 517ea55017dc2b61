/*
 * Turns play requests into Qt Multimedia calls while keeping a state of its own in clip_, playing_
 * and volume_. Each request first asks the shared QtAudioSystem for the clip's file and then
 * whether there is an output; only past both are Qt objects made. Handlers on those objects clear
 * playing_ when a clip ends or fails, so IsPlaying depends on Qt's events being run.
 */
#include "audio/QtAudioPlayer.h"

#include <QAudioOutput>
#include <QMediaPlayer>
#include <QSoundEffect>
#include <algorithm>
#include <optional>
#include <utility>

#include "audio/QtAudioSystem.h"

namespace tabiji::app {

QtAudioPlayer::QtAudioPlayer(std::shared_ptr<QtAudioSystem> system, std::string name)
    : system_(std::move(system)), name_(std::move(name)) {}

QtAudioPlayer::~QtAudioPlayer() {
  // Qt objects may signal while they shut down; this player is half gone by then.
  for (Voice& voice : voices_) QObject::disconnect(voice.effect.get(), nullptr, nullptr, nullptr);
  if (music_) QObject::disconnect(music_.get(), nullptr, nullptr, nullptr);
  voices_.clear();
  music_.reset();
}

void QtAudioPlayer::Play(const std::string& clipId, bool loop) {
  clip_ = clipId;
  playing_ = false;
  std::optional<QUrl> url = system_->Resolve(clipId);
  if (!url) {
    // The new clip replaces the old one even when it cannot sound.
    if (music_) music_->stop();
    return;
  }
  // Set before the output is checked, so that a silent player counts as playing too, and before
  // play(), so that an error reported from there on has the last word.
  playing_ = true;
  if (!system_->HasOutput()) return;
  MakeMusicPlayer();
  music_->stop();
  // After stop() the position is back at the start, so the same clip can play again without being
  // loaded anew.
  if (music_->source() != *url) music_->setSource(*url);
  music_->setLoops(loop ? QMediaPlayer::Infinite : 1);
  music_->play();
}

void QtAudioPlayer::PlayOneShot(const std::string& clipId) {
  std::optional<QUrl> url = system_->Resolve(clipId);
  if (!url || !system_->HasOutput()) return;
  QSoundEffect& effect = FreeVoice(*url);
  // The voice may be the oldest one, still sounding; stopping it makes play() begin again from the
  // start.
  effect.stop();
  effect.play();
}

void QtAudioPlayer::Stop() {
  playing_ = false;
  if (music_) music_->stop();
  for (Voice& voice : voices_) voice.effect->stop();
}

void QtAudioPlayer::SetVolume(float volume) {
  volume_ = ClampVolume(volume);
  if (output_) output_->setVolume(volume_);
  for (Voice& voice : voices_) voice.effect->setVolume(volume_);
}

bool QtAudioPlayer::MusicSounding() const {
  return music_ && music_->playbackState() == QMediaPlayer::PlayingState;
}

int QtAudioPlayer::SoundingOneShots() const {
  return static_cast<int>(std::count_if(voices_.begin(), voices_.end(), [](const Voice& voice) {
    return voice.effect->isPlaying();
  }));
}

void QtAudioPlayer::MakeMusicPlayer() {
  if (music_) return;
  output_ = std::make_unique<QAudioOutput>();
  output_->setVolume(volume_);
  music_ = std::make_unique<QMediaPlayer>();
  music_->setAudioOutput(output_.get());
  QMediaPlayer* music = music_.get();
  // The media player is also the context object, so the connection ends with it.
  QObject::connect(
      music, &QMediaPlayer::mediaStatusChanged, music,
      [this, music](QMediaPlayer::MediaStatus status) {
        // A clip played once is over at its end; a loop never ends.
        if (status == QMediaPlayer::EndOfMedia && music->loops() != QMediaPlayer::Infinite) {
          playing_ = false;
        }
      });
  QObject::connect(music, &QMediaPlayer::errorOccurred, music,
                   [this](QMediaPlayer::Error error, const QString& text) {
                     if (error == QMediaPlayer::NoError) return;
                     playing_ = false;
                     // Qt may follow one failure with more; the first says most.
                     system_->ReportOnce("error:" + name_ + ":" + clip_, engine::LogLevel::Error,
                                         "Sound \"" + clip_ + "\" on " + name_ +
                                             " cannot play: " + text.toStdString());
                   });
}

// Only voices with this URL are looked at, so clips do not take voices from each other. An idle
// voice is used first, then a new one is made, and at the limit the one with the lowest startedAt
// is taken: with four busy voices numbered 5, 6, 7 and 8, the next request takes 5 and renumbers
// it 9.
QSoundEffect& QtAudioPlayer::FreeVoice(const QUrl& url) {
  Voice* oldest = nullptr;
  int busy = 0;
  for (Voice& voice : voices_) {
    if (voice.url != url) continue;
    if (!voice.effect->isPlaying()) {
      voice.startedAt = ++oneShots_;
      return *voice.effect;
    }
    ++busy;
    if (oldest == nullptr || voice.startedAt < oldest->startedAt) oldest = &voice;
  }
  if (busy >= VOICES_PER_CLIP) {
    oldest->startedAt = ++oneShots_;
    return *oldest->effect;
  }
  auto effect = std::make_unique<QSoundEffect>();
  effect->setVolume(volume_);
  // The pointer stays good after the move below, and when voices_ grows, since only the unique_ptr
  // moves and not the effect.
  QSoundEffect* raw = effect.get();
  std::string file = url.fileName().toStdString();
  // Connected before setSource, so that a failure while loading cannot come before its handler.
  QObject::connect(raw, &QSoundEffect::statusChanged, raw, [this, raw, file] {
    if (raw->status() != QSoundEffect::Error) return;
    system_->ReportOnce("error:" + name_ + ":" + file, engine::LogLevel::Error,
                        "Sound " + file + " on " + name_ + " cannot be read");
  });
  effect->setSource(url);
  voices_.push_back(Voice{url, std::move(effect), ++oneShots_});
  return *raw;
}

}  // namespace tabiji::app
