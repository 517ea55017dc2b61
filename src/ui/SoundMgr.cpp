/*
 * Plays music and effects through two players that Init creates and Source looks up. Music goes
 * through PlayBGM, which picks a track by number; the named effect methods all end in PlaySE,
 * which plays at once or starts a routine that waits first. Before Init has run there are no
 * players: volumes read as 1, and setting or playing does nothing.
 */
#include "ui/SoundMgr.h"

#include <utility>

#include "engine/Log.h"

namespace tabiji {
namespace {

constexpr const char* CHANNEL = "ui";
// The gap between the footsteps of one walk.
constexpr float STEP_SECONDS = 0.5f;
constexpr float DEAD_DELAY = 1.0f;

}  // namespace

void SoundMgr::Init() {
  // Cleared first so that a repeated Init still leaves two players. The order of the two pushes
  // must match BGM_SOURCE and SE_SOURCE.
  audioSources.clear();
  audioSources.push_back(engine::AudioSystem::CreatePlayer("BGM"));
  audioSources.push_back(engine::AudioSystem::CreatePlayer("SE"));
}

// Gives null for an index without a player, so callers must check the result.
engine::IAudioPlayer* SoundMgr::Source(int32_t index) const {
  if (index < 0 || index >= static_cast<int32_t>(audioSources.size())) return nullptr;
  return audioSources[static_cast<std::size_t>(index)].get();
}

float SoundMgr::BGMVolume() const {
  const engine::IAudioPlayer* player = Source(BGM_SOURCE);
  return player != nullptr ? player->Volume() : 1.0f;
}

float SoundMgr::SEVolume() const {
  const engine::IAudioPlayer* player = Source(SE_SOURCE);
  return player != nullptr ? player->Volume() : 1.0f;
}

void SoundMgr::SetBGMVolume(float value) {
  if (engine::IAudioPlayer* player = Source(BGM_SOURCE)) player->SetVolume(value);
}

void SoundMgr::SetSEVolume(float value) {
  if (engine::IAudioPlayer* player = Source(SE_SOURCE)) player->SetVolume(value);
}

void SoundMgr::InitVolume(float bgmVol, float seVol) {
  SetBGMVolume(bgmVol);
  SetSEVolume(seVol);
}

void SoundMgr::PlayBGM(int32_t id) {
  std::size_t index = static_cast<std::size_t>(id);
  // An unknown id falls back to track 0: with five tracks, id 7 logs a warning and plays the
  // first. The bounds are tested again below because an empty list has no track 0 either.
  if (id < 0 || index >= bgms.size()) {
    engine::Log::Warning(CHANNEL, "Not found Audio:" + std::to_string(id));
    index = 0;
  }
  engine::IAudioPlayer* player = Source(BGM_SOURCE);
  if (player == nullptr || index >= bgms.size()) return;
  const std::string& clip = bgms[index];
  if (clip.empty()) {
    engine::Log::Warning(CHANNEL, "Missing Audio");
    return;
  }
  if (player->IsPlaying() && player->CurrentClip() == clip) return;
  player->Play(clip, true);
}

void SoundMgr::StopBGM() {
  if (engine::IAudioPlayer* player = Source(BGM_SOURCE)) player->Stop();
}

void SoundMgr::PlaySE(const std::string& ac, float delay) {
  if (ac.empty()) {
    engine::Log::Warning(CHANNEL, "Missing Audio");
    return;
  }
  // Without a delay the sound belongs to this very frame (a button release).
  if (!(delay > 0.0f)) {
    // The negated test above also brings negative and NaN delays here, so they play at once.
    if (engine::IAudioPlayer* player = Source(SE_SOURCE)) player->PlayOneShot(ac);
    return;
  }
  StartRoutine(PlayLater(ac, delay));
}

// Takes the clip by value because the routine outlives the call; a reference could dangle during
// the wait. The player is looked up after the wait, not before.
engine::Routine SoundMgr::PlayLater(std::string ac, float delay) {
  co_await engine::WaitForSeconds{delay};
  if (engine::IAudioPlayer* player = Source(SE_SOURCE)) player->PlayOneShot(ac);
}

void SoundMgr::PlayButtonSE() {
  PlaySE(button, 0.0f);
}
void SoundMgr::PlayAttackSE() {
  // With no attack clips the empty id goes to PlaySE, which logs it and plays nothing.
  PlaySE(attacks.empty() ? std::string() : attacks.front(), 0.0f);
}
void SoundMgr::PlayHealSE() {
  PlaySE(heal, 0.0f);
}
void SoundMgr::PlayStatusEffectSE() {
  PlaySE(heal, 0.0f);
}
void SoundMgr::PlayDeadSE() {
  PlaySE(dead, DEAD_DELAY);
}
void SoundMgr::PlayGuardSE() {
  PlaySE(guard, 0.0f);
}
void SoundMgr::PlayEvadeSE() {
  PlaySE(evade, 0.0f);
}
void SoundMgr::PlayCliticalAttackSE() {
  PlaySE(crit, 0.0f);
}
void SoundMgr::PlayRareGetSE(float delay) {
  PlaySE(rareGet, delay);
}
void SoundMgr::PlayEventSE(bool success) {
  PlaySE(success ? eventSuccess : eventFailed, 0.0f);
}
void SoundMgr::PlayWalkSE() {
  PlaySE(walking2, 0.0f);
}
void SoundMgr::PlayWalkSE2() {
  StartRoutine(WalkSteps());
}

// Each call runs its own routine, so two walks started close together overlap. The wait after the
// third step only delays the routine's end, to 1.5 s.
engine::Routine SoundMgr::WalkSteps() {
  for (int step = 0; step < 3; ++step) {
    PlaySE(walking2, 0.0f);
    co_await engine::WaitForSeconds{STEP_SECONDS};
  }
}

}  // namespace tabiji
