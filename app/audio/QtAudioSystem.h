#pragma once

#include <QString>
#include <QUrl>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>

#include "engine/AudioPlayer.h"
#include "engine/Log.h"

namespace tabiji::app {

// The desktop's audio: makes QtAudioPlayers that play <sounds folder>/<clip id>.wav
// through Qt Multimedia, and holds what its players share. Whether there is an
// audio output is asked once, on the first sound; without one (a machine with no
// sound card, a headless run) every player keeps its state as the headless
// player does and plays nothing. A clip id names a file in the sounds folder and
// nothing else: ids other than letters, digits, '_' and '-' are refused. Each
// problem (a missing file, a refused id, no output, a playback error) is logged
// once, not on every play; a file cut short is caught before Qt sees it, since
// Qt would wait on it for ever. Make it with Create (its players hold on to it).
class QtAudioSystem : public engine::IAudioSystem,
                      public std::enable_shared_from_this<QtAudioSystem> {
 public:
  enum class Output {
    // Play through the default output when there is one. Asking for one on a
    // machine without a sound server makes Qt print one warning of its own.
    Auto,
    // Never touch the sound devices (offscreen runs, tests).
    Silent,
  };

  static std::shared_ptr<QtAudioSystem> Create(QString soundsFolder, Output output = Output::Auto);
  QtAudioSystem(QString soundsFolder, Output output);

  std::shared_ptr<engine::IAudioPlayer> CreatePlayer(const std::string& name) override;

  // "sounds" beside the program, where the build puts the game's sounds.
  static QString DefaultSoundsFolder();

  const QString& SoundsFolder() const { return soundsFolder_; }
  // Whether players send sound anywhere; asks Qt the first time (Auto only).
  bool HasOutput();
  // The file of `clipId`, or nullopt (logged once) when the id is refused or
  // its file is missing or not a whole WAV file.
  std::optional<QUrl> Resolve(const std::string& clipId);
  // Logs `message` under `key` the first time only.
  void ReportOnce(const std::string& key, engine::LogLevel level, std::string_view message);

  static bool IsValidClipId(std::string_view clipId);

 private:
  QString soundsFolder_;
  Output output_;
  std::optional<bool> hasOutput_;
  std::set<std::string> reported_;
  // Clips whose file was found whole once; not checked again.
  std::set<std::string> readable_;
};

}  // namespace tabiji::app
