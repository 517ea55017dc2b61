#include "FontWarmUp.h"

#include <fontconfig/fontconfig.h>

#include <QFontDatabase>
#include <QStringList>

#include "engine/Log.h"
#include "runtime/GameFace.h"

namespace tabiji::app {

FontWarmUp::FontWarmUp(const QString& gameFace)
    : thread_([gameFace] {
        // Fontconfig first: it reads its configuration and caches once per
        // process, and Qt's database asks it for every installed face.
        FcInit();
        if (!gameFace.isEmpty() && !GameFace::Register(gameFace)) {
          engine::Log::Warning("font", "cannot read the game's face " + gameFace.toStdString() +
                                           "; drew with the system's face");
        }
        QFontDatabase::families();
      }) {}

}  // namespace tabiji::app
