#include "FontWarmUp.h"

#include <fontconfig/fontconfig.h>

#include <QFontDatabase>
#include <QStringList>

#include "engine/Log.h"
#include "runtime/GameFace.h"

namespace tabiji::app {

FontWarmUp::FontWarmUp(const QString& gameFace)
    : thread_([this, gameFace] {
        // Fontconfig first: it parses its configuration and caches once per
        // process, and Qt's database asks it for every installed face.
        FcInit();
        if (!gameFace.isEmpty() && !GameFace::Register(gameFace)) refusedFace_ = gameFace;
        QFontDatabase::families();
      }) {}

FontWarmUp::~FontWarmUp() {
  thread_.join();
  if (!refusedFace_.isEmpty()) {
    engine::Log::Warning("font", "cannot read the game's face " + refusedFace_.toStdString() +
                                     "; drew with the system's face");
  }
}

}  // namespace tabiji::app
