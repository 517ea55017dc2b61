#pragma once

// The entry point of the sound back end's module (libtabiji_sound.so beside the
// program), which the program loads after its first frame (SoundModuleLoader).
// It makes a QtAudioSystem that plays the game's clips (the sounds folder beside
// the program) through the default output.

#include <memory>

#include "engine/AudioPlayer.h"

namespace tabiji::app {

using MakeSoundSystemFn = void (*)(std::shared_ptr<engine::IAudioSystem>* out);
inline constexpr char SOUND_MODULE_ENTRY[] = "tabiji_make_sound_system";

}  // namespace tabiji::app
