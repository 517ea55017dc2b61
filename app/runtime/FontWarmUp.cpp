#include "FontWarmUp.h"

#include <fontconfig/fontconfig.h>

#include <QFontDatabase>
#include <QStringList>

namespace tabiji::app {

FontWarmUp::FontWarmUp()
    : thread_([] {
        // Fontconfig first: it parses its configuration and caches once per
        // process, and Qt's database asks it for every installed face.
        FcInit();
        QFontDatabase::families();
      }) {}

}  // namespace tabiji::app
