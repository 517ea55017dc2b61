#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/SingletonComponent.h"
#include "engine/AudioPlayer.h"
#include "engine/Routine.h"

namespace tabiji {

// The game's sound: one music player and one effects player, made once by Init
// through the audio system. Clips are ids (sound file names) that the scene
// sets; an empty id is a clip the scene left out, which plays nothing and says
// so in the log. Music by id never restarts the track that is already on;
// effects wait on scaled game time and overlap freely. Volumes are 0 to 1.
class SoundMgr : public SingletonComponent<SoundMgr> {
 public:
  static constexpr int32_t BGM_SOURCE = 0;
  static constexpr int32_t SE_SOURCE = 1;

  // Made by Init: [music, effects].
  std::vector<std::shared_ptr<engine::IAudioPlayer>> audioSources;
  // Music by id; 0 is the town track.
  std::vector<std::string> bgms;
  // Only the first is played.
  std::vector<std::string> attacks;
  std::string button;
  std::string heal;
  std::string dead;
  std::string crit;
  std::string guard;
  std::string evade;
  std::string rareGet;
  std::string walking2;
  std::string eventSuccess;
  std::string eventFailed;

  // Full (1) until the saved volumes are applied.
  float BGMVolume() const;
  float SEVolume() const;
  void SetBGMVolume(float value);
  void SetSEVolume(float value);
  void InitVolume(float bgmVol, float seVol);

  void PlayBGM(int32_t id);
  void StopBGM();
  // Plays `ac` once on the effects player `delay` seconds of game time from now.
  void PlaySE(const std::string& ac, float delay);

  void PlayButtonSE();
  void PlayAttackSE();
  void PlayHealSE();
  void PlayStatusEffectSE();
  // A second after the call, once the fall has been seen.
  void PlayDeadSE();
  void PlayGuardSE();
  void PlayEvadeSE();
  void PlayCliticalAttackSE();
  void PlayRareGetSE(float delay);
  void PlayEventSE(bool success);
  void PlayWalkSE();
  // Three steps, at 0, 0.5 and 1 s.
  void PlayWalkSE2();
  // Level-ups have no sound.
  void PlayLevelupSE() {}

 protected:
  void Init() override;

 private:
  engine::IAudioPlayer* Source(int32_t index) const;
  engine::Routine PlayLater(std::string ac, float delay);
  engine::Routine WalkSteps();
};

}  // namespace tabiji
