#include "audio/SoundModuleLoader.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibrary>
#include <QThread>

#include "audio/LateAudioSystem.h"
#include "audio/SoundModule.h"
#include "engine/Log.h"

namespace tabiji::app {

void LoadSoundModule(std::shared_ptr<LateAudioSystem> late, QObject* context) {
  auto* library =
      new QLibrary(QDir(QCoreApplication::applicationDirPath()).filePath("tabiji_sound"), context);
  // Every symbol bound at load: one the program does not export is an error
  // here, not a crash at the first sound.
  library->setLoadHints(QLibrary::ResolveAllSymbolsHint);
  QThread* loader = QThread::create([library] { library->load(); });
  QObject::connect(loader, &QThread::finished, context, [late, library, loader] {
    loader->deleteLater();
    auto make = reinterpret_cast<MakeSoundSystemFn>(library->resolve(SOUND_MODULE_ENTRY));
    if (make == nullptr) {
      engine::Log::Error("audio", "No sound: " + library->errorString().toStdString());
      return;
    }
    std::shared_ptr<engine::IAudioSystem> system;
    make(&system);
    late->Attach(std::move(system));
  });
  // A program that quits at once still lets the loading end first.
  QObject::connect(QCoreApplication::instance(), &QCoreApplication::aboutToQuit, loader,
                   [loader] { loader->wait(); });
  loader->start();
}

}  // namespace tabiji::app
