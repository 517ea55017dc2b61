#pragma once

#include <QObject>
#include <memory>

namespace tabiji::app {

class LateAudioSystem;

// Loads the sound back end's module (SoundModule.h) on a thread of its own, so
// the libraries it brings (Qt Multimedia, the sound server's client, decoders)
// cost the first frame nothing, then attaches it to `late` on the thread of
// `context`. A module that is missing or will not load is logged and the game
// stays silent.
void LoadSoundModule(std::shared_ptr<LateAudioSystem> late, QObject* context);

}  // namespace tabiji::app
