/*
 * Exports one function under an unmangled C name, so that it can be looked up by string.
 */
#include "audio/SoundModule.h"

#include "audio/QtAudioSystem.h"

extern "C" Q_DECL_EXPORT void tabiji_make_sound_system(std::shared_ptr<engine::IAudioSystem>* out) {
  using tabiji::app::QtAudioSystem;
  *out = QtAudioSystem::Create(QtAudioSystem::DefaultSoundsFolder(), QtAudioSystem::Output::Auto);
}
