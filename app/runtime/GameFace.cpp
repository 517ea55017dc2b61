#include "runtime/GameFace.h"

#include <QFile>
#include <QFontDatabase>

#include "engine/Log.h"

namespace tabiji::app {

QString GameFace::FileIn(const QString& programDir) {
  return programDir + "/fonts/TabijiSans-Regular.otf";
}

QFont GameFace::Load(const QString& path) {
  QStringList families = {SYSTEM_FAMILY, EMOJI_FAMILY};
  if (QFile::exists(path)) {
    const int id = QFontDatabase::addApplicationFont(path);
    const QStringList added = QFontDatabase::applicationFontFamilies(id);
    if (added.isEmpty()) {
      engine::Log::Warning(
          "font", "cannot read " + path.toStdString() + "; drawing with the system's face");
    } else {
      families.prepend(added.first());
    }
  }
  QFont font;
  font.setFamilies(families);
  font.setPixelSize(14);
  font.setStyleName("Regular");
  return font;
}

}  // namespace tabiji::app
