#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/AudioPlayer.h"

namespace tabiji::app {

// Sound that arrives after the first frame. The sound back end (Qt Multimedia
// and the sound server's libraries) is loaded only once the window shows, so
// this system hands out players at once that keep their state as the headless
// player does; Attach then gives each of them a real player, with the same
// volume and, if music was started, the same track from its beginning. After
// that every call goes straight through. Effects asked for before Attach are
// not played late: a late effect would sound out of step with what caused it.
class LateAudioSystem : public engine::IAudioSystem {
 public:
  std::shared_ptr<engine::IAudioPlayer> CreatePlayer(const std::string& name) override;

  // Hands every player, made or to be made, to `real`. Only the first call counts.
  void Attach(std::shared_ptr<engine::IAudioSystem> real);
  bool Attached() const { return real_ != nullptr; }

 private:
  class Player;
  std::shared_ptr<engine::IAudioSystem> real_;
  std::vector<std::weak_ptr<Player>> players_;
};

}  // namespace tabiji::app
